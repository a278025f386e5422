#pragma once

#include <map>
#include <string>

#include "core/PlayerFiles.h"

// Kept files that live only as long as the game: what a replay or a test plays with, so that nothing of the
// player's own is read or written.
class MemoryPlayerFiles : public PlayerFiles {
public:
    PlayerFileText read(PlayerFile file) override {
        const auto found = texts.find(file);
        if (found == texts.end()) return {};
        return {PlayerFileText::Status::Read, found->second};
    }
    bool update(PlayerFile file, const PlayerFileChange& change) override {
        std::optional<std::string> text = change(read(file));
        if (text) texts[file] = std::move(*text);
        return true;
    }
    std::wstring setAside(PlayerFile file) override {
        texts.erase(file);
        return L"(kept in memory)";
    }
    std::wstring placeOf(PlayerFile file) const override {
        return file == PlayerFile::Scores ? L"(scores in memory)" : L"(settings in memory)";
    }

    std::map<PlayerFile, std::string> texts;
};
