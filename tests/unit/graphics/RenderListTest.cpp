/*
 * Checks that a render list of fixed capacity returns its items in the order they were added,
 * ignores those beyond its capacity and can be reused after clearing. Items are read either by
 * index or through the list's built-in iterator, which has to be reset before each pass.
 */
#include <gtest/gtest.h>

#include <vector>

#include "graphics/RenderList.h"

namespace {
std::vector<int> drainTextureIds(RenderList& list) {
    std::vector<int> ids;
    list.resetIterator();
    while (list.hasNext()) ids.push_back(list.next().textureId);
    return ids;
}
}  // namespace

TEST(RenderList, KeepsItemsInOrderAndDropsThoseBeyondCapacity) {
    RenderList list(100);
    // Ids run from 0 to 100, so the last one finds the list full. Item 99 is then the final one,
    // with y = 2 * 99 = 198.
    for (int i = 0; i < 101; ++i) list.addRenderItem(i, i, 2 * i, 3, 255, 64, 32);

    ASSERT_EQ(list.size(), 100);
    const std::vector<int> ids = drainTextureIds(list);
    ASSERT_EQ(ids.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(ids[i], i);
    const RenderItem& last = list.at(99);
    EXPECT_EQ(last.x, 99);
    EXPECT_EQ(last.y, 198);
    EXPECT_EQ(last.z, 3);
    EXPECT_EQ(last.alpha, 255);
    EXPECT_EQ(last.width, 64);
    EXPECT_EQ(last.height, 32);
}

TEST(RenderList, ClearStartsTheNextFrameAtIndexZero) {
    RenderList list(2);
    list.clear();
    EXPECT_EQ(list.size(), 0);
    EXPECT_FALSE(list.hasNext());

    list.addRenderItem(7, 0, 0, 0, 255, 1, 1);
    list.addRenderItem(8, 0, 0, 0, 255, 1, 1);
    list.addRenderItem(9, 0, 0, 0, 255, 1, 1);  // dropped: the list is full
    EXPECT_EQ(drainTextureIds(list), (std::vector<int>{7, 8}));
    // The iterator stands at the end and the list is full, so the next item tests that both the
    // room and the start are regained.
    list.clear();

    list.addRenderItem(5, 0, 0, 0, 255, 1, 1);
    EXPECT_EQ(drainTextureIds(list), (std::vector<int>{5}));
}
