// The headless machine's display: the adapter's modes, the injected device conditions and the last
// presented frame.
#pragma once

#include <compat/testing.h>
#include <d3d9.h>
#include <windows.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "drawing/frame_pixels.h"

namespace compat::detail {

struct HeadlessDisplay {
    std::vector<D3DDISPLAYMODE> modes{{1024, 768, 60, D3DFMT_X8R8G8B8}};
    testing::DeviceState deviceState = testing::DeviceState::Ok;
    bool refuseResets = false;
    bool failDeviceCreation = false;
    bool failFontCreation = false;
    std::set<testing::FailingCall> failingCalls;

    // Whether the target draws the next frame into its other buffer, leaving this one as presented.
    bool keepPresentedFrame = true;
    // Shared with the target that drew it; no copy is made.
    std::shared_ptr<const FramePixels> frame;
    int frameWidth = 0;
    int frameHeight = 0;
    std::uint32_t presents = 0;
    testing::SamplerFilters filtersAtLastDraw;
    std::optional<RECT> destination;  // Present's destination in the client area, none for all of it
};

// The headless adapter's, kept for the whole process and fresh after each reset.
HeadlessDisplay& headlessDisplay();

}  // namespace compat::detail
