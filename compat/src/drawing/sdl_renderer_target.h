// Drawing through an accelerated SDL renderer on the game window.
//
// A frame's calls are kept and given to the renderer at its present, so that a frame that draws what the last
// one drew presents nothing new (the window still shows it), and a frame that clears the whole of a window
// of its own size is drawn straight into the window rather than into a back buffer copied there (in the
// browser, where the canvas is the frame's size, that copy cost more than the drawing). Where WebGL runs on
// the processor, every pixel written costs: a picture that draws nothing is left out, an opaque one is copied
// rather than blended, and the clear is done only where no opaque picture covers it.
#pragma once

#include <cstdint>
#include <vector>

#include "drawing/render_target.h"

namespace compat::detail {

class SdlRendererTarget final : public RenderTarget {
public:
    SdlRendererTarget(SDL_Renderer* renderer, SDL_Window* window);
    ~SdlRendererTarget() override;

    bool alive() const override;
    void fit(int width, int height) override;
    bool prepare(DevicePicture& picture) override;
    bool clear(std::uint32_t color, const SDL_Rect* area) override;
    bool draw(DevicePicture& picture, const SDL_Rect& source, SDL_FPoint at, std::uint32_t color,
              bool blend) override;
    void present(const SDL_Rect* destination) override;

    // A picture about to be destroyed: this frame's calls with it are given to the renderer now, and a last
    // frame drawn straight into the window is drawn into the back buffer while it is there.
    static void pictureGoingEverywhere(const DevicePicture& picture);
    // The windows' contents may be lost: the next present draws and presents the frame, new or not.
    static void repaintAll();

    // One call of a frame, as the device made it.
    struct Call {
        enum class Kind : std::uint8_t { Clear, Fill, Picture } kind = Kind::Clear;
        DevicePicture* picture = nullptr;  // used only while the frame is drawn
        std::uint64_t pictureSerial = 0;   // compared: a picture may be made where a destroyed one was
        SDL_Rect source{};                 // a picture's part, or the area a fill covers
        SDL_FPoint at{};
        std::uint32_t color = 0;
        bool blend = false;

        bool drawsAs(const Call& other) const;
    };

private:
    // Where the last frame presented lies besides the window.
    enum class Shown { Nowhere, InBackBuffer, OnlyInWindow };

    void pictureGoing(const DevicePicture& picture);
    // Whether a frame whose calls are `frameCalls` is drawn straight into the window at `destination`.
    bool drawsStraight(const std::vector<Call>& frameCalls, const SDL_Rect* destination) const;
    // Starts giving this frame's calls to the renderer: those kept so far, the rest as they come.
    void startDrawing(const SDL_Rect* destination);
    // The last frame, drawn only into the window, drawn into the back buffer too.
    void restoreBackBuffer();
    // The frame's whole clear, given only where no later opaque picture of the frame covers it.
    void clearUncovered(std::vector<Call>::const_iterator clear);
    bool give(const Call& call);
    void drawInto(SDL_Texture* texture);

    SDL_Renderer* renderer;
    Uint32 windowId;
    // Drawn 1 : 1 into a texture of the back buffer's size when the frame is not drawn straight into the
    // window; null where the renderer cannot draw into textures, and the frame is then stretched over the
    // whole client area as it is drawn.
    SDL_Texture* backBuffer = nullptr;
    int backBufferWidth = 0;
    int backBufferHeight = 0;
    bool canDrawIntoTextures = false;

    std::vector<Call> calls;
    std::vector<Call> shownCalls;
    bool drawing = false;  // this frame's calls go to the renderer as they come
    bool drawingStraight = false;
    bool repaint = true;  // the next present draws and presents whatever it holds
    Shown shown = Shown::Nowhere;
    SDL_Rect shownDestination{};
    bool shownWhole = true;
};

}  // namespace compat::detail
