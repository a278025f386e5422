#pragma once

#include <array>
#include <vector>

// The effects of the game, in the order of their files in sounds/.
enum class SoundEffect { Jump, Strike, Knock, GameOver, Highlight, Activate };
inline constexpr std::size_t kSoundEffectCount = 6;
// The names of the effects, as their files and the state dump give them.
inline constexpr std::array<const wchar_t*, kSoundEffectCount> kSoundEffectNames = {
    L"jump", L"strike", L"knock", L"game_over", L"highlight", L"activate"};
inline const wchar_t* soundEffectName(SoundEffect effect) {
    return kSoundEffectNames[static_cast<std::size_t>(effect)];
}

enum class Music { None, Menu, Play };

// The sound service: effects started by the game's events and the music of the screen shown. This base is
// also the silent service, for a machine without sound and for tests that hear nothing.
class GameSound {
public:
    virtual ~GameSound() = default;

    // Starts an effect from its beginning, over whatever plays; noted in startedThisPass. An effect starts
    // once a pass at most: three snowballs knocked in one pass are one knock, not three copies in phase.
    void playEffect(SoundEffect effect) {
        if (muted) return;
        for (const SoundEffect started : startedThisPass)
            if (started == effect) return;
        startedThisPass.push_back(effect);
        startEffect(effect);
    }
    // Plays a piece of music from where it last stopped; None stops the music. Asking for what already
    // plays changes nothing.
    void playMusic(Music music) {
        wantedMusic = music;
        const Music heard = muted ? Music::None : music;
        if (heard == playingMusic) return;
        switchMusic(playingMusic, heard);
        playingMusic = heard;
    }
    // The next playMusic of this piece starts it from its beginning.
    virtual void rewindMusic(Music) {}
    // M: all sound off or on again; the music comes back where it stopped.
    void setMuted(bool mute) {
        muted = mute;
        playMusic(wantedMusic);
    }
    bool isMuted() const { return muted; }
    // Whether a sound device plays what is asked; the silent service has none.
    virtual bool hasDevice() const { return false; }
    // Loudness of the effects and of the music, 0 (silent) to 100 (as recorded), for the options.
    virtual void setEffectsVolume(int /*percent*/) {}
    virtual void setMusicVolume(int /*percent*/) {}

    // The effects started in the current pass, emptied as a pass begins.
    std::vector<SoundEffect> startedThisPass;

protected:
    virtual void startEffect(SoundEffect) {}
    virtual void switchMusic(Music /*from*/, Music /*to*/) {}

private:
    bool muted = false;
    Music wantedMusic = Music::None;
    Music playingMusic = Music::None;
};
