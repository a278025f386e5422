/*
 * Turns a Game into one JSON object ending in a newline. dumpGameState opens the root object,
 * writes the keys in a fixed order and hands the nested parts to the write helpers, which all
 * append to the same JsonWriter. A helper that writes a single value needs its key written first
 * by the caller; writeRecords instead adds several keys to the object already open. Where the
 * player, level or cursor is absent the key stays, with null as its value.
 */
#include "game/records/GameStateDump.h"

#include <windows.h>

#include "core/Game.h"
#include "core/GameSound.h"
#include "core/GameTimer.h"
#include "core/JsonWriter.h"
#include "game/play/Snowballs.h"
#include "game/records/PlayerRecords.h"
#include "graphics/GameText.h"
#include "gui/GameGui.h"
#include "world/GameWorld.h"

namespace {

void writeBox(JsonWriter& json, const BoundingBox& box) {
    json.beginObject();
    json.key("x").value(box.x).key("y").value(box.y);
    json.key("width").value(box.width).key("height").value(box.height);
    json.endObject();
}

// The null is a value like the object, so the key the caller has just written is complete either
// way.
void writePlayer(JsonWriter& json, const AnimatedSprite* player) {
    if (!player) {
        json.null();
        return;
    }
    json.beginObject();
    json.key("x").value(player->physics.x).key("y").value(player->physics.y);
    json.key("velocityX").value(player->physics.velocityX).key("velocityY").value(player->physics.velocityY);
    json.key("state").value(player->currentState).key("frameIndex").value(player->frameIndex);
    json.key("textureId").value(player->currentTextureId);
    json.key("airborne").value(player->airborne).key("facingRight").value(player->facingRight);
    json.key("box");
    writeBox(json, player->boundingBox);
    json.endObject();
}

void writeSnowballs(JsonWriter& json, const Game& game) {
    json.beginArray();
    for (const Snowball& snowball : game.snowballs) {
        // Both pointers are read below, so a snowball without either is left out and the array can
        // be shorter than game.snowballs.
        if (!snowball.physics || !snowball.box) continue;
        json.beginObject();
        json.key("x").value(snowball.physics->x).key("y").value(snowball.physics->y);
        json.key("width").value(snowball.box->width).key("height").value(snowball.box->height);
        json.key("velocityX").value(snowball.physics->velocityX);
        json.endObject();
    }
    json.endArray();
}

void writeScreens(JsonWriter& json, const GameGui& gui) {
    json.beginArray();
    // Null slots leave no entry, so a place in the array is not an index into gui.screens: slots
    // null, A, null, B give A at 0 and B at 1.
    for (const auto& screen : gui.screens) {
        if (!screen) continue;  // a state between those with screens
        json.beginObject();
        json.key("overlays").value(static_cast<int>(screen->overlays.size()));
        json.key("buttons").value(static_cast<int>(screen->buttons.size()));
        json.key("mouseOver").beginArray();
        for (const auto& button : screen->buttons) json.value(button->mouseOver);
        json.endArray();
        json.endObject();
    }
    json.endArray();
}

// The best scores, the settings in force, how the last game ended and the "+100" marks showing.
void writeRecords(JsonWriter& json, const PlayerRecords& records) {
    // These keys go straight into the caller's open object, so none of them may repeat a key that
    // dumpGameState writes.
    json.key("bestScores").beginArray();
    for (const ScoreEntry& entry : records.bestScores.entries()) {
        json.beginObject().key("score").value(entry.score).key("date").value(entry.date).endObject();
    }
    json.endArray();
    const FinishedGame& last = records.lastGame;
    json.key("lastGame").beginObject();
    // recordFinishedGame sets newBest only for place 1 with a score above the earlier best, so
    // equalling the best leaves it false.
    json.key("score").value(last.score).key("place").value(last.place).key("newBest").value(last.newBest);
    json.endObject();
    const Settings& settings = records.settings;
    json.key("settings").beginObject();
    json.key("soundVolume").value(settings.soundVolume).key("musicVolume").value(settings.musicVolume);
    json.key("fullScreen").value(settings.fullScreen);
    // The cast relies on KeyAction's values running from 0 to keyActionCount - 1; their order is
    // also the order of the keys in the dump.
    for (std::size_t i = 0; i < keyActionCount; ++i) {
        const auto action = static_cast<KeyAction>(i);
        json.key(actionSettingName(action)).beginArray();
        // The keys come out in the order they are held: Jump's defaults give "Space", "W", "Up",
        // and Pause's list begins with "Escape".
        for (std::uint8_t key : settings.keys.keysOf(action)) json.value(keyName(key));
        json.endArray();
    }
    json.endObject();
    json.key("hitMarks").beginArray();
    // Ages and lives count passes. At 33 frames per second addHitMark gives a life of 33 * 5 / 10
    // = 16, and ageFeedback drops the mark once its age reaches that.
    for (const HitMark& mark : records.feedback.marks) {
        json.beginObject().key("x").value(mark.x).key("y").value(mark.y);
        json.key("age").value(mark.age).key("life").value(mark.life).endObject();
    }
    json.endArray();
    json.key("speedShownPasses").value(records.feedback.speedPassesLeft);
}

void writeMessageBoxes(JsonWriter& json, const std::vector<AnsweredBox>& boxes) {
    json.beginArray();
    for (const AnsweredBox& box : boxes) {
        json.beginObject();
        json.key("caption").value(box.caption.c_str()).key("text").value(box.text.c_str());
        json.key("answer").value(answerName(box.answer));
        json.endObject();
    }
    json.endArray();
}

}  // namespace

// PlayRecorder::boxAnswered writes these words into the script after testing for the same three
// codes itself, so a further answer has to be added in both places.
const char* answerName(int answer) {
    switch (answer) {
        case IDYES:
            return "yes";
        case IDNO:
            return "no";
        case IDOK:
            return "ok";
        default:
            return "none";
    }
}

// The world, gui, timer, text and sound must exist, as they are read without a test; only the
// player, the cursor and the records may be missing.
std::string dumpGameState(const Game& game, std::uint32_t pass, const DrawnFrame& frame,
                          const std::vector<AnsweredBox>& boxes) {
    const AnimatedSprite* player = game.world->spriteManager.player;
    const GameWorld& world = *game.world;
    JsonWriter json;
    json.beginObject();
    json.key("frame").value(pass);
    json.key("state").value(static_cast<int>(game.currentState));
    json.key("levelLoaded").value(game.levelLoaded).key("inGame").value(game.inGame);
    json.key("score");
    // The score is kept on the player's sprite, so without one it is null, which stays distinct
    // from a player's score of 0.
    if (player) {
        json.value(player->score);
    } else {
        json.null();
    }
    json.key("player");
    writePlayer(json, player);

    json.key("viewport");
    // The world object exists with or without a level, so levelLoaded decides here and for "world"
    // below, not a pointer.
    if (game.levelLoaded) {
        json.beginObject();
        json.key("x").value(world.viewport.x).key("y").value(world.viewport.y);
        json.key("width").value(world.viewport.width).key("height").value(world.viewport.height);
        json.endObject();
    } else {
        json.null();
    }
    json.key("world");
    if (game.levelLoaded) {
        json.beginObject();
        json.key("width").value(world.worldWidth).key("height").value(world.worldHeight);
        json.key("layers").value(static_cast<int>(world.layers.size()));
        json.key("sprites").value(static_cast<int>(world.spriteManager.sprites.size()));
        json.endObject();
    } else {
        json.null();
    }
    json.key("snowballs");
    writeSnowballs(json, game);

    json.key("cursor");
    if (const GuiCursor* cursor = game.gui->cursor.get()) {
        json.beginObject();
        json.key("x")
            .value(cursor->x)
            .key("y")
            .value(cursor->y)
            .key("textureId")
            .value(cursor->activeTextureId);
        json.endObject();
    } else {
        json.null();
    }
    json.key("timer").beginObject();
    json.key("targetFps")
        .value(game.timer->targetFps)
        .key("targetFrameMillis")
        .value(game.timer->targetFrameMillis);
    json.endObject();
    json.key("screens");
    writeScreens(json, *game.gui);
    json.key("guiItemsDrawn").value(frame.guiItems).key("worldItemsDrawn").value(frame.worldItems);
    // Only the first text item is written. The test for empty must come first, since front() on an
    // empty container is undefined.
    json.key("scoreText").value(game.text->textItems.empty() ? L"" : game.text->textItems.front().text);
    json.key("messageBoxes");
    writeMessageBoxes(json, boxes);
    // The effects the game started in this pass, by name; none while M has turned the sound off.
    json.key("sounds").beginArray();
    for (SoundEffect effect : game.sound->startedThisPass) json.value(soundEffectName(effect));
    json.endArray();
    json.key("soundOff").value(game.sound->isMuted());
    // Without records their keys are missing altogether, unlike the player's, which would be null.
    if (game.records) writeRecords(json, *game.records);
    json.endObject();
    return json.text() + "\n";
}
