/*
 * Keeps one answer, software renderer or not, in a small file beside the fingerprint it was found
 * under. rendererFingerprint() builds that string from file identities and environment variables;
 * rememberedSoftwareRenderer() gives the answer only when the kept string is exactly the same, and
 * rememberSoftwareRenderer() replaces the file. An empty fingerprint, or no place for the file,
 * turns both off, and failures to write are not reported.
 */
#include "drawing/remembered_renderer.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace compat::detail {
namespace {

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// What identifies a file or folder's present version: its device, inode, size and change time.
std::string identityOf(const std::string& path) {
    struct stat status {};
    // A missing path still adds text, so the fingerprint changes when it later appears.
    if (stat(path.c_str(), &status) != 0) return path + "=none;";
    return path + "=" + std::to_string(status.st_dev) + ":" + std::to_string(status.st_ino) + ":" +
           std::to_string(status.st_size) + ":" + std::to_string(status.st_mtim.tv_sec) + "." +
           std::to_string(status.st_mtim.tv_nsec) + ":" + std::to_string(status.st_ctim.tv_sec) + "." +
           std::to_string(status.st_ctim.tv_nsec) + ":" + std::to_string(status.st_rdev) + ";";
}

// The local socket of the display's server, or empty for a display over the network.
std::string displaySocket() {
    const std::string wayland = variable("WAYLAND_DISPLAY");
    const std::string runtime = variable("XDG_RUNTIME_DIR");
    // Wayland goes before X11 when both are set. An absolute name is the socket itself; otherwise
    // it lies in the runtime folder, and without that folder there is no socket to name.
    if (!wayland.empty())
        return wayland.front() == '/' ? wayland : runtime.empty() ? "" : runtime + "/" + wayland;
    const std::string display = variable("DISPLAY");
    // ":N" or ":N.S", or "unix:N"; anything with a host name may be another machine's server.
    std::string_view number = display;
    // Four characters, not five: the colon stays for the next test, so "unix:1" becomes ":1".
    if (number.starts_with("unix:")) number.remove_prefix(4);
    if (!number.starts_with(":")) return {};
    number.remove_prefix(1);
    // The screen number is dropped, as all screens share the server's socket: "1.0" becomes "1".
    number = number.substr(0, number.find('.'));
    if (number.empty() || number.find_first_not_of("0123456789") != std::string_view::npos) return {};
    return "/tmp/.X11-unix/X" + std::string(number);
}

std::filesystem::path keptFile() {
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache)
        return std::filesystem::path(cache) / "kivarro" / "renderer";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".cache" / "kivarro" / "renderer";
    return {};
}

}  // namespace

std::string rendererFingerprint() {
    const std::string socket = displaySocket();
    if (socket.empty()) return {};
    struct stat status {};
    // Unlike the other paths, a socket that cannot be examined leaves no fingerprint at all, since
    // nothing would tell one server from the next.
    if (stat(socket.c_str(), &status) != 0) return {};
    std::string print = identityOf(socket);
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "SDL_RENDER_DRIVER", "LIBGL_ALWAYS_SOFTWARE",
          "LIBGL_ALWAYS_INDIRECT", "GALLIUM_DRIVER", "MESA_LOADER_DRIVER_OVERRIDE",
          "__GLX_VENDOR_LIBRARY_NAME", "__EGL_VENDOR_LIBRARY_FILENAMES", "LD_LIBRARY_PATH", "LD_PRELOAD",
          "DRI_PRIME"}) {
        print += std::string(name) + "=" + variable(name) + ";";
    }
    std::error_code error;
    // With `error` passed, a missing folder gives an empty loop instead of an exception.
    for (const auto& device : std::filesystem::directory_iterator("/dev/dri", error))
        print += identityOf(device.path().string());
    for (const char* path :
         {"/etc/ld.so.cache", "/usr/lib/x86_64-linux-gnu/dri", "/usr/lib/aarch64-linux-gnu/dri",
          "/usr/lib/dri", "/usr/lib64/dri", "/usr/share/glvnd/egl_vendor.d", "/etc/glvnd/egl_vendor.d",
          "/usr/lib/x86_64-linux-gnu", "/usr/local/lib"}) {
        print += identityOf(path);
    }
    return print;
}

std::optional<bool> rememberedSoftwareRenderer(const std::string& fingerprint) {
    const std::filesystem::path path = keptFile();
    if (fingerprint.empty() || path.empty()) return std::nullopt;
    std::ifstream in(path);
    std::string answer, kept;
    if (!std::getline(in, answer) || !std::getline(in, kept) || kept != fingerprint) return std::nullopt;
    if (answer == "software") return true;
    if (answer == "gpu") return false;
    return std::nullopt;
}

void rememberSoftwareRenderer(const std::string& fingerprint, bool software) {
    const std::filesystem::path path = keptFile();
    // The fingerprint is read back as a single line, so one holding a line break could never
    // match.
    if (fingerprint.empty() || path.empty() || fingerprint.find('\n') != std::string::npos) return;
    // No kept answer compares unequal to both true and false, so a first answer is written even
    // when it is false.
    if (rememberedSoftwareRenderer(fingerprint) == software) return;
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    // Written aside and moved into place, so that two games starting at once never read half a file.
    const std::filesystem::path written = path.string() + ".new";
    {
        std::ofstream out(written, std::ios::trunc);
        out << (software ? "software" : "gpu") << "\n" << fingerprint << "\n";
        if (!out) return;
    }
    // The block above has closed the stream, flushing its buffer, before the file is moved. A
    // failed move leaves the earlier answer in place.
    std::filesystem::rename(written, path, error);
}

}  // namespace compat::detail
