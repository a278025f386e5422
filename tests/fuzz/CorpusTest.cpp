// Every kept fuzz input, the game folder's own files and each input that once broke a reader, fed to its
// target on every build: none may crash, hang or, under the sanitizers, touch memory it should not.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "FuzzTargets.h"

namespace {

struct Corpus {
    const char* folder;
    fuzz::Target target;
};

class FuzzCorpus : public ::testing::TestWithParam<Corpus> {};

TEST_P(FuzzCorpus, EveryKeptInputIsReadSafely) {
    const std::filesystem::path folder = std::filesystem::path(KIVARRO_FUZZ_CORPUS) / GetParam().folder;
    int inputs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream file(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file),
                                              std::istreambuf_iterator<char>()};
        SCOPED_TRACE(entry.path().filename().string());
        GetParam().target(bytes.data(), bytes.size());
        ++inputs;
    }
    EXPECT_GT(inputs, 0) << "no inputs in " << folder;
}

INSTANTIATE_TEST_SUITE_P(
    Readers, FuzzCorpus,
    ::testing::Values(Corpus{"bmpPicture", fuzz::bmpPicture}, Corpus{"iconFile", fuzz::iconFile},
                      Corpus{"csvFile", fuzz::csvFile}, Corpus{"levelFiles", fuzz::levelFiles},
                      Corpus{"waveFile", fuzz::waveFile}, Corpus{"replayScript", fuzz::replayScript}),
    [](const auto& info) { return std::string(info.param.folder); });

}  // namespace
