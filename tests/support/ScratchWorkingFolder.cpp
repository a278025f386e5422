// Every unit test process works in a fresh folder of its own: a Game opens its log in the working folder, and
// the suite must leave the folder it was started from (the source tree, say) untouched.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace {

class ScratchWorkingFolder : public ::testing::Environment {
public:
    void SetUp() override {
        home = std::filesystem::current_path();
        folder = std::filesystem::temp_directory_path() / ("kivarro-unit-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        std::filesystem::current_path(folder);
    }
    void TearDown() override {
        std::filesystem::current_path(home);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

private:
    std::filesystem::path home;
    std::filesystem::path folder;
};

const auto* const registered = ::testing::AddGlobalTestEnvironment(new ScratchWorkingFolder);

}  // namespace
