// The frames kivarro-draw-record writes (RECORD/draws.txt), read for the plain programs the game is measured
// against (kivarro-limit, kivarro-plain-page), which share no code with the game. Each picture line names a
// file of the game folder with its key colour, or a BMP of the record's own; each draw a picture by id.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

struct RecordedPicture {
    std::uint32_t id = 0;
    bool inGameFolder = false;  // else in the record's folder
    std::string file;
    std::uint32_t key = 0;  // ARGB turned to transparent black; 0 for none
};

struct RecordedOp {
    enum Kind { Clear, Draw, Present } kind;
    std::uint32_t color = 0;
    std::uint32_t picture = 0;
    SDL_Rect source{};
    int x = 0, y = 0;
    bool blend = true;
};

struct DrawRecord {
    std::vector<RecordedPicture> pictures;  // in the order named, each before its first draw
    std::vector<RecordedOp> ops;
};

// False, with `problem` said, when the file cannot be read, holds no calls, or draws a picture no line
// named before.
inline bool readDrawRecord(const std::string& folder, DrawRecord& record, std::string& problem) {
    std::ifstream in(folder + "/draws.txt");
    if (!in) {
        problem = "cannot read " + folder + "/draws.txt";
        return false;
    }
    std::vector<bool> named;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        if (kind == "picture") {
            RecordedPicture picture;
            std::string from, keyWord;
            words >> picture.id >> from >> picture.file;
            picture.inGameFolder = from == "file";
            if (picture.inGameFolder) words >> keyWord >> std::hex >> picture.key;
            if (picture.id >= named.size()) named.resize(picture.id + 1, false);
            named[picture.id] = true;
            record.pictures.push_back(picture);
        } else if (kind == "clear") {
            RecordedOp op{RecordedOp::Clear};
            words >> std::hex >> op.color;
            record.ops.push_back(op);
        } else if (kind == "draw") {
            RecordedOp op{RecordedOp::Draw};
            int blend = 1;
            words >> op.picture >> op.source.x >> op.source.y >> op.source.w >> op.source.h >> op.x >> op.y >>
                std::hex >> op.color >> std::dec >> blend;
            op.blend = blend != 0;
            if (op.picture >= named.size() || !named[op.picture]) {
                problem = "a draw of picture " + std::to_string(op.picture) + ", which no line names";
                return false;
            }
            record.ops.push_back(op);
        } else if (kind == "present") {
            record.ops.push_back(RecordedOp{RecordedOp::Present});
        }
    }
    if (record.ops.empty()) {
        problem = folder + "/draws.txt holds no calls";
        return false;
    }
    return true;
}
