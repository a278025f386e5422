#include "sounds.h"

#include "synth.h"

namespace assetgen {
namespace {

// The mix, as loudness (RMS over the whole file) in dBFS: the sounds of play clearly above the music, the
// menus' sounds under them, the highlight quietest; the music the same on the menus and in play. No file
// peaks above -3 dBFS (effects) or -9 dBFS (music), so that an effect over the music stays under the
// mixer's soft limit.
constexpr double kPlayEffectRms = -18;
constexpr double kGameOverRms = -18;
constexpr double kActivateRms = -22;
constexpr double kHighlightRms = -26;
constexpr double kMusicRms = -23;
constexpr double kEffectCeiling = -3;
constexpr double kMusicCeiling = -9;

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

// A calm loop of sixteen bars at 80 beats a minute, 48 s: the four chords twice, then a turn through D minor
// that leads back to A minor by E, each four bars with their own phrase of the melody.
Track menuMusic() {
    constexpr double bpm = 80;
    constexpr int bars = 16;
    Track t(samplesOf(bars * 4 * 60.0 / bpm), true);
    const int roots[bars] = {57, 53, 48, 55, 57, 53, 48, 55, 50, 57, 53, 55, 53, 48, 50, 52};
    const int thirds[bars] = {3, 4, 4, 4, 3, 4, 4, 4, 3, 3, 4, 4, 4, 4, 3, 4};
    const Tone pad{Wave::Triangle, 0, 0, 0, 0.22, {0.15, 1.2, 0.6, 0.6}, 4, 0.003};
    std::vector<Note> chords;
    for (int bar = 0; bar < bars; ++bar) {
        const double beat = bar * 4.0;
        chords.push_back({beat, 3.6, roots[bar]});
        chords.push_back({beat, 3.6, roots[bar] + thirds[bar]});
        chords.push_back({beat, 3.6, roots[bar] + 7});
    }
    addSequence(t, bpm, chords, pad);
    const Tone bass{Wave::Sine, 0, 0, 0, 0.5, {0.01, 0.5, 0.4, 0.2}};
    std::vector<Note> bassLine;
    for (int bar = 0; bar < bars; ++bar) {
        bassLine.push_back({bar * 4.0, 1.8, roots[bar] - 12});
        bassLine.push_back({bar * 4.0 + 2, 1.8, roots[bar] - 5});
    }
    addSequence(t, bpm, bassLine, bass);
    const Tone bell{Wave::Sine, 0, 0, 0, 0.3, {0.005, 0.35, 0.0, 0.4}};
    const std::vector<Note> phrases[4] = {
        {{0, 1, 76},
         {1, 1, 72},
         {2, 2, 69},
         {4, 1, 72},
         {5, 1, 74},
         {6, 2, 72},
         {8, 1, 67},
         {9, 1, 72},
         {10, 2, 76},
         {12, 1, 74},
         {13, 1, 71},
         {14, 2, 67}},
        {{0, 1, 76},
         {1, 1, 79},
         {2, 2, 81},
         {4, 1, 77},
         {5, 1, 76},
         {6, 2, 72},
         {8, 1, 72},
         {9, 1, 76},
         {10, 2, 79},
         {12, 1, 79},
         {13, 1, 74},
         {14, 2, 71}},
        {{0, 1.5, 74},
         {1.5, 0.5, 72},
         {2, 2, 69},
         {4, 1, 69},
         {5, 1, 72},
         {6, 2, 76},
         {8, 1, 77},
         {9, 1, 76},
         {10, 2, 72},
         {12, 1, 74},
         {13, 1, 71},
         {14, 2, 67}},
        {{0, 1, 72},
         {1, 1, 69},
         {2, 2, 65},
         {4, 1, 67},
         {5, 1, 72},
         {6, 2, 76},
         {8, 1, 74},
         {9, 1, 72},
         {10, 2, 69},
         {12, 1, 71},
         {13, 1, 68},
         {14, 2, 64}},
    };
    std::vector<Note> melody;
    for (int phrase = 0; phrase < 4; ++phrase)
        for (const Note& note : phrases[phrase])
            melody.push_back({phrase * 16 + note.beat, note.beats, note.key});
    addSequence(t, bpm, melody, bell);
    return t;
}

// The play loop: a driving bass, a bright lead and a hi-hat, 32 bars at 140 beats a minute, 54.9 s. Eight
// bars of A minor, the same with the tune an octave's answer higher, eight bars that climb through D minor to
// E, and the first eight again with a closing turn that leads round to the start.
Track playMusic() {
    constexpr double bpm = 140;
    constexpr double secondsPerBeat = 60.0 / bpm;
    constexpr int bars = 32;
    Track t(samplesOf(bars * 4 * secondsPerBeat), true);
    const int section[8] = {45, 45, 41, 43, 45, 45, 48, 43};  // two beats... one bar each: A A F G A A C G
    const int climb[8] = {50, 50, 45, 45, 41, 43, 40, 40};    // D D A A F G E E
    int roots[bars];
    for (int bar = 0; bar < 8; ++bar) {
        roots[bar] = roots[bar + 8] = roots[bar + 24] = section[bar];
        roots[bar + 16] = climb[bar];
    }
    const Tone bass{Wave::Saw, 0, 0, 0, 0.35, {0.004, 0.12, 0.3, 0.05}};
    std::vector<Note> bassLine;
    for (int bar = 0; bar < bars; ++bar)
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
    const std::vector<Note> answer = {{0, 1, 81},  {1, 1, 79},  {2, 2, 76},  {4, 1, 77},  {5, 1, 76},
                                      {6, 2, 72},  {8, 1, 77},  {9, 1, 76},  {10, 1, 72}, {11, 1, 69},
                                      {12, 2, 71}, {14, 2, 74}, {16, 1, 76}, {17, 1, 79}, {18, 2, 81},
                                      {20, 1, 79}, {21, 1, 76}, {22, 2, 72}, {24, 1, 76}, {25, 1, 74},
                                      {26, 1, 72}, {27, 1, 74}, {28, 4, 71}};
    const std::vector<Note> rise = {
        {0, 1.5, 74}, {1.5, 0.5, 77}, {2, 2, 81},  {4, 1.5, 72}, {5.5, 0.5, 76}, {6, 2, 81},  {8, 1, 77},
        {9, 1, 76},   {10, 1, 74},    {11, 1, 72}, {12, 1, 71},  {13, 1, 72},    {14, 2, 74}, {16, 2, 76},
        {18, 2, 80},  {20, 2, 83},    {22, 2, 80}, {24, 4, 76},  {28, 1, 74},    {29, 1, 71}, {30, 2, 68}};
    std::vector<Note> lines;
    auto place = [&](const std::vector<Note>& notes, int firstBar) {
        for (const Note& note : notes) lines.push_back({firstBar * 4 + note.beat, note.beats, note.key});
    };
    place(tune, 0);
    place(answer, 8);
    place(rise, 16);
    place(tune, 24);
    addSequence(t, bpm, lines, lead);
    for (int eighth = 0; eighth < bars * 8; ++eighth) {
        const bool offBeat = eighth % 2 == 1;
        addNoise(t, eighth * secondsPerBeat / 2,
                 NoiseBurst{0.02,
                            12000,
                            8000,
                            offBeat ? 0.25 : 0.12,
                            {0.001, 0.015, 0.0, 0.02},
                            static_cast<std::uint32_t>(100 + eighth % 64)});
    }
    for (int beat = 0; beat < bars * 4; beat += 2)
        addTone(t, beat * secondsPerBeat, Tone{Wave::Sine, 140, 45, 0.08, 0.3, {0.002, 0.05, 0.0, 0.06}});
    return t;
}

}  // namespace

std::vector<Sound> makeAllSounds() {
    return {
        {"sounds/jump.wav", toPcm16AtLoudness(jump(), kPlayEffectRms, kEffectCeiling), false},
        {"sounds/strike.wav", toPcm16AtLoudness(strike(), kPlayEffectRms, kEffectCeiling), false},
        {"sounds/knock.wav", toPcm16AtLoudness(knock(), kPlayEffectRms, kEffectCeiling), false},
        {"sounds/game_over.wav", toPcm16AtLoudness(gameOver(), kGameOverRms, kEffectCeiling), false},
        {"sounds/highlight.wav", toPcm16AtLoudness(highlight(), kHighlightRms, kEffectCeiling), false},
        {"sounds/activate.wav", toPcm16AtLoudness(activate(), kActivateRms, kEffectCeiling), false},
        {"sounds/menu_music.wav", toPcm16AtLoudness(menuMusic(), kMusicRms, kMusicCeiling), true},
        {"sounds/play_music.wav", toPcm16AtLoudness(playMusic(), kMusicRms, kMusicCeiling), true},
    };
}

}  // namespace assetgen
