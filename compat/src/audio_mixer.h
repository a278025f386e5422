// The software mixer behind DirectSound: the playing buffers summed in integers into one 16-bit mono stream,
// softly limited where the sum comes near full scale.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace compat::detail {

// The sample data of a buffer, shared by its duplicates: 16-bit PCM, one or two channels.
struct SoundData {
    std::vector<std::uint8_t> bytes;
    unsigned channels = 1;
    unsigned rate = 22050;
    unsigned frameBytes() const { return 2 * channels; }
    std::uint32_t frames() const { return static_cast<std::uint32_t>(bytes.size() / frameBytes()); }
};

// One buffer as the mixer plays it; the buffer object changes it only through the mixer, under its lock.
struct Voice {
    std::shared_ptr<SoundData> data;
    std::uint64_t position = 0;  // in frames of the data, 32.32 fixed point
    std::int32_t gain = 65536;   // 16.16: 65536 is full volume
    bool playing = false;
    bool looping = false;
};

class AudioMixer {
public:
    static constexpr unsigned kRate = 22050;

    // The mixer keeps a reference to the voice while it is registered.
    void add(std::shared_ptr<Voice> voice);
    void remove(const Voice* voice);
    // Runs a change of a voice (play, stop, volume, position) between two blocks of mixing.
    template <typename Change>
    void change(Voice& voice, Change&& apply) {
        std::lock_guard lock(mutex);
        apply(voice);
    }
    // Mixes the next `count` samples of every playing voice into `out` (overwritten), moving them on;
    // a voice that is not looping stops at its end and goes back to its start.
    void render(std::int16_t* out, std::size_t count);
    // Moves every playing voice on by `count` samples exactly as `render` would, mixing nothing: for time
    // that nobody hears.
    void advance(std::uint64_t count);

    // The volume in hundredths of a decibel (-10000 .. 0) as a 16.16 gain.
    static std::int32_t gainOf(long hundredthsOfDb);
    // A sum of samples as one 16-bit sample: itself up to -2.5 dBFS, above that bent towards full scale
    // and always short of it, rising with the sum.
    static std::int16_t softLimit(std::int64_t sum);

private:
    std::mutex mutex;
    std::vector<std::shared_ptr<Voice>> voices;
    std::vector<std::int64_t> sum;
};

}  // namespace compat::detail
