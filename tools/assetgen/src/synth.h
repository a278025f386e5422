#pragma once

#include <cstdint>
#include <vector>

namespace assetgen {

// The rate of every sound and music file of the game.
constexpr int kSampleRate = 22050;

// A sound being built, in floating point from -1 to 1 before it is scaled to 16 bits.
struct Track {
    std::vector<double> samples;
    // Written around the end back to the start, for music loops that must join without a seam.
    bool wraps = false;

    explicit Track(std::size_t length, bool wrapping = false) : samples(length, 0.0), wraps(wrapping) {}
    // Adds a value at a position; past the end it wraps or is dropped.
    void add(std::size_t at, double value);
};

enum class Wave { Sine, Triangle, Square, Saw };

// One oscillator value at a phase counted in cycles.
double oscillate(Wave wave, double phase);

// A note's loudness over its life: linear attack, exponential decay to the sustain level, linear release.
struct Envelope {
    double attack = 0.005;  // seconds
    double decay = 0.1;     // seconds, time constant
    double sustain = 0.0;   // 0..1
    double release = 0.05;  // seconds after the held part
};
double envelopeAt(const Envelope& envelope, double seconds, double held);

// A tone whose pitch glides exponentially from one frequency to another over its length.
struct Tone {
    Wave wave = Wave::Sine;
    double fromHz = 440;
    double toHz = 440;
    double seconds = 0.1;  // held part; the release comes after it
    double level = 1.0;
    Envelope envelope;
    double vibratoHz = 0;
    double vibratoDepth = 0;  // fraction of the frequency
};
void addTone(Track& track, double startSeconds, const Tone& tone);

// White noise through a one-pole low-pass filter whose cut-off glides; deterministic from the seed.
struct NoiseBurst {
    double seconds = 0.1;
    double fromCutoffHz = 4000;
    double toCutoffHz = 4000;
    double level = 1.0;
    Envelope envelope;
    std::uint32_t seed = 1;
};
void addNoise(Track& track, double startSeconds, const NoiseBurst& burst);

// A note of a sequence: when, how long (in beats) and which key (MIDI numbering, 69 = A 440 Hz).
struct Note {
    double beat = 0;
    double beats = 1;
    int key = 69;
};
double keyFrequency(int key);
// Plays the notes with one instrument at a tempo; the tone's pitch and length come from each note.
void addSequence(Track& track, double beatsPerMinute, const std::vector<Note>& notes, const Tone& instrument);

// Scales the track so that its loudest sample reaches `peak` (0..1) and rounds it to 16 bits.
std::vector<std::int16_t> toPcm16(const Track& track, double peak);
// Scales the track to a loudness, its RMS over the whole track in dBFS, or lower where its loudest sample
// would pass `ceilingDbfs`, and rounds it to 16 bits.
std::vector<std::int16_t> toPcm16AtLoudness(const Track& track, double rmsDbfs, double ceilingDbfs);

}  // namespace assetgen
