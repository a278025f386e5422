#include "audio_mixer.h"

#include <algorithm>
#include <cmath>

namespace compat::detail {

void AudioMixer::add(std::shared_ptr<Voice> voice) {
    std::lock_guard lock(mutex);
    voices.push_back(std::move(voice));
}

void AudioMixer::remove(const Voice* voice) {
    std::lock_guard lock(mutex);
    std::erase_if(voices, [&](const std::shared_ptr<Voice>& v) { return v.get() == voice; });
}

std::int32_t AudioMixer::gainOf(long hundredthsOfDb) {
    if (hundredthsOfDb <= -10000) return 0;  // the documented minimum is silence
    return static_cast<std::int32_t>(std::lround(65536.0 * std::pow(10.0, hundredthsOfDb / 2000.0)));
}

namespace {

std::int32_t frameValue(const SoundData& data, std::uint32_t frame) {
    const std::uint8_t* at = data.bytes.data() + static_cast<std::size_t>(frame) * data.frameBytes();
    auto sample = [](const std::uint8_t* p) { return static_cast<std::int16_t>(p[0] | (p[1] << 8)); };
    if (data.channels == 1) return sample(at);
    return (sample(at) + sample(at + 2)) / 2;
}

// A voice's data end and its step per sample of the mix, in frames of the data, 32.32 fixed point.
std::uint64_t endOf(const Voice& voice) {
    return static_cast<std::uint64_t>(voice.data->frames()) << 32;
}
std::uint64_t stepOf(const Voice& voice) {
    return (static_cast<std::uint64_t>(voice.data->rate) << 32) / AudioMixer::kRate;
}

// At or past the end of its data a one-shot stops and goes back to its start (false), and a loop goes round.
bool goesOn(Voice& voice, std::uint64_t end) {
    if (voice.position < end) return true;
    if (!voice.looping || end == 0) {
        voice.playing = false;
        voice.position = 0;
        return false;
    }
    voice.position %= end;
    return true;
}

void mixVoice(Voice& voice, std::int64_t* sum, std::size_t count) {
    const SoundData& data = *voice.data;
    const std::uint64_t end = endOf(voice);
    const std::uint64_t step = stepOf(voice);
    for (std::size_t i = 0; i < count; ++i) {
        if (!goesOn(voice, end)) return;
        const auto frame = static_cast<std::uint32_t>(voice.position >> 32);
        sum[i] += (static_cast<std::int64_t>(frameValue(data, frame)) * voice.gain) >> 16;
        voice.position += step;
    }
}

// The voice as mixVoice leaves it after `count` samples, by whole stretches up to its end.
void advanceVoice(Voice& voice, std::uint64_t count) {
    const std::uint64_t end = endOf(voice);
    const std::uint64_t step = stepOf(voice);
    while (count > 0) {
        if (!goesOn(voice, end) || step == 0) return;  // a step of 0 never moves
        const std::uint64_t samplesToEnd = (end - voice.position + step - 1) / step;
        const std::uint64_t samples = std::min(count, samplesToEnd);
        voice.position += samples * step;
        count -= samples;
    }
}

}  // namespace

std::int16_t AudioMixer::softLimit(std::int64_t sum) {
    // Linear up to the knee, then bent smoothly (slope 1 at the knee, falling off) towards full scale, which
    // it never reaches: several loud sounds at once get louder, but are never cut flat or wrapped round.
    // Integer arithmetic, so every build mixes the same samples.
    constexpr std::int64_t knee = 24576;         // -2.5 dBFS
    constexpr std::int64_t room = 32767 - knee;  // what is left above it
    const std::int64_t size = sum < 0 ? -sum : sum;
    if (size <= knee) return static_cast<std::int16_t>(sum);
    const std::int64_t over = size - knee;
    const std::int64_t limited = knee + room * over / (over + room);
    return static_cast<std::int16_t>(sum < 0 ? -limited : limited);
}

void AudioMixer::advance(std::uint64_t count) {
    std::lock_guard lock(mutex);
    for (const std::shared_ptr<Voice>& voice : voices)
        if (voice->playing) advanceVoice(*voice, count);
}

void AudioMixer::render(std::int16_t* out, std::size_t count) {
    std::lock_guard lock(mutex);
    sum.assign(count, 0);
    for (const std::shared_ptr<Voice>& voice : voices)
        if (voice->playing) mixVoice(*voice, sum.data(), count);
    for (std::size_t i = 0; i < count; ++i) out[i] = softLimit(sum[i]);
}

}  // namespace compat::detail
