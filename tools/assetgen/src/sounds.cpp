#include "sounds.h"

#include "synth.h"

namespace assetgen {
namespace {

constexpr double kEffectPeak = 0.7079;  // -3 dBFS
constexpr double kMusicPeak = 0.2512;   // -12 dBFS

std::size_t samplesOf(double seconds) {
    return static_cast<std::size_t>(seconds * kSampleRate);
}

// A springy rise: a pulse gliding up an octave and a half, with a soft sine under it.
Track jump() {
    Track t(samplesOf(0.26));
    Tone body{Wave::Square, 220, 660, 0.16, 0.45, {0.004, 0.08, 0.2, 0.08}};
    addTone(t, 0, body);
    Tone under{Wave::Sine, 110, 330, 0.16, 0.6, {0.004, 0.1, 0.1, 0.08}};
    addTone(t, 0, under);
    return t;
}

// A sword's swish: noise whose brightness falls, with a short metallic ring.
Track strike() {
    Track t(samplesOf(0.3));
    addNoise(t, 0, NoiseBurst{0.12, 9000, 1500, 1.0, {0.01, 0.05, 0.1, 0.1}, 7});
    Tone ring{Wave::Triangle, 1760, 1500, 0.05, 0.25, {0.002, 0.04, 0.0, 0.12}};
    addTone(t, 0.02, ring);
    return t;
}

// A snowball knocked away: a low thump and a crunch of snow.
Track knock() {
    Track t(samplesOf(0.32));
    Tone thump{Wave::Sine, 180, 55, 0.12, 1.0, {0.002, 0.06, 0.0, 0.1}};
    addTone(t, 0, thump);
    addNoise(t, 0, NoiseBurst{0.08, 3000, 600, 0.8, {0.001, 0.03, 0.2, 0.12}, 11});
    return t;
}

// The game over: a slow falling phrase that settles on a low minor chord.
Track gameOver() {
    Track t(samplesOf(2.7));
    const Tone voice{Wave::Triangle, 0, 0, 0, 0.5, {0.01, 0.4, 0.3, 0.3}, 5, 0.004};
    const std::vector<Note> phrase = {{0, 1, 67}, {1, 1, 63}, {2, 1, 60}, {3, 3, 55}, {3, 3, 58}, {3, 3, 62}};
    addSequence(t, 160, phrase, voice);
    return t;
}

// A menu highlight moving: a short, quiet blip.
Track highlight() {
    Track t(samplesOf(0.07));
    addTone(t, 0, Tone{Wave::Sine, 1320, 1320, 0.03, 0.6, {0.002, 0.02, 0.0, 0.03}});
    addTone(t, 0, Tone{Wave::Triangle, 660, 660, 0.03, 0.3, {0.002, 0.02, 0.0, 0.03}});
    return t;
}

// A button carried out: two rising notes.
Track activate() {
    Track t(samplesOf(0.2));
    const Envelope click{0.002, 0.05, 0.2, 0.04};
    addTone(t, 0, Tone{Wave::Square, 660, 660, 0.05, 0.4, click});
    addTone(t, 0.06, Tone{Wave::Square, 990, 990, 0.08, 0.4, click});
    return t;
}

// Four chords of a calm loop with a melody over them: 16 beats at 90 beats a minute, 14,700 samples a beat.
Track menuMusic() {
    constexpr double bpm = 90;
    Track t(samplesOf(16 * 60.0 / bpm), true);
    const Tone pad{Wave::Triangle, 0, 0, 0, 0.22, {0.15, 1.2, 0.6, 0.6}, 4, 0.003};
    std::vector<Note> chords;
    const int roots[] = {57, 53, 48, 55};  // A minor, F, C, G
    const int thirds[] = {3, 4, 4, 4};
    for (int bar = 0; bar < 4; ++bar) {
        const double beat = bar * 4.0;
        chords.push_back({beat, 3.6, roots[bar]});
        chords.push_back({beat, 3.6, roots[bar] + thirds[bar]});
        chords.push_back({beat, 3.6, roots[bar] + 7});
    }
    addSequence(t, bpm, chords, pad);
    const Tone bass{Wave::Sine, 0, 0, 0, 0.5, {0.01, 0.5, 0.4, 0.2}};
    std::vector<Note> bassLine;
    for (int bar = 0; bar < 4; ++bar) {
        bassLine.push_back({bar * 4.0, 1.8, roots[bar] - 12});
        bassLine.push_back({bar * 4.0 + 2, 1.8, roots[bar] - 5});
    }
    addSequence(t, bpm, bassLine, bass);
    const Tone bell{Wave::Sine, 0, 0, 0, 0.3, {0.005, 0.35, 0.0, 0.4}};
    const std::vector<Note> melody = {{0, 1, 76},  {1, 1, 72},  {2, 2, 69},  {4, 1, 72},
                                      {5, 1, 74},  {6, 2, 72},  {8, 1, 67},  {9, 1, 72},
                                      {10, 2, 76}, {12, 1, 74}, {13, 1, 71}, {14, 2, 67}};
    addSequence(t, bpm, melody, bell);
    return t;
}

// The play loop: a driving bass, a bright lead and a hi-hat, 32 beats at 140 a minute, 9,450 samples a beat.
Track playMusic() {
    constexpr double bpm = 140;
    constexpr double secondsPerBeat = 60.0 / bpm;
    Track t(samplesOf(32 * secondsPerBeat), true);
    const int roots[] = {45, 45, 41, 43, 45, 45, 48, 43};  // two bars each of A, A, F, G, A, A, C, G
    const Tone bass{Wave::Saw, 0, 0, 0, 0.35, {0.004, 0.12, 0.3, 0.05}};
    std::vector<Note> bassLine;
    for (int bar = 0; bar < 8; ++bar)
        for (int eighth = 0; eighth < 8; ++eighth)
            bassLine.push_back({bar * 4 + eighth * 0.5, 0.4, roots[bar] + (eighth % 4 == 3 ? 12 : 0)});
    addSequence(t, bpm, bassLine, bass);
    const Tone lead{Wave::Square, 0, 0, 0, 0.14, {0.005, 0.15, 0.5, 0.08}, 6, 0.004};
    const std::vector<Note> tune = {
        {0, 1.5, 69},    {1.5, 0.5, 72},  {2, 1, 76},     {3, 1, 74},    {4, 2, 72},
        {6, 2, 69},      {8, 1.5, 65},    {9.5, 0.5, 69}, {10, 1, 72},   {11, 1, 69},
        {12, 1.5, 67},   {13.5, 0.5, 71}, {14, 2, 74},    {16, 1.5, 69}, {17.5, 0.5, 72},
        {18, 1, 76},     {19, 1, 79},     {20, 2, 76},    {22, 2, 72},   {24, 1.5, 72},
        {25.5, 0.5, 76}, {26, 1, 79},     {27, 1, 76},    {28, 2, 74},   {30, 2, 71}};
    addSequence(t, bpm, tune, lead);
    for (int eighth = 0; eighth < 64; ++eighth) {
        const bool offBeat = eighth % 2 == 1;
        addNoise(t, eighth * secondsPerBeat / 2,
                 NoiseBurst{0.02,
                            12000,
                            8000,
                            offBeat ? 0.25 : 0.12,
                            {0.001, 0.015, 0.0, 0.02},
                            static_cast<std::uint32_t>(100 + eighth)});
    }
    for (int beat = 0; beat < 32; beat += 2)
        addTone(t, beat * secondsPerBeat, Tone{Wave::Sine, 140, 45, 0.08, 0.6, {0.002, 0.05, 0.0, 0.06}});
    return t;
}

}  // namespace

std::vector<Sound> makeAllSounds() {
    return {
        {"sounds/jump.wav", toPcm16(jump(), kEffectPeak), false},
        {"sounds/strike.wav", toPcm16(strike(), kEffectPeak), false},
        {"sounds/knock.wav", toPcm16(knock(), kEffectPeak), false},
        {"sounds/game_over.wav", toPcm16(gameOver(), kEffectPeak), false},
        {"sounds/highlight.wav", toPcm16(highlight(), kEffectPeak * 0.7), false},
        {"sounds/activate.wav", toPcm16(activate(), kEffectPeak * 0.8), false},
        {"sounds/menu_music.wav", toPcm16(menuMusic(), kMusicPeak), true},
        {"sounds/play_music.wav", toPcm16(playMusic(), kMusicPeak), true},
    };
}

}  // namespace assetgen
