// GetModuleFileNameW answers with the executable the backend names, for the headless and the window host
// alike: the whole path when it fits, the start of it cut and terminated when it does not, and nothing for
// another module or no room at all.
#include <compat/testing.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

class ModuleFile : public ::testing::TestWithParam<compat::HostMode> {
protected:
    void SetUp() override {
        compat::setHostMode(GetParam());
        compat::testing::resetAll();
    }
    void TearDown() override {
        compat::setHostMode(compat::HostMode::Headless);
        compat::testing::resetAll();
    }
};

TEST_P(ModuleFile, IsTheRunningExecutableCutToTheRoomGiven) {
    const std::wstring running = std::filesystem::canonical("/proc/self/exe").wstring();
    ASSERT_GT(running.size(), 4u);
    const auto size = static_cast<DWORD>(running.size());

    std::vector<wchar_t> room(running.size() + 1, L'#');
    EXPECT_EQ(GetModuleFileNameW(nullptr, room.data(), size + 1), size);
    EXPECT_EQ(std::wstring(room.data()), running);

    // Too small: as much as fits before the terminating zero, and the room's size.
    std::vector<wchar_t> small(4, L'#');
    EXPECT_EQ(GetModuleFileNameW(nullptr, small.data(), 4), 4u);
    EXPECT_EQ(std::wstring(small.data()), running.substr(0, 3));

    wchar_t untouched = L'#';
    EXPECT_EQ(GetModuleFileNameW(nullptr, &untouched, 0), 0u);
    EXPECT_EQ(untouched, L'#');
    EXPECT_EQ(GetModuleFileNameW(reinterpret_cast<HMODULE>(room.data()), room.data(), size + 1), 0u);
}

INSTANTIATE_TEST_SUITE_P(Hosts, ModuleFile,
                         ::testing::Values(compat::HostMode::Headless, compat::HostMode::Window),
                         [](const ::testing::TestParamInfo<compat::HostMode>& info) {
                             return info.param == compat::HostMode::Headless ? "headless" : "window";
                         });

}  // namespace
