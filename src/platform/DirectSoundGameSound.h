#pragma once

#include <windows.h>
// after windows.h, whose types it uses
#include <dsound.h>

#include <array>
#include <memory>

#include "core/GameSound.h"
#include "platform/ComOwner.h"

class Game;

// The sound service on DirectSound 8: one buffer per effect with duplicates, so that an effect can start
// again while it still sounds, and one looping buffer per piece of music.
class DirectSoundGameSound final : public GameSound {
public:
    // Opens DirectSound for the window and reads every file of sounds/. When anything fails the game gets
    // the silent service instead, and the log one line naming what failed.
    static std::unique_ptr<GameSound> open(Game& game, HWND window);

    void rewindMusic(Music music) override;
    bool hasDevice() const override { return true; }
    void setEffectsVolume(int percent) override;
    void setMusicVolume(int percent) override;

    static constexpr std::size_t kVoicesPerEffect = 4;

private:
    DirectSoundGameSound() = default;
    void startEffect(SoundEffect effect) override;
    void switchMusic(Music from, Music to) override;
    IDirectSoundBuffer* musicBuffer(Music music) const;
    // A Play refused: the audio device went away during the game. Said once; the game goes on silent.
    void checkPlayed(HRESULT played);

    Game* game = nullptr;
    bool deviceGone = false;

    ComOwner<IDirectSound8> device;
    std::array<std::array<ComOwner<IDirectSoundBuffer>, kVoicesPerEffect>, kSoundEffectCount> effects;
    std::array<std::size_t, kSoundEffectCount> nextVoice{};
    ComOwner<IDirectSoundBuffer> menuMusic;
    ComOwner<IDirectSoundBuffer> playMusic;
};
