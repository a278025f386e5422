#include <gtest/gtest.h>

#include <climits>
#include <cwchar>

#include "core/Game.h"
#include "game/menus/WRTextGenerator.h"
#include "graphics/GameText.h"
#include "world/GameWorld.h"

TEST(ScoreText, SetUpAddsTheScoreLineFirstAtItsPlaceShowingZeroAndTheScreensLinesEmpty) {
    Game game;
    WRTextGenerator generator;
    generator.setUpText(game);

    ASSERT_GE(game.text->textItems.size(), 1u);
    for (std::size_t i = 1; i < game.text->textItems.size(); ++i)
        EXPECT_STREQ(game.text->textItems[i].text, L"");
    const TextItem& item = game.text->textItems[0];
    EXPECT_STREQ(item.text, L"Score: 0");
    EXPECT_EQ(item.x, 750);
    EXPECT_EQ(item.y, 20);
    EXPECT_EQ(item.width, 1024);
    EXPECT_EQ(item.height, 768);
    EXPECT_EQ(WRTextGenerator::bufferLength, 40);
}

TEST(ScoreText, RefreshRewritesTheSharedBufferFromThePlayersScore) {
    Game game;
    WRTextGenerator generator;
    generator.setUpText(game);
    AnimatedSprite player;
    game.world->spriteManager.player = &player;

    for (int score : {300, -5, INT_MIN, INT_MAX}) {
        player.score = score;
        generator.refreshText(game);
        wchar_t expected[64];
        std::swprintf(expected, 64, L"Score: %d", score);
        EXPECT_STREQ(game.text->textItems[0].text, expected);
    }
    game.world->spriteManager.player = nullptr;
}

TEST(ScoreText, WithoutAPlayerTheLineKeepsItsLastValue) {
    Game game;
    WRTextGenerator generator;
    generator.setUpText(game);
    AnimatedSprite player;
    player.score = 200;
    game.world->spriteManager.player = &player;
    generator.refreshText(game);
    game.world->spriteManager.player = nullptr;

    generator.refreshText(game);
    EXPECT_STREQ(game.text->textItems[0].text, L"Score: 200");
}
