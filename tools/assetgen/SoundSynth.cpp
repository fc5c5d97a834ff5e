#include "tools/assetgen/SoundSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace soundgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Same noise on every run: the build must be reproducible.
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed) {}
    double next() {
        state_ = state_ * 1664525u + 1013904223u;
        return (static_cast<double>(state_ >> 8) / 8388608.0) - 1.0;
    }

private:
    uint32_t state_;
};

double midiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// Sum of sine harmonics up to 8 and below the Nyquist limit: no aliasing
// whistle on high notes. `odd` keeps the odd ones only (square).
double harmonics(double phase, double freq, bool odd) {
    double value = 0;
    for (int k = 1; k <= 8 && k * freq < kRate / 2.0; k += odd ? 2 : 1) value += std::sin(2 * kPi * k * phase) / k;
    return value;
}

// Partials of the struck voices: frequency ratio, loudness, how much faster
// than the voice itself each one dies away.
struct Partial {
    double ratio, amp, damping;
};
constexpr std::array<Partial, 5> kBell{{{1, 1, 0}, {2.01, 0.45, 1.5}, {2.76, 0.35, 2.5}, {4.1, 0.2, 4}, {5.4, 0.1, 6}}};
constexpr std::array<Partial, 4> kGlass{{{1, 1, 0}, {2.32, 0.5, 1.5}, {4.25, 0.3, 3}, {6.63, 0.16, 5}}};
constexpr std::array<Partial, 3> kWood{{{1, 1, 0}, {2.61, 0.5, 1.5}, {4.47, 0.25, 3}}};

double envelope(const Layer& layer, double x, double t) {
    const double attack = layer.attack > 0 ? std::sin(0.5 * kPi * std::min(1.0, t / layer.attack)) : 1.0;
    switch (layer.envelope) {
        case Envelope::Fade: return attack * (1 - x) * (1 - x);
        case Envelope::Exp: return attack * (std::exp(-6.9 * x) - std::exp(-6.9)) / (1 - std::exp(-6.9));
        case Envelope::Swell: return std::pow(std::sin(kPi * x), 2);
    }
    return 0;
}

// One voice alone, unscaled.
Samples renderVoice(const Layer& layer, Noise& noise) {
    const int length = std::max(1, static_cast<int>(layer.seconds * kRate));
    Samples out(static_cast<size_t>(length), 0.0);
    double phase = 0;
    double low = 0, band = 0;  // filter states
    // Plucked string: a delay line of one period, smoothed on every pass;
    // an all-pass tunes the fraction of a sample the line cannot hold.
    const double period = std::max(3.0, kRate / layer.from - 0.5);
    std::vector<double> string(static_cast<size_t>(std::floor(period - 0.01)));
    const double fraction = period - static_cast<double>(string.size());
    const double tune = (1 - fraction) / (1 + fraction);
    double lastOut = 0, tuneIn = 0, tuneOut = 0;
    if (layer.wave == Wave::Pluck) {
        // Twice-smoothed noise: a warm pluck rather than a bright pick.
        double smooth = 0, smoother = 0;
        for (double& s : string) {
            smooth += 0.35 * (noise.next() - smooth);
            s = smoother += 0.35 * (smooth - smoother);
        }
    }
    size_t stringAt = 0;
    for (int i = 0; i < length; ++i) {
        const double x = static_cast<double>(i) / length;
        const double t = static_cast<double>(i) / kRate;
        const double freq = layer.from * std::pow(layer.to / layer.from, x);
        phase += freq / kRate;
        const double p = phase - std::floor(phase);
        double value = 0;
        switch (layer.wave) {
            case Wave::Sine: value = std::sin(2 * kPi * p); break;
            case Wave::Triangle: value = 1.0 - 4.0 * std::fabs(p - 0.5); break;
            case Wave::Square: value = harmonics(phase, freq, true); break;
            case Wave::Saw: value = harmonics(phase, freq, false); break;
            case Wave::Noise: {
                const double k = 1.0 - std::exp(-2 * kPi * freq / kRate);
                low += k * (noise.next() - low);
                value = low;
                break;
            }
            case Wave::Band: {
                // Two-pole state-variable band-pass.
                const double f = 2 * std::sin(kPi * std::min(freq, kRate / 6.0) / kRate);
                const double high = noise.next() - low - band / layer.q;
                band += f * high;
                low += f * band;
                value = band;
                break;
            }
            case Wave::Bell:
                for (const Partial& q : kBell)
                    value += q.amp * std::sin(2 * kPi * q.ratio * phase) * std::exp(-q.damping * x * 3);
                break;
            case Wave::Glass:
                // Each partial twice, a hair apart: the beating shimmers.
                for (const Partial& q : kGlass) {
                    const double beat = 1 + 0.5 * std::sin(2 * kPi * (2.5 + q.ratio) * t);
                    value += q.amp * std::sin(2 * kPi * q.ratio * phase) * std::exp(-q.damping * x * 3) * beat;
                }
                break;
            case Wave::Wood: {
                for (const Partial& q : kWood)
                    value += q.amp * std::sin(2 * kPi * q.ratio * phase) * std::exp(-q.damping * x * 4);
                // The strike: a couple of milliseconds of dull noise, a knock
                // rather than a tick.
                band += 0.3 * (noise.next() - band);
                value += 1.2 * band * std::exp(-t / 0.002);
                break;
            }
            case Wave::Pluck: {
                value = string[stringAt];
                const double smoothed = 0.996 * 0.5 * (value + lastOut);
                lastOut = value;
                tuneOut = tune * smoothed + tuneIn - tune * tuneOut;
                tuneIn = smoothed;
                string[stringAt] = tuneOut;
                stringAt = (stringAt + 1) % string.size();
                break;
            }
        }
        out[static_cast<size_t>(i)] = value * envelope(layer, x, t);
    }
    return out;
}

double peakOf(const Samples& samples) {
    double peak = 0;
    for (double s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

void scaleToPeak(Samples& samples, double peak) {
    const double now = peakOf(samples);
    if (now <= 0) return;
    for (double& s : samples) s *= peak / now;
}

// Adds a voice at its delay, at its gain as a peak: gains read as how loud
// each layer is, whatever its wave.
void mixLayer(const Layer& layer, Samples& out, Noise& noise, size_t offset = 0) {
    Samples voice = renderVoice(layer, noise);
    scaleToPeak(voice, layer.gain);
    const size_t start = offset + static_cast<size_t>(layer.delay * kRate);
    if (out.size() < start + voice.size()) out.resize(start + voice.size(), 0.0);
    for (size_t i = 0; i < voice.size(); ++i) out[start + i] += voice[i];
}

// A small room: four damped combs in parallel, two all-passes after them.
class Room {
public:
    explicit Room(double seconds) {
        static constexpr std::array<double, 4> kCombs{0.0297, 0.0371, 0.0411, 0.0437};
        for (size_t i = 0; i < kCombs.size(); ++i) {
            combs_[i].line.assign(static_cast<size_t>(kCombs[i] * kRate), 0.0);
            combs_[i].feedback = std::pow(10.0, -3.0 * kCombs[i] / seconds);
        }
        allPasses_[0].line.assign(static_cast<size_t>(0.005 * kRate), 0.0);
        allPasses_[1].line.assign(static_cast<size_t>(0.0017 * kRate), 0.0);
    }

    double process(double in) {
        double wet = 0;
        for (Comb& c : combs_) {
            const double out = c.line[c.at];
            c.damped += 0.3 * (out - c.damped);
            c.line[c.at] = in + c.damped * c.feedback;
            c.at = (c.at + 1) % c.line.size();
            wet += out / combs_.size();
        }
        for (AllPass& a : allPasses_) {
            const double delayed = a.line[a.at];
            a.line[a.at] = wet + 0.5 * delayed;
            wet = delayed - 0.5 * a.line[a.at];
            a.at = (a.at + 1) % a.line.size();
        }
        return wet;
    }

private:
    struct Comb {
        std::vector<double> line;
        size_t at = 0;
        double feedback = 0;
        double damped = 0;
    };
    struct AllPass {
        std::vector<double> line;
        size_t at = 0;
    };
    std::array<Comb, 4> combs_;
    std::array<AllPass, 2> allPasses_;
};

void addRoom(Samples& samples, double mix, double seconds) {
    if (mix <= 0) return;
    Room room(seconds);
    for (double& s : samples) s += mix * 3 * room.process(s);
}

// Removes what the ear does not hear but the speaker must move for.
void highPass(Samples& samples, double hz) {
    const double k = std::exp(-2 * kPi * hz / kRate);
    double lastIn = 0, lastOut = 0;
    for (double& s : samples) {
        lastOut = k * (lastOut + s - lastIn);
        lastIn = s;
        s = lastOut;
    }
}

// Cuts the tail once it has fallen 60 dB below the peak: a voice of the
// mixer stays taken for as long as its effect lasts.
void trimTail(Samples& samples) {
    const double floor = peakOf(samples) * 0.001;
    size_t end = samples.size();
    while (end > 0 && std::fabs(samples[end - 1]) < floor) --end;
    samples.resize(std::min(samples.size(), end + static_cast<size_t>(0.005 * kRate)));
}

// The last few milliseconds fade, so an effect never ends in a click.
void fadeOut(Samples& samples, double seconds) {
    const size_t n = std::min(samples.size(), static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < n; ++i) samples[samples.size() - 1 - i] *= static_cast<double>(i) / n;
}

double fromDb(double db) { return std::pow(10.0, db / 20.0); }

// ---- music ----

// One loop's notes as voices, laid on a timeline of `out`.
class Arranger {
public:
    Arranger(const Music& music, Samples& out) : m_(music), out_(out), beat_(60.0 / music.bpm) {}

    void arrange() {
        for (size_t bar = 0; bar < m_.chords.size(); ++bar) {
            const double start = bar * 4 * beat_;
            pad(m_.chords[bar], start);
            arpeggio(m_.chords[bar], start);
            bass(m_.chords[bar], start, bar);
            if (m_.lively)
                drums(start, bar);
            else
                brushes(start);
        }
        melody();
    }

private:
    void add(Wave wave, double midi, double seconds, double at, double gain, Envelope env, double attack = 0.004,
             double q = 2) {
        const double hz = midiToHz(midi);
        mixLayer({wave, hz, hz, seconds, at, gain, attack, env, q}, out_, noise_);
    }
    void addGlide(Wave wave, double fromHz, double toHz, double seconds, double at, double gain, Envelope env,
                  double q = 2) {
        mixLayer({wave, fromHz, toHz, seconds, at, gain, 0.002, env, q}, out_, noise_);
    }

    // Soft sustained chord, slightly detuned pairs.
    void pad(const std::vector<int>& chord, double start) {
        const double bar = 4 * beat_;
        for (int note : chord) {
            add(Wave::Sine, m_.root + note, bar * 1.3, start, 0.07, Envelope::Swell);
            add(Wave::Triangle, m_.root + note + 0.06, bar * 1.3, start, 0.035, Envelope::Swell);
        }
    }

    void arpeggio(const std::vector<int>& chord, double start) {
        static constexpr std::array<int, 8> kCalm{0, 1, 2, 3, 2, 1, 0, 2};
        static constexpr std::array<int, 8> kLively{0, 2, 1, 3, 2, 4, 3, 1};
        const auto& pattern = m_.lively ? kLively : kCalm;
        for (size_t step = 0; step < pattern.size(); ++step) {
            const size_t index = static_cast<size_t>(pattern[step]);
            const int note = index < chord.size() ? chord[index] : chord[index % chord.size()] + 12;
            const double gain = (step % 2 == 0 ? 0.12 : 0.09) * (m_.lively ? 1.0 : 0.9);
            add(Wave::Pluck, m_.root + 12 + note, beat_ * 1.5, start + step * beat_ / 2, gain, Envelope::Exp, 0.008);
        }
    }

    void bass(const std::vector<int>& chord, double start, size_t bar) {
        const double root = m_.root - 24 + chord[0] + (chord[0] < -4 ? 12 : 0);
        if (!m_.lively) {
            add(Wave::Sine, root, beat_ * 1.9, start, 0.26, Envelope::Fade, 0.02);
            add(Wave::Sine, root + 7, beat_ * 1.9, start + 2 * beat_, 0.2, Envelope::Fade, 0.02);
            return;
        }
        static constexpr std::array<int, 8> kWalk{0, -1, 0, 7, 0, 12, 7, -1};
        for (size_t step = 0; step < kWalk.size(); ++step) {
            if (kWalk[step] < 0) continue;
            const double at = start + step * beat_ / 2;
            add(Wave::Triangle, root + kWalk[step], beat_ * 0.5, at, 0.2, Envelope::Exp, 0.005);
            add(Wave::Sine, root + kWalk[step], beat_ * 0.6, at, 0.14, Envelope::Exp, 0.005);
        }
        (void)bar;
    }

    void drums(double start, size_t bar) {
        for (int b = 0; b < 4; ++b) {
            const double at = start + b * beat_;
            if (b % 2 == 0) addGlide(Wave::Sine, 150, 48, 0.3, at, 0.32, Envelope::Exp);
            if (b % 2 == 1) {
                addGlide(Wave::Band, 1900, 1500, 0.16, at, 0.13, Envelope::Exp, 0.9);
                addGlide(Wave::Triangle, 230, 180, 0.07, at, 0.07, Envelope::Exp);
            }
            addGlide(Wave::Band, 9000, 8000, 0.035, at, 0.04, Envelope::Exp, 1.5);
            addGlide(Wave::Band, 9000, 8000, 0.05, at + beat_ / 2, 0.06, Envelope::Exp, 1.5);
        }
        // A pick-up kick into every other bar.
        if (bar % 2 == 1) addGlide(Wave::Sine, 150, 48, 0.25, start + 3.5 * beat_, 0.2, Envelope::Exp);
    }

    void brushes(double start) {
        for (int b = 0; b < 4; ++b)
            addGlide(Wave::Band, 7000, 6000, 0.07, start + b * beat_ + beat_ / 2, 0.025, Envelope::Exp, 1);
    }

    // The tune: a note starts on a number and rings over the holds after it.
    void melody() {
        if (m_.melody.empty()) return;
        const size_t steps = m_.chords.size() * 8;
        const double eighth = beat_ / 2;
        for (size_t i = 0; i < steps; ++i) {
            const int note = m_.melody[i % m_.melody.size()];
            if (note == Music::kHold || note == Music::kRest) continue;
            size_t held = 1;
            while (i + held < steps && m_.melody[(i + held) % m_.melody.size()] == Music::kHold) ++held;
            const double at = i * eighth;
            const double seconds = held * eighth + 0.5;
            const double midi = m_.root + 12 + note;
            if (m_.lively) {
                add(Wave::Bell, midi, seconds, at, 0.2, Envelope::Exp, 0.003);
                add(Wave::Pluck, midi + 12, seconds * 0.6, at, 0.06, Envelope::Exp);
            } else {
                add(Wave::Glass, midi, seconds + 0.4, at, 0.17, Envelope::Exp, 0.006);
                add(Wave::Sine, midi, seconds, at, 0.06, Envelope::Fade, 0.03);
            }
        }
    }

    const Music& m_;
    Samples& out_;
    double beat_;
    Noise noise_{0x5eed1u};
};

}  // namespace

Samples renderEffect(const Recipe& recipe) {
    Samples out;
    Noise noise(0x1234567u);
    for (const Layer& layer : recipe.layers) mixLayer(layer, out, noise);
    out.resize(out.size() + static_cast<size_t>(recipe.roomMix > 0 ? recipe.roomSeconds * kRate : 0), 0.0);
    addRoom(out, recipe.roomMix, recipe.roomSeconds);
    highPass(out, 25);
    trimTail(out);
    fadeOut(out, recipe.roomMix > 0 ? std::min(0.15, out.size() / 4.0 / kRate) : 0.005);
    scaleToPeak(out, fromDb(recipe.peakDb));
    return out;
}

Samples renderMusic(const Recipe& recipe) {
    const Music& music = *recipe.music;
    const size_t loop = static_cast<size_t>(std::lround(4 * 60.0 / music.bpm * music.chords.size() * kRate));
    Samples notes;
    Arranger(music, notes).arrange();
    // Tails past the end ring on over the start, as they do when it loops.
    Samples dry(loop, 0.0);
    for (size_t i = 0; i < notes.size(); ++i) dry[i % loop] += notes[i];
    // Filters and the room run over three turns of the loop; the last turn
    // has heard the one before it, so its start continues its end.
    Samples turns;
    for (int t = 0; t < 3; ++t) turns.insert(turns.end(), dry.begin(), dry.end());
    addRoom(turns, recipe.roomMix, recipe.roomSeconds);
    highPass(turns, 25);
    Samples out(turns.end() - static_cast<std::ptrdiff_t>(loop), turns.end());
    scaleToPeak(out, fromDb(recipe.peakDb));
    return out;
}

}  // namespace soundgen
