// The sound's cost and delay on the Linux build. The mixer's share of a core: one block of SDL's callback,
// with the play music and effects playing over it, timed against the 11.6 ms of sound it makes. The delay
// from an effect's Play in a pass to its mixing: a one-shot buffer played on SDL's audio device (the dummy
// driver unless SDL_AUDIODRIVER says otherwise), timed until the callback has mixed all of it, plus the block
// SDL still plays before the one that holds it.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <compat/testing.h>
#include <dsound.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "audio_mixer.h"

namespace {

using compat::detail::AudioMixer;
using compat::detail::SoundData;
using compat::detail::Voice;

constexpr std::size_t kBlock = 256;  // the callback's block, as audio_output.cpp asks SDL for it

std::shared_ptr<Voice> playingVoice(std::size_t frames, std::int32_t gain, bool looping) {
    auto data = std::make_shared<SoundData>();
    data->bytes.resize(frames * 2);
    for (std::size_t i = 0; i < data->bytes.size(); ++i) data->bytes[i] = static_cast<std::uint8_t>(i * 37);
    auto voice = std::make_shared<Voice>();
    voice->data = std::move(data);
    voice->gain = gain;
    voice->playing = true;
    voice->looping = looping;
    return voice;
}

// Music and `effects` effects at once, all looping so that the load stays the same.
void MixerBlockInPlay(benchmark::State& state) {
    AudioMixer mixer;
    mixer.add(playingVoice(302400, 65536, true));  // the play music's length
    for (int i = 0; i < state.range(0); ++i) mixer.add(playingVoice(5733, 40000, true));
    std::vector<std::int16_t> out(kBlock);
    for (auto _ : state) {
        mixer.render(out.data(), out.size());
        benchmark::DoNotOptimize(out.data());
    }
    const double blockSeconds = static_cast<double>(kBlock) / AudioMixer::kRate;
    // Seconds of sound mixed in a second of one core: the mixer's share of a core is 100 / this, in percent.
    state.counters["realTimeFactor"] =
        benchmark::Counter(blockSeconds, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(MixerBlockInPlay)->Arg(0)->Arg(2)->Arg(6);

WAVEFORMATEX mono() {
    WAVEFORMATEX f{};
    f.wFormatTag = WAVE_FORMAT_PCM;
    f.nChannels = 1;
    f.nSamplesPerSec = AudioMixer::kRate;
    f.wBitsPerSample = 16;
    f.nBlockAlign = 2;
    f.nAvgBytesPerSec = AudioMixer::kRate * 2;
    return f;
}

// From Play to the callback that has mixed a 64-sample effect, plus the block queued ahead of it. A pass
// plays its effects at no fixed moment of the audio block: each Play comes after a wait drawn at random over
// two blocks (seeded, so runs draw the same waits), and the median and the longest delay are counted beside
// the mean.
void EffectDelayOnTheDevice(benchmark::State& state) {
    compat::setHostMode(compat::HostMode::Window);
    if (!std::getenv("SDL_AUDIODRIVER")) SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    IDirectSound8* device = nullptr;
    if (FAILED(DirectSoundCreate8(nullptr, &device, nullptr))) {
        state.SkipWithError("no audio device");
        return;
    }
    WAVEFORMATEX format = mono();
    DSBUFFERDESC desc{};
    desc.dwSize = sizeof(desc);
    desc.dwBufferBytes = 128;
    desc.lpwfxFormat = &format;
    IDirectSoundBuffer* effect = nullptr;
    device->CreateSoundBuffer(&desc, &effect, nullptr);
    const double queuedMillis = 1000.0 * kBlock / AudioMixer::kRate;
    std::mt19937 random(1);
    std::uniform_int_distribution<int> waitMicros(0, static_cast<int>(2000.0 * queuedMillis));
    std::vector<double> delays;
    for (auto _ : state) {
        std::this_thread::sleep_for(std::chrono::microseconds(waitMicros(random)));
        const Uint64 start = SDL_GetPerformanceCounter();
        effect->Play(0, 0, 0);
        DWORD status = DSBSTATUS_PLAYING;
        while (status & DSBSTATUS_PLAYING) effect->GetStatus(&status);
        const double mixedMillis =
            1000.0 * static_cast<double>(SDL_GetPerformanceCounter() - start) / SDL_GetPerformanceFrequency();
        state.SetIterationTime((mixedMillis + queuedMillis) / 1000.0);
        delays.push_back(mixedMillis + queuedMillis);
    }
    if (!delays.empty()) {
        std::sort(delays.begin(), delays.end());
        state.counters["median_ms"] = delays[delays.size() / 2];
        state.counters["longest_ms"] = delays.back();
    }
    effect->Release();
    device->Release();
}
BENCHMARK(EffectDelayOnTheDevice)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(100)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("max", [](const std::vector<double>& v) {
        double m = 0;
        for (double x : v) m = std::max(m, x);
        return m;
    });

}  // namespace

BENCHMARK_MAIN();
