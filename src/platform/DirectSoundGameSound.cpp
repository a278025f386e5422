/*
 * Plays effects and music from DirectSound buffers that are all filled from wave files when the
 * service is opened. open returns either a service whose buffers all exist or a plain GameSound,
 * so startEffect and the volume setters use their buffers without a null check. An effect has a
 * ring of voices taken in turn, a piece of music a single buffer that loops. The first Play that
 * fails sets deviceGone, and from then on neither effects nor music are started.
 */
#include "platform/DirectSoundGameSound.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/Game.h"
#include "platform/WaveFile.h"

namespace {

constexpr const wchar_t* kEffectFiles[kSoundEffectCount] = {L"sounds/jump.wav",      L"sounds/strike.wav",
                                                            L"sounds/knock.wav",     L"sounds/game_over.wav",
                                                            L"sounds/highlight.wav", L"sounds/activate.wav"};
constexpr const wchar_t* kMenuMusicFile = L"sounds/menu_music.wav";
constexpr const wchar_t* kPlayMusicFile = L"sounds/play_music.wav";

std::wstring hex(HRESULT result) {
    wchar_t text[16];
    std::swprintf(text, 16, L"0x%08X", static_cast<unsigned>(result));
    return text;
}

// Percent of the recorded loudness as DirectSound's hundredths of a decibel.
LONG volumeOf(int percent) {
    // The logarithm of zero is not finite, so zero and below are answered before it is taken.
    if (percent <= 0) return DSBVOLUME_MIN;
    if (percent >= 100) return DSBVOLUME_MAX;
    // An amplitude ratio is 20 * log10 decibels, times 100 for hundredths: 50 percent gives -602,
    // 10 percent gives -2000.
    const auto volume = static_cast<LONG>(std::lround(2000.0 * std::log10(percent / 100.0)));
    return volume < DSBVOLUME_MIN ? DSBVOLUME_MIN : volume;
}

// A secondary buffer holding the file's samples; the reason it cannot be made goes into `error`.
ComOwner<IDirectSoundBuffer> loadBuffer(IDirectSound8& device, const wchar_t* path, std::wstring& error) {
    WaveReading reading = readWaveFile(path);
    if (!reading.sound) {
        error = std::wstring(path) + L" " + reading.error;
        return nullptr;
    }
    WaveSound& sound = *reading.sound;
    DSBUFFERDESC description{};
    description.dwSize = sizeof(description);
    // Global focus: the menus keep their music while another window is active, as they do in both builds.
    description.dwFlags = DSBCAPS_CTRLVOLUME | DSBCAPS_GLOBALFOCUS | DSBCAPS_GETCURRENTPOSITION2;
    description.dwBufferBytes = static_cast<DWORD>(sound.samples.size());
    // Points into `reading`, which therefore has to outlive CreateSoundBuffer.
    description.lpwfxFormat = &sound.format;
    IDirectSoundBuffer* made = nullptr;
    const HRESULT created = device.CreateSoundBuffer(&description, &made, nullptr);
    if (FAILED(created) || !made) {
        error = L"the buffer of " + std::wstring(path) + L" cannot be created (" + hex(created) + L")";
        return nullptr;
    }
    // Owned from here on, so the failure return below releases the buffer.
    ComOwner<IDirectSoundBuffer> buffer(made);
    void* first = nullptr;
    void* second = nullptr;
    DWORD firstBytes = 0;
    DWORD secondBytes = 0;
    const HRESULT locked =
        buffer->Lock(0, 0, &first, &firstBytes, &second, &secondBytes, DSBLOCK_ENTIREBUFFER);
    // Locking the whole buffer from offset 0 does not wrap, so all the bytes lie in the first
    // region and its size must equal that of the samples.
    if (FAILED(locked) || !first || firstBytes != sound.samples.size()) {
        error = L"the buffer of " + std::wstring(path) + L" cannot be filled (" + hex(locked) + L")";
        return nullptr;
    }
    std::memcpy(first, sound.samples.data(), firstBytes);
    buffer->Unlock(first, firstBytes, second, secondBytes);
    return buffer;
}

}  // namespace

std::unique_ptr<GameSound> DirectSoundGameSound::open(Game& game, HWND window) {
    auto silent = [&](const std::wstring& what) {
        game.writeToLog(L"\nSound is off: " + what + L".");
        return std::make_unique<GameSound>();
    };
    // The constructor is private, out of reach of make_unique. Every failure return below destroys
    // this object and with it whatever was made so far; the buffers are declared after the device,
    // so they are released before it.
    std::unique_ptr<DirectSoundGameSound> sound(new DirectSoundGameSound());
    sound->game = &game;
    IDirectSound8* device = nullptr;
    const HRESULT created = DirectSoundCreate8(nullptr, &device, nullptr);
    if (FAILED(created) || !device) return silent(L"DirectSoundCreate8 failed (" + hex(created) + L")");
    sound->device.reset(device);
    // DirectSound wants the cooperative level set before a buffer is played.
    const HRESULT level = device->SetCooperativeLevel(window, DSSCL_PRIORITY);
    if (FAILED(level)) return silent(L"SetCooperativeLevel failed (" + hex(level) + L")");

    std::wstring error;
    for (std::size_t e = 0; e < kSoundEffectCount; ++e) {
        auto& voices = sound->effects[e];
        voices[0] = loadBuffer(*device, kEffectFiles[e], error);
        if (!voices[0]) return silent(error);
        // A duplicate shares the samples of voice 0 but has its own play position and volume, so
        // each file is read once for all its voices.
        for (std::size_t v = 1; v < kVoicesPerEffect; ++v) {
            IDirectSoundBuffer* copy = nullptr;
            const HRESULT duplicated = device->DuplicateSoundBuffer(voices[0].get(), &copy);
            if (FAILED(duplicated) || !copy)
                return silent(std::wstring(L"the buffer of ") + kEffectFiles[e] + L" cannot be duplicated (" +
                              hex(duplicated) + L")");
            voices[v].reset(copy);
        }
    }
    sound->menuMusic = loadBuffer(*device, kMenuMusicFile, error);
    if (!sound->menuMusic) return silent(error);
    sound->playMusic = loadBuffer(*device, kPlayMusicFile, error);
    if (!sound->playMusic) return silent(error);
    return sound;
}

void DirectSoundGameSound::checkPlayed(HRESULT played) {
    if (SUCCEEDED(played) || deviceGone) return;
    deviceGone = true;
    game->writeToLog(L"\nSound is off: the audio device went away (" + hex(played) +
                     L"); the game goes on silent.");
}

void DirectSoundGameSound::startEffect(SoundEffect effect) {
    if (deviceGone) return;
    const auto e = static_cast<std::size_t>(effect);
    // The voice least recently started: a fifth jump in a row cuts the first one short.
    IDirectSoundBuffer& voice = *effects[e][nextVoice[e]];
    // With four voices the index runs 0, 1, 2, 3 and then 0 again.
    nextVoice[e] = (nextVoice[e] + 1) % kVoicesPerEffect;
    // Play does not restart a buffer that is still sounding, so the voice is stopped and set back
    // to its beginning first.
    voice.Stop();
    voice.SetCurrentPosition(0);
    checkPlayed(voice.Play(0, 0, 0));
}

IDirectSoundBuffer* DirectSoundGameSound::musicBuffer(Music music) const {
    switch (music) {
        case Music::Menu:
            return menuMusic.get();
        case Music::Play:
            return playMusic.get();
        // Null stands for silence; switchMusic and rewindMusic test for it, so neither needs a
        // case of its own for None.
        case Music::None:
            break;
    }
    return nullptr;
}

void DirectSoundGameSound::switchMusic(Music from, Music to) {
    // A stopped buffer keeps its place, so the music goes on from there the next time.
    if (IDirectSoundBuffer* old = musicBuffer(from)) old->Stop();
    // With the device gone the old music is still stopped above, but nothing new is started.
    if (IDirectSoundBuffer* next = musicBuffer(to); next && !deviceGone)
        checkPlayed(next->Play(0, 0, DSBPLAY_LOOPING));
}

void DirectSoundGameSound::rewindMusic(Music music) {
    // Moves the position only: music that is playing goes on from its beginning, and stopped music
    // starts there at the next switchMusic.
    if (IDirectSoundBuffer* buffer = musicBuffer(music)) buffer->SetCurrentPosition(0);
}

void DirectSoundGameSound::setEffectsVolume(int percent) {
    // Volume belongs to the single buffer, not to the shared samples, so every duplicate has to be
    // set as well.
    for (auto& voices : effects)
        for (auto& voice : voices) voice->SetVolume(volumeOf(percent));
}

void DirectSoundGameSound::setMusicVolume(int percent) {
    menuMusic->SetVolume(volumeOf(percent));
    playMusic->SetVolume(volumeOf(percent));
}
