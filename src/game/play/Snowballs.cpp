/*
 * Creates the snowballs beyond the level's right edge, rolls them left and puts them back on the
 * right once they have passed x 0. One generator, shared by the whole file, is reseeded from the
 * calendar clock at each creation and advanced again when a snowball returns. The Snowball records
 * point into sprites owned by the sprite manager, so those sprites must outlive the records.
 */
#include "game/play/Snowballs.h"

#include <memory>

#include "core/CopyWideText.h"
#include "core/Game.h"
#include "game/play/AdditiveFeedbackRandom.h"
#include "game/play/WorldPictures.h"
#include "world/GameWorld.h"

namespace {
CalendarClock calendarClock = nullptr;
// One generator for the speeds, as the C library keeps one, but our own: the same sequence in every build.
AdditiveFeedbackRandom speedRandom;

// These ids, 7 and 8, hold only if the world's pictures were registered first.
constexpr std::int32_t bigSnowballTexture = worldPictureId(WorldPicture::BigSnowball);
constexpr std::int32_t smallSnowballTexture = worldPictureId(WorldPicture::SmallSnowball);
constexpr int snowballCount = 50;
}  // namespace

void setCalendarClock(CalendarClock clock) {
    calendarClock = clock;
}

std::time_t calendarSeconds() {
    return calendarClock ? calendarClock() : std::time(nullptr);
}

Snowball createSnowball(Game& game, std::int32_t textureId) {
    SpriteManager& manager = game.world->spriteManager;
    auto sprite = std::make_unique<AnimatedSprite>();
    auto type = std::make_unique<SpriteType>();

    // Seeded again for every snowball: the speeds depend on the second the last one was made in.
    speedRandom.reseed(static_cast<std::uint32_t>(calendarSeconds()));
    // Drops the first value after seeding, so the first speed comes from the second.
    speedRandom.next();

    type->addTexture(textureId);
    type->animationPeriod = 60;
    type->addAnimationState(copyWideText(L"MOVING"), {textureId});

    const bool big = textureId == bigSnowballTexture;
    const std::int32_t size = big ? 64 : 128;
    type->width = size;
    type->height = size;
    sprite->boundingBox.width = static_cast<float>(size);
    sprite->boundingBox.height = static_cast<float>(size);
    sprite->physics.y = big ? 586.0f : 450.0f;
    // Every snowball starts at the same x; different speeds pull them apart.
    sprite->physics.x = static_cast<float>(game.world->worldWidth + 1000);
    sprite->boundingBox.x = sprite->physics.x;
    sprite->boundingBox.y = sprite->physics.y;

    sprite->spriteType = type.get();
    manager.addSpriteType(std::move(type));
    sprite->alpha = 255;
    sprite->currentState = 0;
    sprite->frameIndex = 0;
    sprite->showFirstFrame();

    // Taken before the sprite is moved into the manager; the object itself stays put, so the
    // pointers remain good.
    Snowball snowball{sprite.get(), &sprite->physics, &sprite->boundingBox};
    manager.addSprite(std::move(sprite));
    return snowball;
}

std::vector<Snowball> createSnowballs(Game& game) {
    std::vector<Snowball> snowballs;
    snowballs.reserve(snowballCount);
    for (int i = 0; i < snowballCount; ++i) {
        snowballs.push_back(createSnowball(game, i % 2 == 0 ? bigSnowballTexture : smallSnowballTexture));
    }
    // Speeds are drawn after the last creation because each creation reseeds: drawn in the loop
    // above, snowballs made within the same second would get equal speeds.
    for (Snowball& snowball : snowballs) {
        const std::int32_t r = speedRandom.next();
        // For a non-negative r the speed is 2 to 8, leftwards: 12 % 7 is 5, plus 2 gives -7.
        snowball.physics->setVelocityX(static_cast<float>(-(r % 7 + 2)));
    }
    return snowballs;
}

void moveSnowballs(Game& game) {
    const std::int32_t worldWidth = game.world->worldWidth;
    for (Snowball& snowball : game.snowballs) {
        PhysicalProperties& physics = *snowball.physics;
        // Tested before moving, so a snowball that drops below 0 stays there until the next call.
        if (physics.x < 0) {
            speedRandom.next();  // keeps the generator's sequence as it has always been
            physics.x = static_cast<float>(worldWidth + 100);
        } else {
            // The velocity is applied twice, so -7 moves a snowball 14 to the left per call.
            physics.x += physics.velocityX;
            physics.x += physics.velocityX;
        }
        snowball.box->x = physics.x;
        snowball.box->y = physics.y;
    }
}
