// The end-to-end tests play the built game, which reads everything from its working folder: work in the
// game folder whatever folder the suite was started from, so nothing lands beside the caller.
#include <gtest/gtest.h>

#include <filesystem>

namespace {

class GameFolderWorkingFolder : public ::testing::Environment {
public:
    void SetUp() override {
        home = std::filesystem::current_path();
        std::filesystem::current_path(KIVARRO_GAME_DIR);
    }
    void TearDown() override { std::filesystem::current_path(home); }

private:
    std::filesystem::path home;
};

const auto* const registered = ::testing::AddGlobalTestEnvironment(new GameFolderWorkingFolder);

}  // namespace
