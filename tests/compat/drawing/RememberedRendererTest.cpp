// The remembered answer to whether the window's renderer is a software rasteriser: kept only with the
// fingerprint it was found under, and the fingerprint changes with what could bring another driver.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "drawing/remembered_renderer.h"

namespace {

using compat::detail::rememberedSoftwareRenderer;
using compat::detail::rememberSoftwareRenderer;
using compat::detail::rendererFingerprint;

// An environment variable set for one test and put back after it.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name(name) {
        if (const char* old = std::getenv(name)) was = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedVariable() {
        if (was)
            setenv(name, was->c_str(), 1);
        else
            unsetenv(name);
    }

private:
    const char* name;
    std::optional<std::string> was;
};

class RememberedRenderer : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("kivarro-renderer-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                  "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        cache.emplace("XDG_CACHE_HOME", folder.c_str());
        socket = folder / "wayland-0";
        std::ofstream(socket) << "";
    }
    void TearDown() override {
        cache.reset();
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder, socket;
    std::optional<ScopedVariable> cache;
};

TEST_F(RememberedRenderer, KeptOnlyWithTheFingerprintItWasFoundUnder) {
    EXPECT_EQ(rememberedSoftwareRenderer("display A"), std::nullopt);
    rememberSoftwareRenderer("display A", true);
    EXPECT_EQ(rememberedSoftwareRenderer("display A"), true);
    EXPECT_EQ(rememberedSoftwareRenderer("display B"), std::nullopt);
    rememberSoftwareRenderer("display B", false);
    EXPECT_EQ(rememberedSoftwareRenderer("display B"), false);
    EXPECT_EQ(rememberedSoftwareRenderer("display A"), std::nullopt)
        << "one machine's answer is kept, the last";
    // Without a fingerprint nothing is kept, nor found.
    rememberSoftwareRenderer("", true);
    EXPECT_EQ(rememberedSoftwareRenderer(""), std::nullopt);
    // A damaged file is no answer.
    std::ofstream(folder / "kivarro" / "renderer", std::ios::trunc) << "perhaps\ndisplay B\n";
    EXPECT_EQ(rememberedSoftwareRenderer("display B"), std::nullopt);
}

TEST_F(RememberedRenderer, NoFingerprintForADisplayThatCannotBeToldApart) {
    const ScopedVariable noWayland("WAYLAND_DISPLAY", nullptr);
    for (const char* display : {"", "otherhost:0", "localhost:10.0", ":x", "unix:"}) {
        const ScopedVariable x11("DISPLAY", *display ? display : nullptr);
        EXPECT_EQ(rendererFingerprint(), "") << "DISPLAY=" << display;
    }
    // A local server whose socket is not there.
    const ScopedVariable x11("DISPLAY", ":987654");
    EXPECT_EQ(rendererFingerprint(), "");
}

TEST_F(RememberedRenderer, TheFingerprintChangesWithTheServerAndTheDriverChoice) {
    const ScopedVariable wayland("WAYLAND_DISPLAY", socket.c_str());
    const ScopedVariable software("LIBGL_ALWAYS_SOFTWARE", nullptr);
    const std::string first = rendererFingerprint();
    ASSERT_NE(first, "");
    EXPECT_EQ(rendererFingerprint(), first) << "nothing changed";
    {
        const ScopedVariable chosen("LIBGL_ALWAYS_SOFTWARE", "1");
        EXPECT_NE(rendererFingerprint(), first);
    }
    // The server started again: a new socket where the old one was.
    std::filesystem::remove(socket);
    std::ofstream(folder / "other") << "";
    std::ofstream(socket) << "";
    EXPECT_NE(rendererFingerprint(), first);
}

}  // namespace
