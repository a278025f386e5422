// DirectSound over the software mixer, heard through the headless capture: what plays, how loud, for how
// long, and the calls it refuses.
#include <compat/testing.h>
#include <dsound.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "support/HeadlessFixture.h"

namespace {

using namespace compat::testing;

WAVEFORMATEX pcm16(WORD channels = 1, DWORD rate = 22050) {
    WAVEFORMATEX f{};
    f.wFormatTag = WAVE_FORMAT_PCM;
    f.nChannels = channels;
    f.nSamplesPerSec = rate;
    f.wBitsPerSample = 16;
    f.nBlockAlign = static_cast<WORD>(channels * 2);
    f.nAvgBytesPerSec = rate * f.nBlockAlign;
    return f;
}

class DirectSound : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        captureSound(true);
        ASSERT_EQ(DirectSoundCreate8(nullptr, &device, nullptr), DS_OK);
        ASSERT_EQ(device->SetCooperativeLevel(reinterpret_cast<HWND>(1), DSSCL_PRIORITY), DS_OK);
    }
    void TearDown() override {
        for (IDirectSoundBuffer* b : buffers) b->Release();
        if (device) device->Release();
        HeadlessTest::TearDown();
    }
    // A buffer holding the samples, mono at 22,050 Hz unless told.
    IDirectSoundBuffer* buffer(const std::vector<std::int16_t>& samples, WAVEFORMATEX format = pcm16()) {
        DSBUFFERDESC desc{};
        desc.dwSize = sizeof(desc);
        desc.dwFlags = DSBCAPS_CTRLVOLUME | DSBCAPS_GLOBALFOCUS;
        desc.dwBufferBytes = static_cast<DWORD>(samples.size() * 2);
        desc.lpwfxFormat = &format;
        IDirectSoundBuffer* made = nullptr;
        EXPECT_EQ(device->CreateSoundBuffer(&desc, &made, nullptr), DS_OK);
        if (!made) return nullptr;
        fill(made, samples);
        buffers.push_back(made);
        return made;
    }
    static void fill(IDirectSoundBuffer* b, const std::vector<std::int16_t>& samples) {
        void* first = nullptr;
        DWORD firstBytes = 0;
        ASSERT_EQ(b->Lock(0, 0, &first, &firstBytes, nullptr, nullptr, DSBLOCK_ENTIREBUFFER), DS_OK);
        ASSERT_EQ(firstBytes, samples.size() * 2);
        std::memcpy(first, samples.data(), firstBytes);
        ASSERT_EQ(b->Unlock(first, firstBytes, nullptr, 0), DS_OK);
    }
    static DWORD status(IDirectSoundBuffer* b) {
        DWORD s = 0;
        EXPECT_EQ(b->GetStatus(&s), DS_OK);
        return s;
    }
    // The samples mixed from `from` on.
    static std::vector<std::int16_t> heard(std::size_t from = 0) {
        const std::vector<std::int16_t>& all = capturedSound();
        return {all.begin() + static_cast<std::ptrdiff_t>(std::min(from, all.size())), all.end()};
    }

    IDirectSound8* device = nullptr;
    std::vector<IDirectSoundBuffer*> buffers;
};

TEST_F(DirectSound, EachClockAdvanceMixesExactlyTheSamplesOfTheElapsedTime) {
    IDirectSoundBuffer* tone = buffer(std::vector<std::int16_t>(100, 1000));
    ASSERT_EQ(tone->Play(0, 0, DSBPLAY_LOOPING), DS_OK);
    for (int i = 0; i < 1000; ++i) advanceClock(1);  // no rounding lost on the way
    EXPECT_EQ(capturedSound().size(), 22050u);
    advanceClock(15);
    EXPECT_EQ(capturedSound().size(), 22050u + 330u);  // 15 ms are 330.75 samples: the rest comes later
    advanceClock(985);
    const std::vector<std::int16_t> all = heard();
    ASSERT_EQ(all.size(), 44100u);
    for (std::int16_t s : all) ASSERT_EQ(s, 1000);
}

TEST_F(DirectSound, BuffersSumAtTheirVolumes) {
    struct Case {
        std::int16_t a, b;
        LONG volumeA;
        std::int16_t expected;
    };
    const Case cases[] = {
        {1000, 2000, 0, 3000},        // a plain sum
        {20000, 2000, -600, 12023},   // -6 dB: 20000 * 10^(-0.3) + 2000
        {20000, 2000, -10000, 2000},  // the documented minimum is silence
        {12000, 12576, 0, 24576},     // the limit's knee: still a plain sum
        {-12000, -12576, 0, -24576},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        IDirectSoundBuffer* a = buffer(std::vector<std::int16_t>(64, c.a));
        IDirectSoundBuffer* b = buffer(std::vector<std::int16_t>(64, c.b));
        ASSERT_EQ(a->SetVolume(c.volumeA), DS_OK);
        const std::size_t start = capturedSound().size();
        a->Play(0, 0, DSBPLAY_LOOPING);
        b->Play(0, 0, DSBPLAY_LOOPING);
        advanceClock(10);
        const std::vector<std::int16_t> mixed = heard(start);
        ASSERT_FALSE(mixed.empty());
        EXPECT_NEAR(mixed.front(), c.expected, 1);
        EXPECT_NEAR(mixed.back(), c.expected, 1);
        a->Stop();
        b->Stop();
    }
}

// The worst the game can ask: its six effects and a piece of music, each at full scale and all in phase,
// in both directions. A sum past full scale is bent softly, never cut flat at full scale and never wrapped
// round: the mix rises with what is added, and its steps stay those of the sounds.
TEST_F(DirectSound, EveryEffectAtOnceOverTheMusicIsSoftlyLimitedNeverClippedOrWrapped) {
    std::vector<std::int16_t> square(200);
    for (std::size_t i = 0; i < square.size(); ++i) square[i] = (i / 50) % 2 ? -32768 : 32767;
    std::vector<std::int16_t> previous;
    for (int voices = 1; voices <= 7; ++voices) {
        SCOPED_TRACE(voices);
        std::vector<IDirectSoundBuffer*> playing;
        for (int v = 0; v < voices; ++v) playing.push_back(buffer(square));
        const std::size_t start = capturedSound().size();
        for (IDirectSoundBuffer* b : playing) b->Play(0, 0, DSBPLAY_LOOPING);
        advanceClock(20);
        const std::vector<std::int16_t> mixed = heard(start);
        ASSERT_GE(mixed.size(), 400u);
        for (std::size_t i = 0; i < 400; ++i) {
            ASSERT_GT(mixed[i], -32767) << i;  // short of full scale: nothing is cut flat there
            ASSERT_LT(mixed[i], 32767) << i;
            ASSERT_EQ(mixed[i] > 0, square[i % square.size()] > 0) << i << ": wrapped round";
            if (!previous.empty()) {
                ASSERT_GE(std::abs(mixed[i]), std::abs(previous[i])) << i << ": more voices, less loud";
            }
        }
        if (voices > 1) {
            EXPECT_GT(std::abs(mixed[0]), std::abs(previous[0])) << "still rising";
        }
        previous.assign(mixed.begin(), mixed.begin() + 400);
        for (IDirectSoundBuffer* b : playing) b->Stop();
    }
    EXPECT_GT(previous[0], 30000) << "seven voices at full scale are loud";
}

TEST_F(DirectSound, AOneShotEndsAtItsEndAndALoopGoesRound) {
    std::vector<std::int16_t> ramp(441);
    for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<std::int16_t>(i + 1);
    IDirectSoundBuffer* once = buffer(ramp);
    once->Play(0, 0, 0);
    EXPECT_EQ(status(once), DWORD{DSBSTATUS_PLAYING});
    advanceClock(40);  // 882 samples: the ramp, then silence
    EXPECT_EQ(status(once), 0u);
    std::vector<std::int16_t> expected = ramp;
    expected.resize(882, 0);
    EXPECT_EQ(heard(), expected);
    // Played again with no SetCurrentPosition: an ended one-shot starts from its beginning.
    const std::size_t again = capturedSound().size();
    once->Play(0, 0, 0);
    advanceClock(40);
    EXPECT_EQ(heard(again), expected);

    IDirectSoundBuffer* loop = buffer(ramp);
    const std::size_t start = capturedSound().size();
    loop->Play(0, 0, DSBPLAY_LOOPING);
    EXPECT_EQ(status(loop), DWORD{DSBSTATUS_PLAYING | DSBSTATUS_LOOPING});
    advanceClock(40);
    std::vector<std::int16_t> twice = ramp;
    twice.insert(twice.end(), ramp.begin(), ramp.end());
    EXPECT_EQ(heard(start), twice);
}

TEST_F(DirectSound, StopKeepsThePlaceAndSetCurrentPositionMovesIt) {
    std::vector<std::int16_t> ramp(2205);
    for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<std::int16_t>(i + 1);
    IDirectSoundBuffer* music = buffer(ramp);
    music->Play(0, 0, DSBPLAY_LOOPING);
    advanceClock(20);  // 441 samples
    music->Stop();
    advanceClock(20);
    music->Play(0, 0, DSBPLAY_LOOPING);
    advanceClock(20);
    std::vector<std::int16_t> all = heard();
    ASSERT_EQ(all.size(), 1323u);
    EXPECT_EQ(all[440], 441);
    EXPECT_EQ(all[441], 0);    // stopped
    EXPECT_EQ(all[882], 442);  // on from where it stopped
    ASSERT_EQ(music->SetCurrentPosition(0), DS_OK);
    advanceClock(1);
    EXPECT_EQ(heard(1323).front(), 1);
    EXPECT_EQ(music->SetCurrentPosition(2205 * 2), DSERR_INVALIDPARAM);
}

TEST_F(DirectSound, DuplicatesShareTheSamplesAndPlayOnTheirOwn) {
    IDirectSoundBuffer* original = buffer(std::vector<std::int16_t>(2205, 100));
    original->SetVolume(-10000);
    IDirectSoundBuffer* copy = nullptr;
    ASSERT_EQ(device->DuplicateSoundBuffer(original, &copy), DS_OK);
    buffers.push_back(copy);
    fill(original, std::vector<std::int16_t>(2205, 300));  // written once, heard through both
    EXPECT_EQ(status(copy), 0u);
    copy->SetVolume(0);  // each has its own volume
    copy->Play(0, 0, 0);
    original->Play(0, 0, 0);
    advanceClock(10);
    EXPECT_EQ(heard().back(), 300);
    original->Stop();
    EXPECT_EQ(status(copy), DWORD{DSBSTATUS_PLAYING});
}

TEST_F(DirectSound, StereoAndOtherRatesAreMixedDownToTheMixersRate) {
    // 11,025 Hz stereo: each frame lasts two mixed samples, its channels averaged.
    IDirectSoundBuffer* b = buffer({1000, 3000, -500, -1500}, pcm16(2, 11025));
    b->Play(0, 0, 0);
    advanceClock(1);
    const std::vector<std::int16_t> all = heard();
    ASSERT_GE(all.size(), 5u);
    EXPECT_EQ((std::vector<std::int16_t>(all.begin(), all.begin() + 5)),
              (std::vector<std::int16_t>{2000, 2000, -1000, -1000, 0}));
}

TEST_F(DirectSound, RefusesWhatTheDocumentationRefuses) {
    WAVEFORMATEX format = pcm16();
    DSBUFFERDESC desc{};
    desc.dwSize = sizeof(desc);
    desc.dwBufferBytes = 64;
    desc.lpwfxFormat = &format;
    IDirectSoundBuffer* made = reinterpret_cast<IDirectSoundBuffer*>(1);
    struct Case {
        const char* what;
        void (*spoil)(DSBUFFERDESC&, WAVEFORMATEX&);
        HRESULT expected;
    };
    const Case cases[] = {
        {"8 bits", [](DSBUFFERDESC&, WAVEFORMATEX& f) { f.wBitsPerSample = 8; }, DSERR_BADFORMAT},
        {"3 channels", [](DSBUFFERDESC&, WAVEFORMATEX& f) { f.nChannels = 3; }, DSERR_BADFORMAT},
        {"not PCM", [](DSBUFFERDESC&, WAVEFORMATEX& f) { f.wFormatTag = 3; }, DSERR_BADFORMAT},
        {"too small", [](DSBUFFERDESC& d, WAVEFORMATEX&) { d.dwBufferBytes = 2; }, DSERR_INVALIDPARAM},
        {"half a frame", [](DSBUFFERDESC& d, WAVEFORMATEX&) { d.dwBufferBytes = 65; }, DSERR_INVALIDPARAM},
        {"too large", [](DSBUFFERDESC& d, WAVEFORMATEX&) { d.dwBufferBytes = DSBSIZE_MAX + 1u; },
         DSERR_INVALIDPARAM},
        {"no format", [](DSBUFFERDESC& d, WAVEFORMATEX&) { d.lpwfxFormat = nullptr; }, DSERR_INVALIDPARAM},
        {"wrong size", [](DSBUFFERDESC& d, WAVEFORMATEX&) { d.dwSize = 20; }, DSERR_INVALIDPARAM},
        {"primary", [](DSBUFFERDESC& d, WAVEFORMATEX&) { d.dwFlags = DSBCAPS_PRIMARYBUFFER; },
         DSERR_INVALIDCALL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DSBUFFERDESC spoiled = desc;
        WAVEFORMATEX spoiledFormat = format;
        spoiled.lpwfxFormat = &spoiledFormat;
        c.spoil(spoiled, spoiledFormat);
        EXPECT_EQ(device->CreateSoundBuffer(&spoiled, &made, nullptr), c.expected);
        EXPECT_EQ(made, nullptr);
    }

    // Without DSBCAPS_CTRLVOLUME the volume cannot be set; with it, only within the documented range.
    ASSERT_EQ(device->CreateSoundBuffer(&desc, &made, nullptr), DS_OK);
    buffers.push_back(made);
    EXPECT_EQ(made->SetVolume(-100), DSERR_CONTROLUNAVAIL);
    IDirectSoundBuffer* loud = buffer(std::vector<std::int16_t>(32));
    EXPECT_EQ(loud->SetVolume(1), DSERR_INVALIDPARAM);
    EXPECT_EQ(loud->SetVolume(-10001), DSERR_INVALIDPARAM);
    EXPECT_EQ(loud->Play(1, 0, 0), DSERR_INVALIDPARAM);

    // A lock past the end, or one that wraps without a second pointer.
    void* first = nullptr;
    void* second = nullptr;
    DWORD firstBytes = 0, secondBytes = 0;
    EXPECT_EQ(loud->Lock(64, 2, &first, &firstBytes, nullptr, nullptr, 0), DSERR_INVALIDPARAM);
    EXPECT_EQ(loud->Lock(60, 8, &first, &firstBytes, nullptr, nullptr, 0), DSERR_INVALIDPARAM);
    ASSERT_EQ(loud->Lock(60, 8, &first, &firstBytes, &second, &secondBytes, 0), DS_OK);
    EXPECT_EQ(firstBytes, 4u);
    EXPECT_EQ(secondBytes, 4u);
    EXPECT_EQ(static_cast<std::uint8_t*>(first) - static_cast<std::uint8_t*>(second), 60);
}

// Time that nobody hears moves the buffers on as mixing it would: one-shots end when they would have ended,
// and loops and buffers at other rates, heard from some moment on, sound from there as they do when every
// sample has been mixed.
TEST_F(DirectSound, UnheardTimeMovesTheBuffersAsMixingWould) {
    std::vector<std::int16_t> ramp(440);
    for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<std::int16_t>(i * 7 - 1500);
    const auto run = [&](bool heardThroughout) {
        std::vector<DWORD> statuses;
        IDirectSoundBuffer* once = buffer(ramp);
        IDirectSoundBuffer* loop = buffer(ramp, pcm16(2, 11025));
        IDirectSoundBuffer* fast = buffer(ramp, pcm16(1, 44100));
        IDirectSoundBuffer* odd = buffer(ramp, pcm16(1, 8000));
        captureSound(heardThroughout);
        once->Play(0, 0, 0);
        loop->Play(0, 0, DSBPLAY_LOOPING);
        odd->Play(0, 0, DSBPLAY_LOOPING);
        for (const std::uint32_t millis : {3u, 7u, 11u, 1u, 19u, 250u}) {
            advanceClock(millis);
            statuses.push_back(status(once));
            if (millis == 11u) fast->Play(0, 0, DSBPLAY_LOOPING);
        }
        const std::size_t from = capturedSound().size();
        captureSound(true);
        once->Play(0, 0, 0);
        advanceClock(45);
        statuses.push_back(status(once));
        for (IDirectSoundBuffer* b : {once, loop, fast, odd}) b->Stop();
        return std::pair(statuses, heard(from));
    };
    const auto mixedThroughout = run(true);
    advanceClock(4);  // 340 ms in all: 7,497 samples, so that the second run's samples fall as the first's
    const auto heardLate = run(false);
    EXPECT_EQ(heardLate.first, mixedThroughout.first);
    ASSERT_EQ(heardLate.second.size(), mixedThroughout.second.size());
    EXPECT_EQ(heardLate.second, mixedThroughout.second);
}

// The same against samples worked out from the buffers' data alone, so that a fault the mixing and the
// skipping of unheard time share cannot pass: a one-shot at the mix's rate is heard sample for sample, a
// stereo loop at half the rate as the mean of its channels, each frame twice, round and round.
TEST_F(DirectSound, SamplesHeardAfterUnheardTimeAreTheDatasOwn) {
    std::vector<std::int16_t> once(2000);  // 90.7 ms
    for (std::size_t i = 0; i < once.size(); ++i) once[i] = static_cast<std::int16_t>((i * 37) % 2001) - 1000;
    constexpr std::size_t loopFrames = 220;
    std::vector<std::int16_t> loop(2 * loopFrames);
    for (std::size_t f = 0; f < loopFrames; ++f) {
        loop[2 * f] = static_cast<std::int16_t>((f * 53) % 1601) - 800;
        loop[2 * f + 1] = static_cast<std::int16_t>(loop[2 * f] + 2 * static_cast<std::int16_t>(f % 50));
    }
    IDirectSoundBuffer* oneShot = buffer(once);
    IDirectSoundBuffer* looping = buffer(loop, pcm16(2, 11025));

    captureSound(false);
    oneShot->Play(0, 0, 0);
    looping->Play(0, 0, DSBPLAY_LOOPING);
    advanceClock(40);  // 882 samples nobody hears
    const std::size_t from = capturedSound().size();
    captureSound(true);
    advanceClock(80);  // samples 882 to 2,646: the one-shot's end and silence after it

    std::vector<std::int16_t> expected;
    for (std::size_t n = 882; n < 2646; ++n) {
        const std::size_t frame = (n / 2) % loopFrames;
        const int loopValue = (loop[2 * frame] + loop[2 * frame + 1]) / 2;
        expected.push_back(static_cast<std::int16_t>((n < once.size() ? once[n] : 0) + loopValue));
    }
    EXPECT_EQ(heard(from), expected);
    EXPECT_EQ(status(oneShot), 0u);
}

TEST(DirectSoundWithoutDevice, CreationFailsWithNoDriverAndGivesNoObject) {
    compat::setHostMode(compat::HostMode::Headless);
    resetAll();
    failSoundCreation(true);
    IDirectSound8* device = reinterpret_cast<IDirectSound8*>(1);
    EXPECT_EQ(DirectSoundCreate8(nullptr, &device, nullptr), DSERR_NODRIVER);
    EXPECT_EQ(device, nullptr);
    resetAll();
}

}  // namespace
