#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <variant>

#include "Replay.h"
#include "ReplayScript.h"

// Parses a script that a test holds to be right.
inline replay::Script scriptOf(const std::string& text) {
    auto parsed = replay::parseScript(text);
    if (const auto* error = std::get_if<replay::ParseError>(&parsed)) {
        ADD_FAILURE() << "line " << error->line << ": " << error->message;
        return {};
    }
    return std::get<replay::Script>(std::move(parsed));
}

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// A fresh folder for a test's screenshots and dumps; the game itself runs in the game folder. The process id
// keeps two test runs at the same time (two build trees) out of each other's files.
class OutputFolder {
public:
    OutputFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path = std::filesystem::temp_directory_path() /
               (std::string("kivarro_e2e_") + std::to_string(::getpid()) + "_" + info->test_suite_name() +
                "_" + info->name());
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~OutputFolder() { std::filesystem::remove_all(path); }
    std::string operator/(const std::string& name) const { return (path / name).string(); }

    std::filesystem::path path;
};
