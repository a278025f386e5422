/*
 * Mixes sounds as floating-point samples and turns the result into 16-bit PCM. addTone and
 * addNoise compute one value per sample, shape it with envelopeAt and sum it into the Track
 * through Track::add, so overlapping sounds mix. addSequence turns notes into addTone calls. Sums
 * may pass 1 on the way, because both PCM functions measure the whole track before scaling it;
 * convert only after the last sound is added.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {

void Track::add(std::size_t at, double value) {
    if (samples.empty()) return;
    // With 10 samples, position 23 lands on 3 when wrapping, so a tail longer than the track still
    // fits.
    if (at >= samples.size()) {
        if (!wraps) return;
        at %= samples.size();
    }
    samples[at] += value;
}

double oscillate(Wave wave, double phase) {
    // Keeps only the fraction of the cycle, also below zero: -0.25 becomes 0.75.
    const double p = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine:
            return std::sin(2 * std::numbers::pi * p);
        case Wave::Triangle:
            return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
        case Wave::Square:
            return p < 0.5 ? 1.0 : -1.0;
        case Wave::Saw:
            return 2 * p - 1;
    }
    return 0;
}

double envelopeAt(const Envelope& e, double t, double held) {
    // An attack of 0 never reaches the division, as s is not negative here. At s == attack the
    // exponential is 1, so the decay starts where the ramp ends.
    auto holding = [&](double s) {
        if (s < e.attack) return s / e.attack;
        const double sinceAttack = s - e.attack;
        return e.sustain + (1 - e.sustain) * std::exp(-sinceAttack / e.decay);
    };
    if (t < 0) return 0;
    if (t < held) return holding(t);
    if (e.release <= 0) return 0;
    const double after = t - held;
    if (after >= e.release) return 0;
    // Release falls from the level reached at `held`, not from sustain, so a note let go in
    // mid-attack at 0.5 fades from 0.5 without a jump.
    return holding(held) * (1 - after / e.release);
}

void addTone(Track& track, double startSeconds, const Tone& tone) {
    const auto start = static_cast<std::size_t>(std::lround(startSeconds * kSampleRate));
    const auto length = static_cast<std::size_t>((tone.seconds + tone.envelope.release) * kSampleRate);
    // Equal times give equal frequency ratios: 440 to 880 Hz passes 622 Hz halfway. Both
    // frequencies must be above zero.
    const double glide = std::log(tone.toHz / tone.fromHz);
    double phase = 0;
    for (std::size_t i = 0; i < length; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double along = std::min(t / tone.seconds, 1.0);
        double hz = tone.fromHz * std::exp(glide * along);
        if (tone.vibratoDepth > 0)
            hz *= 1 + tone.vibratoDepth * std::sin(2 * std::numbers::pi * tone.vibratoHz * t);
        track.add(start + i,
                  tone.level * envelopeAt(tone.envelope, t, tone.seconds) * oscillate(tone.wave, phase));
        // Summing the phase step by step keeps the wave continuous while the pitch moves;
        // computing it as hz * t would make it jump.
        phase += hz / kSampleRate;
    }
}

void addNoise(Track& track, double startSeconds, const NoiseBurst& burst) {
    const auto start = static_cast<std::size_t>(std::lround(startSeconds * kSampleRate));
    const auto length = static_cast<std::size_t>((burst.seconds + burst.envelope.release) * kSampleRate);
    std::uint32_t state = burst.seed * 2654435761u + 1;
    double filtered = 0;
    for (std::size_t i = 0; i < length; ++i) {
        state = state * 1664525u + 1013904223u;  // the same numbers on every run and platform
        // The top 24 bits divided by 2^23 give 0 to just under 2, shifted to -1 to just under 1.
        const double white = static_cast<double>(state >> 8) / (1u << 23) - 1;
        const double t = static_cast<double>(i) / kSampleRate;
        const double along = std::min(t / burst.seconds, 1.0);
        const double cutoff = burst.fromCutoffHz + (burst.toCutoffHz - burst.fromCutoffHz) * along;
        // The filter's step per sample, recomputed as the cut-off glides: 4000 Hz gives about
        // 0.68, and a lower cut-off gives a smaller, duller step.
        const double k = 1 - std::exp(-2 * std::numbers::pi * cutoff / kSampleRate);
        filtered += k * (white - filtered);
        track.add(start + i, burst.level * envelopeAt(burst.envelope, t, burst.seconds) * filtered);
    }
}

double keyFrequency(int key) {
    return 440.0 * std::pow(2.0, (key - 69) / 12.0);
}

void addSequence(Track& track, double beatsPerMinute, const std::vector<Note>& notes,
                 const Tone& instrument) {
    const double secondsPerBeat = 60.0 / beatsPerMinute;
    for (const Note& note : notes) {
        // A copy, so each note changes only pitch and length. The release runs on past the note's
        // beats and may overlap the next one.
        Tone tone = instrument;
        tone.fromHz = tone.toHz = keyFrequency(note.key);
        tone.seconds = note.beats * secondsPerBeat;
        addTone(track, note.beat * secondsPerBeat, tone);
    }
}

std::vector<std::int16_t> toPcm16(const Track& track, double peak) {
    double loudest = 0;
    for (double s : track.samples) loudest = std::max(loudest, std::abs(s));
    const double scale = loudest > 0 ? peak * 32767.0 / loudest : 0;
    std::vector<std::int16_t> pcm;
    pcm.reserve(track.samples.size());
    for (double s : track.samples)
        pcm.push_back(static_cast<std::int16_t>(std::clamp(std::lround(s * scale), -32767L, 32767L)));
    return pcm;
}

std::vector<std::int16_t> toPcm16AtLoudness(const Track& track, double rmsDbfs, double ceilingDbfs) {
    double loudest = 0;
    double squares = 0;
    for (double s : track.samples) {
        loudest = std::max(loudest, std::abs(s));
        squares += s * s;
    }
    // Silent and empty tracks leave here, before the divisions by size and RMS.
    if (loudest == 0) return toPcm16(track, 0);
    const double rms = std::sqrt(squares / static_cast<double>(track.samples.size()));
    const double wantedRms = std::pow(10.0, rmsDbfs / 20);
    const double ceiling = std::pow(10.0, ceilingDbfs / 20);
    // toPcm16 divides by `loudest` again, so this peak yields the wanted RMS: loudest 0.5, RMS 0.1
    // and wanted 0.2 give peak 1.0, which a ceiling of 0.89 would cut.
    return toPcm16(track, std::min(ceiling, loudest * wantedRms / rms));
}

}  // namespace assetgen
