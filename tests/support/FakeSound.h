/*
 * Records sound requests instead of playing them, so a test can compare the lists with what it
 * expects. The two protected overrides are out of a test's direct reach and fill their lists
 * through the base class.
 */
#pragma once

#include <vector>

#include "core/GameSound.h"

// Hears what the game plays: every effect started and every change of the music, in order.
class FakeSound : public GameSound {
public:
    struct MusicChange {
        Music from;
        Music to;
        // Lets a test compare whole lists; the direction of a change counts.
        bool operator==(const MusicChange&) const = default;
    };
    std::vector<SoundEffect> effects;
    std::vector<MusicChange> musicChanges;
    std::vector<Music> rewound;
    int effectsVolume = 100;
    int musicVolume = 100;

    // Set to false to play a machine without sound.
    bool device = true;

    void rewindMusic(Music music) override { rewound.push_back(music); }
    bool hasDevice() const override { return device; }
    void setEffectsVolume(int percent) override { effectsVolume = percent; }
    void setMusicVolume(int percent) override { musicVolume = percent; }

protected:
    void startEffect(SoundEffect effect) override { effects.push_back(effect); }
    void switchMusic(Music from, Music to) override { musicChanges.push_back({from, to}); }
};
