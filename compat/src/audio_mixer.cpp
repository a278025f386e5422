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

void mixVoice(Voice& voice, std::int32_t* sum, std::size_t count) {
    const SoundData& data = *voice.data;
    const std::uint64_t end = static_cast<std::uint64_t>(data.frames()) << 32;
    const std::uint64_t step = (static_cast<std::uint64_t>(data.rate) << 32) / AudioMixer::kRate;
    for (std::size_t i = 0; i < count; ++i) {
        if (voice.position >= end) {
            if (!voice.looping || end == 0) {
                voice.playing = false;
                voice.position = 0;
                return;
            }
            voice.position %= end;
        }
        const auto frame = static_cast<std::uint32_t>(voice.position >> 32);
        sum[i] += static_cast<std::int32_t>(
            (static_cast<std::int64_t>(frameValue(data, frame)) * voice.gain) >> 16);
        voice.position += step;
    }
}

}  // namespace

void AudioMixer::render(std::int16_t* out, std::size_t count) {
    std::lock_guard lock(mutex);
    sum.assign(count, 0);
    for (const std::shared_ptr<Voice>& voice : voices)
        if (voice->playing) mixVoice(*voice, sum.data(), count);
    for (std::size_t i = 0; i < count; ++i)
        out[i] = static_cast<std::int16_t>(std::clamp(sum[i], -32768, 32767));
}

}  // namespace compat::detail
