/*
 * These tests compare the whole debug log with the exact text expected after a normal start, a
 * failed device and a failed font. Each failure is switched on after SetUp and before startUp,
 * which is where the device and the font are made.
 */
#include <compat/testing.h>
#include <gtest/gtest.h>

#include "unit/platform/DirectXFixture.h"

class DirectXLog : public DirectXGraphicsTest {};

TEST_F(DirectXLog, NormalStartWritesExactlyTheDeviceAndSpriteLines) {
    startUp();
    for (int i = 0; i < 3; ++i) graphics->drawFrame(*game);
    // Three frames have added nothing, and the last line has no line break.
    EXPECT_EQ(log(), "SUCCEEDED\nD3DXCreateSprite(): SUCCEEDED");
    EXPECT_TRUE(graphics->hasDevice());
    EXPECT_EQ(compat::testing::presentedFrameCount(), 3u);
}

TEST_F(DirectXLog, FailedDeviceWritesFailedAloneAndDrawsNothing) {
    compat::testing::failDeviceCreation(true);
    startUp();
    graphics->drawFrame(*game);
    EXPECT_EQ(log(), "FAILED");
    EXPECT_FALSE(graphics->hasDevice());
    EXPECT_EQ(compat::testing::presentedFrameCount(), 0u);
    EXPECT_EQ(graphics->backBufferWidth(), 0);
}

TEST_F(DirectXLog, MissingFontIsReportedThroughHasDevice) {
    compat::testing::failFontCreation(true);
    startUp();
    EXPECT_EQ(log(), "SUCCEEDED\nD3DXCreateSprite(): SUCCEEDED");
    EXPECT_FALSE(graphics->hasDevice());
    graphics->drawFrame(*game);  // the frame is drawn without text
    EXPECT_EQ(compat::testing::presentedFrameCount(), 1u);
}
