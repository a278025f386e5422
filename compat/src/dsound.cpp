// DirectSound 8 over the software mixer: the DirectSound object and its secondary buffers.
#include <dsound.h>

#include <algorithm>
#include <new>

#include "audio_output.h"
#include "com_object.h"

namespace compat::detail {
namespace {

// Sample bytes live in a SoundData that duplicates share, while play state, position and gain sit
// in a Voice of the buffer's own. The voice is registered with the mixer from constructor to
// destructor. The methods that read or set play state, position or volume call output->catchUp()
// first and then touch the voice inside mixer.change, an order new methods should keep.
class SoundBuffer final : public ComObject<IDirectSoundBuffer> {
public:
    SoundBuffer(std::shared_ptr<AudioOutput> out, std::shared_ptr<SoundData> data, DWORD flags)
        : output(std::move(out)), voice(std::make_shared<Voice>()), capabilities(flags) {
        voice->data = std::move(data);
        output->mixer.add(voice);
    }
    ~SoundBuffer() override { output->mixer.remove(voice.get()); }

    // A duplicate shares the data and starts stopped at the start, with the original's volume.
    SoundBuffer* duplicate() const {
        // The constructor makes a fresh Voice around the same SoundData, so bytes written through
        // Lock on either buffer are heard in both. The capabilities go along too, so SetVolume is
        // allowed on the copy exactly when it is on the original.
        auto* copy = new SoundBuffer(output, voice->data, capabilities);
        copy->voice->gain = voice->gain;
        return copy;
    }

    HRESULT WINAPI GetStatus(LPDWORD status) override {
        if (!status) return DSERR_INVALIDPARAM;
        output->catchUp();
        // Stop leaves v.looping as it was, so the looping bit is reported only together with
        // playing; a stopped buffer that used to loop gives 0.
        output->mixer.change(*voice, [&](Voice& v) {
            *status = v.playing ? DSBSTATUS_PLAYING | (v.looping ? DSBSTATUS_LOOPING : 0) : 0;
        });
        return DS_OK;
    }

    HRESULT WINAPI Lock(DWORD offset, DWORD bytes, LPVOID* first, LPDWORD firstBytes, LPVOID* second,
                        LPDWORD secondBytes, DWORD flags) override {
        if (!first || !firstBytes) return DSERR_INVALIDPARAM;
        std::vector<std::uint8_t>& data = voice->data->bytes;
        const auto size = static_cast<DWORD>(data.size());
        if (flags & DSBLOCK_ENTIREBUFFER) {
            offset = 0;
            bytes = size;
        }
        // Capping bytes at the buffer size keeps the two returned parts from overlapping; an
        // offset equal to the size is refused, not wrapped to 0.
        if (offset >= size || bytes == 0 || bytes > size) return DSERR_INVALIDPARAM;
        // A lock running past the end continues at the start: with size 1000, offset 900 and bytes
        // 300, toEnd is 100 and wrapped is 200, so the first part is 100 bytes at 900 and the
        // second 200 bytes at 0.
        const DWORD toEnd = size - offset;
        const DWORD wrapped = bytes > toEnd ? bytes - toEnd : 0;
        if (wrapped > 0 && (!second || !secondBytes)) return DSERR_INVALIDPARAM;
        *first = data.data() + offset;
        *firstBytes = std::min(bytes, toEnd);
        if (second) *second = wrapped > 0 ? data.data() : nullptr;
        if (secondBytes) *secondBytes = wrapped;
        return DS_OK;
    }

    HRESULT WINAPI Play(DWORD reserved, DWORD, DWORD flags) override {
        if (reserved != 0) return DSERR_INVALIDPARAM;
        if (output->deviceGone()) return DSERR_NODRIVER;
        output->catchUp();
        // The position is not touched, so Play resumes where Stop left off, and on a buffer
        // already playing it only updates the looping flag.
        output->mixer.change(*voice, [&](Voice& v) {
            v.playing = true;
            v.looping = (flags & DSBPLAY_LOOPING) != 0;
        });
        return DS_OK;
    }

    HRESULT WINAPI SetCurrentPosition(DWORD position) override {
        const SoundData& data = *voice->data;
        if (position >= data.bytes.size()) return DSERR_INVALIDPARAM;
        output->catchUp();
        // The voice's position counts frames in its upper 32 bits, so a byte offset is rounded
        // down to a whole frame: with 4-byte frames, byte 10 becomes frame 2, stored as 2 << 32
        // with the low half zero.
        output->mixer.change(
            *voice, [&](Voice& v) { v.position = std::uint64_t{position / data.frameBytes()} << 32; });
        return DS_OK;
    }

    HRESULT WINAPI SetVolume(LONG volume) override {
        // The right to change volume is fixed by the flags given at creation.
        if (!(capabilities & DSBCAPS_CTRLVOLUME)) return DSERR_CONTROLUNAVAIL;
        if (volume < DSBVOLUME_MIN || volume > DSBVOLUME_MAX) return DSERR_INVALIDPARAM;
        output->catchUp();
        const std::int32_t gain = AudioMixer::gainOf(volume);
        output->mixer.change(*voice, [&](Voice& v) { v.gain = gain; });
        return DS_OK;
    }

    HRESULT WINAPI Stop() override {
        output->catchUp();
        output->mixer.change(*voice, [](Voice& v) { v.playing = false; });  // the position stays
        return DS_OK;
    }

    HRESULT WINAPI Unlock(LPVOID first, DWORD, LPVOID, DWORD) override {
        // Lock hands out pointers into the buffer's own bytes, so there is nothing to copy back.
        return first ? DS_OK : DSERR_INVALIDPARAM;
    }

private:
    std::shared_ptr<AudioOutput> output;
    std::shared_ptr<Voice> voice;
    DWORD capabilities;
};

// What a secondary buffer can hold: 16-bit PCM, one or two channels, a rate DirectSound accepts.
bool supportedFormat(const WAVEFORMATEX& f) {
    return f.wFormatTag == WAVE_FORMAT_PCM && f.wBitsPerSample == 16 &&
           (f.nChannels == 1 || f.nChannels == 2) && f.nBlockAlign == f.nChannels * 2 &&
           f.nSamplesPerSec >= 100 && f.nSamplesPerSec <= 200000;
}

// Each buffer made here gets its own reference to the output, so buffers keep it alive after this
// object is released.
class DirectSound final : public ComObject<IDirectSound8> {
public:
    explicit DirectSound(std::shared_ptr<AudioOutput> out) : output(std::move(out)) {}

    HRESULT WINAPI CreateSoundBuffer(LPCDSBUFFERDESC desc, IDirectSoundBuffer** buffer,
                                     LPUNKNOWN outer) override {
        if (!buffer) return DSERR_INVALIDPARAM;
        *buffer = nullptr;
        if (!desc || outer || desc->dwSize != sizeof(DSBUFFERDESC)) return DSERR_INVALIDPARAM;
        // The game mixes through secondary buffers only; the primary buffer is the mixer's own.
        if (desc->dwFlags & DSBCAPS_PRIMARYBUFFER) return DSERR_INVALIDCALL;
        if (!desc->lpwfxFormat) return DSERR_INVALIDPARAM;
        if (!supportedFormat(*desc->lpwfxFormat)) return DSERR_BADFORMAT;
        const DWORD bytes = desc->dwBufferBytes;
        // The size must be a whole number of frames: for stereo, 1000 bytes pass but 1002 leave a
        // remainder of 2 and are refused.
        if (bytes < DSBSIZE_MIN || bytes > DSBSIZE_MAX || bytes % desc->lpwfxFormat->nBlockAlign != 0)
            return DSERR_INVALIDPARAM;
        auto data = std::make_shared<SoundData>();
        // The caller picks this size, so a failed allocation becomes an error code instead of an
        // exception leaving a COM method. The zero fill is silence in 16-bit PCM.
        try {
            data->bytes.assign(bytes, 0);
        } catch (const std::bad_alloc&) {
            return DSERR_OUTOFMEMORY;
        }
        data->channels = desc->lpwfxFormat->nChannels;
        data->rate = desc->lpwfxFormat->nSamplesPerSec;
        *buffer = new SoundBuffer(output, std::move(data), desc->dwFlags);
        return DS_OK;
    }

    HRESULT WINAPI DuplicateSoundBuffer(IDirectSoundBuffer* original, IDirectSoundBuffer** copy) override {
        if (!copy) return DSERR_INVALIDPARAM;
        *copy = nullptr;
        // The cast gives null both for a null original and for an IDirectSoundBuffer of another
        // class, so one check covers both.
        auto* ours = dynamic_cast<SoundBuffer*>(original);
        if (!ours) return DSERR_INVALIDPARAM;
        *copy = ours->duplicate();
        return DS_OK;
    }

    HRESULT WINAPI SetCooperativeLevel(HWND window, DWORD level) override {
        // The level is checked but not stored, so it has no effect on later calls.
        if (!window || level < DSSCL_NORMAL || level > 4) return DSERR_INVALIDPARAM;
        return DS_OK;
    }

private:
    std::shared_ptr<AudioOutput> output;
};

}  // namespace
}  // namespace compat::detail

// The result is nulled before the other checks, so a caller sees null on each later failure; the
// device GUID is ignored.
HRESULT WINAPI DirectSoundCreate8(LPCGUID, LPDIRECTSOUND8* sound, LPUNKNOWN outer) {
    if (!sound) return DSERR_INVALIDPARAM;
    *sound = nullptr;
    if (outer) return DSERR_INVALIDPARAM;
    std::shared_ptr<compat::detail::AudioOutput> output = compat::detail::AudioOutput::open();
    if (!output) return DSERR_NODRIVER;
    *sound = new compat::detail::DirectSound(std::move(output));
    return DS_OK;
}
