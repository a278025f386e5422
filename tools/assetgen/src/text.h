#pragma once

#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "canvas.h"

namespace assetgen {

enum class Face { Sans, Serif, Mono };
enum class Align { Left, Centre };

struct TextStyle {
    Face face = Face::Sans;
    int size = 24;
    Rgba colour{255, 255, 255, 255};
    Rgba outline = kClear;  // drawn around the letters when not clear
    int outlineWidth = 0;
    Rgba shadow = kClear;  // drawn at shadowOffset when not clear
    int shadowOffset = 0;
};

// Bold faces found through fontconfig, drawn with SDL2_ttf.
class TextRenderer {
public:
    // Null, with a message on stderr naming the missing font, when a face cannot be found.
    static std::unique_ptr<TextRenderer> create();
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // Draws one line; with Align::Centre, x is the centre of the line. y is the top of the line box.
    void draw(Canvas& canvas, const std::string& text, const TextStyle& style, int x, int y, Align align);
    int width(const std::string& text, const TextStyle& style);
    int lineHeight(const TextStyle& style);

private:
    TextRenderer() = default;
    TTF_Font* font(Face face, int size);

    std::map<Face, std::string> files_;
    std::map<std::pair<Face, int>, TTF_Font*> fonts_;
};

}  // namespace assetgen
