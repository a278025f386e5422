// Present into a rectangle of the client area: only for a copying swap chain, as Direct3D has it.
#include <compat/testing.h>
#include <gtest/gtest.h>

#include "support/HeadlessDeviceFixture.h"

namespace {

using PresentRectangle = HeadlessDeviceFixture<>;

TEST_F(PresentRectangle, IsRefusedForAFlippingSwapChainAndKeptForACopyingOne) {
    // Right and bottom lie just outside the area: 1195 - 171 gives the width of 1024 checked
    // below.
    const RECT area{171, 0, 1195, 768};
    EXPECT_EQ(device->Present(nullptr, &area, nullptr, nullptr), D3DERR_INVALIDCALL);
    EXPECT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
    // Neither the refused call nor the present of the whole area leaves a destination behind.
    EXPECT_FALSE(compat::testing::presentedDestination().has_value());

    // Reset may write to the structure it is given, so a copy keeps the fixture's parameters as
    // they were.
    D3DPRESENT_PARAMETERS copying = parameters;
    copying.SwapEffect = D3DSWAPEFFECT_COPY;
    ASSERT_EQ(device->Reset(&copying), D3D_OK);
    EXPECT_EQ(device->Present(nullptr, &area, nullptr, nullptr), D3D_OK);
    const auto destination = compat::testing::presentedDestination();
    ASSERT_TRUE(destination.has_value());
    EXPECT_EQ(destination->left, 171);
    EXPECT_EQ(destination->width, 1024);
    EXPECT_EQ(destination->height, 768);

    // Left equals right, so the width is 0 although the height is 10: refused even by the copying
    // swap chain.
    const RECT empty{10, 10, 10, 20};
    EXPECT_EQ(device->Present(nullptr, &empty, nullptr, nullptr), D3DERR_INVALIDCALL);
}

}  // namespace
