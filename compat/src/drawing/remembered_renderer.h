// Whether this machine's only renderer for the game window is a software rasteriser, remembered from the last
// time the game asked: finding out means loading the GL driver (Mesa and LLVM, some 60 MB and most of a
// start), which the game then leaves unused for its own blits.
//
// The answer is kept with a fingerprint of all that decides which driver a window's renderer would load: the
// display server's socket (a new one at each start of the server, which a driver change needs to take
// effect), the kernel's GPU devices, the library cache that ldconfig writes again when any library is
// installed or removed, the drivers' folders, and the environment variables that choose a driver. When any of
// them differs the game asks again; where no fingerprint can be made (a display over the network) it always
// asks.
#pragma once

#include <optional>
#include <string>

namespace compat::detail {

// Empty when the display's server cannot be told apart from another.
std::string rendererFingerprint();

// The answer kept for `fingerprint` in ~/.cache/kivarro/renderer: true when the renderer was a software
// rasteriser; none when nothing is kept for it.
std::optional<bool> rememberedSoftwareRenderer(const std::string& fingerprint);
void rememberSoftwareRenderer(const std::string& fingerprint, bool software);

}  // namespace compat::detail
