// Synthesises the game's sound effects and music loops from recipe files
// (assets/sound/*.txt, format in docs/assets.md) into 16-bit mono WAV files.
// The music keeps its ".mp3" name; the mixer detects WAV by content.
//   plimbo_soundgen <out dir> <recipes.txt>...
//
// Output is deterministic (fixed noise seed), so a rebuild gives the same bytes.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

enum class Wave { Sine, Triangle, Square, Saw, Noise, Bell };

// One voice of an effect: a tone (or filtered noise) gliding from one
// frequency to another, with a short attack and a plucked decay.
struct Layer {
    Wave wave = Wave::Sine;
    double from = 440;
    double to = 440;
    double seconds = 0.1;
    double delay = 0;
    double gain = 1;
    double attack = 0.004;
};

struct Recipe {
    std::string name;
    std::vector<Layer> layers;
    // Music loops: chords (semitones over the root), one per bar.
    bool music = false;
    double bpm = 100;
    int root = 60;
    std::vector<std::vector<int>> chords;
};

using Samples = std::vector<double>;

// Same noise on every run: the build must be reproducible.
class Noise {
public:
    double next() {
        state_ = state_ * 1664525u + 1013904223u;
        return (static_cast<double>(state_ >> 8) / 8388608.0) - 1.0;
    }

private:
    uint32_t state_ = 0x1234567u;
};

std::optional<Wave> parseWave(const std::string& word) {
    if (word == "sine") return Wave::Sine;
    if (word == "triangle") return Wave::Triangle;
    if (word == "square") return Wave::Square;
    if (word == "saw") return Wave::Saw;
    if (word == "noise") return Wave::Noise;
    if (word == "bell") return Wave::Bell;
    return std::nullopt;
}

double waveValue(Wave wave, double phase) {
    const double p = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine: return std::sin(2 * kPi * p);
        case Wave::Triangle: return 1.0 - 4.0 * std::fabs(p - 0.5);
        // Softened edges: hard square and saw waves sound harsh at this rate.
        case Wave::Square: return std::tanh(4.0 * std::sin(2 * kPi * p)) * 0.6;
        case Wave::Saw: return (2.0 * p - 1.0) * 0.6;
        case Wave::Bell: return std::sin(2 * kPi * p) + 0.35 * std::sin(2 * kPi * p * 2.76);
        case Wave::Noise: return 0;
    }
    return 0;
}

double midiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// Adds one layer into out, growing it as needed.
void renderLayer(const Layer& layer, Samples& out, Noise& noise) {
    const int start = static_cast<int>(layer.delay * kRate);
    const int length = std::max(1, static_cast<int>(layer.seconds * kRate));
    if (out.size() < static_cast<size_t>(start + length)) out.resize(start + length, 0.0);
    double phase = 0;
    double lowpass = 0;
    for (int i = 0; i < length; ++i) {
        const double x = static_cast<double>(i) / length;
        const double freq = layer.from * std::pow(layer.to / layer.from, x);
        const double t = static_cast<double>(i) / kRate;
        const double attack = layer.attack > 0 ? std::min(1.0, t / layer.attack) : 1.0;
        const double decay = (1.0 - x) * (1.0 - x);
        double value;
        if (layer.wave == Wave::Noise) {
            // One-pole low-pass; the "frequency" is its cut-off.
            const double k = 1.0 - std::exp(-2 * kPi * freq / kRate);
            lowpass += k * (noise.next() - lowpass);
            value = lowpass * 1.5;
        } else {
            phase += freq / kRate;
            value = waveValue(layer.wave, phase);
        }
        out[start + i] += value * attack * decay * layer.gain;
    }
}

void normalise(Samples& samples, double peak) {
    double max = 0;
    for (double s : samples) max = std::max(max, std::fabs(s));
    if (max <= 0) return;
    for (double& s : samples) s *= peak / max;
}

// Fades the last few milliseconds so an effect never ends in a click.
void fadeOut(Samples& samples) {
    const size_t n = std::min<size_t>(samples.size(), kRate / 200);
    for (size_t i = 0; i < n; ++i) samples[samples.size() - 1 - i] *= static_cast<double>(i) / n;
}

Samples renderEffect(const Recipe& recipe) {
    Samples out;
    Noise noise;
    for (const Layer& layer : recipe.layers) renderLayer(layer, out, noise);
    normalise(out, 0.8);
    fadeOut(out);
    return out;
}

// A gentle loop: a soft pad holds each chord for a bar, a plucked arpeggio
// walks its notes in eighths, a round bass marks beats one and three. Tails
// that run past the end are folded back onto the start so the loop is seamless.
Samples renderMusic(const Recipe& recipe) {
    const double beat = 60.0 / recipe.bpm;
    const double bar = 4 * beat;
    const size_t loopLength = static_cast<size_t>(bar * recipe.chords.size() * kRate);
    Samples out;
    Noise noise;
    for (size_t c = 0; c < recipe.chords.size(); ++c) {
        const std::vector<int>& chord = recipe.chords[c];
        const double barStart = c * bar;
        for (int note : chord) {
            renderLayer({Wave::Triangle, midiToHz(recipe.root + note), midiToHz(recipe.root + note), bar * 1.4,
                         barStart, 0.10, bar * 0.35},
                        out, noise);
        }
        static constexpr int kArpeggio[8] = {0, 1, 2, 3, 2, 1, 0, 2};
        for (int step = 0; step < 8; ++step) {
            const size_t index = static_cast<size_t>(kArpeggio[step]);
            const int note = index < chord.size() ? chord[index] : chord[0] + 12;
            const double hz = midiToHz(recipe.root + 12 + note);
            renderLayer({Wave::Bell, hz, hz, beat * 0.9, barStart + step * beat / 2, 0.16, 0.005}, out, noise);
        }
        const double bass = midiToHz(recipe.root - 12 + chord[0]);
        renderLayer({Wave::Sine, bass, bass, beat * 1.6, barStart, 0.30, 0.01}, out, noise);
        renderLayer({Wave::Sine, bass, bass, beat * 1.6, barStart + 2 * beat, 0.24, 0.01}, out, noise);
        // A soft brushed hat on the off-beats keeps it moving.
        for (int step = 0; step < 4; ++step)
            renderLayer({Wave::Noise, 7000, 5000, 0.05, barStart + step * beat + beat / 2, 0.05, 0.002}, out, noise);
    }
    for (size_t i = loopLength; i < out.size(); ++i) out[i - loopLength] += out[i];
    out.resize(loopLength);
    normalise(out, 0.6);
    return out;
}

void putU32(std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
void putU16(std::string& s, uint16_t v) {
    for (int i = 0; i < 2; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

bool writeWav(const std::string& path, const Samples& samples) {
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::string bytes = "RIFF";
    putU32(bytes, 36 + dataBytes);
    bytes += "WAVEfmt ";
    putU32(bytes, 16);
    putU16(bytes, 1);  // PCM
    putU16(bytes, 1);  // mono
    putU32(bytes, kRate);
    putU32(bytes, kRate * 2);
    putU16(bytes, 2);
    putU16(bytes, 16);
    bytes += "data";
    putU32(bytes, dataBytes);
    for (double s : samples) {
        const long v = std::lround(std::clamp(s, -1.0, 1.0) * 32767.0);
        putU16(bytes, static_cast<uint16_t>(static_cast<int16_t>(v)));
    }
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

bool parseNumber(const std::string& word, double& out) {
    char* end = nullptr;
    out = std::strtod(word.c_str(), &end);
    return end != word.c_str() && *end == '\0' && std::isfinite(out);
}

// "<wave> <from>[><to>] <seconds> [at <delay>] [gain <g>] [attack <s>]"
std::optional<Layer> parseLayer(const std::vector<std::string>& words, std::string& error) {
    Layer layer;
    if (words.size() < 3) {
        error = "a layer needs a wave, a frequency and a length";
        return std::nullopt;
    }
    auto wave = parseWave(words[0]);
    if (!wave) {
        error = "unknown wave \"" + words[0] + "\"";
        return std::nullopt;
    }
    layer.wave = *wave;
    const std::string& freq = words[1];
    const size_t arrow = freq.find('>');
    if (!parseNumber(freq.substr(0, arrow), layer.from) ||
        !parseNumber(arrow == std::string::npos ? freq : freq.substr(arrow + 1), layer.to) || layer.from <= 0 ||
        layer.to <= 0) {
        error = "bad frequency \"" + freq + "\"";
        return std::nullopt;
    }
    if (!parseNumber(words[2], layer.seconds) || layer.seconds <= 0 || layer.seconds > 10) {
        error = "bad length \"" + words[2] + "\"";
        return std::nullopt;
    }
    for (size_t i = 3; i < words.size(); i += 2) {
        double value = 0;
        if (i + 1 >= words.size() || !parseNumber(words[i + 1], value) || value < 0) {
            error = "option \"" + words[i] + "\" needs a number";
            return std::nullopt;
        }
        if (words[i] == "at")
            layer.delay = value;
        else if (words[i] == "gain")
            layer.gain = value;
        else if (words[i] == "attack")
            layer.attack = value;
        else {
            error = "unknown option \"" + words[i] + "\"";
            return std::nullopt;
        }
    }
    return layer;
}

std::vector<std::string> splitWords(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// "<name> bpm <n> root <midi> chords <a,b,c> <a,b,c> ..."
bool parseMusic(const std::vector<std::string>& words, Recipe& recipe, std::string& error) {
    recipe.music = true;
    double value = 0;
    if (words.size() < 7 || words[1] != "bpm" || !parseNumber(words[2], recipe.bpm) || recipe.bpm < 30 ||
        words[3] != "root" || !parseNumber(words[4], value) || words[5] != "chords") {
        error = "music needs \"bpm <n> root <midi note> chords <chord>...\"";
        return false;
    }
    recipe.root = static_cast<int>(value);
    for (size_t i = 6; i < words.size(); ++i) {
        std::vector<int> chord;
        std::istringstream in(words[i]);
        for (std::string note; std::getline(in, note, ',');) {
            if (!parseNumber(note, value)) {
                error = "bad chord \"" + words[i] + "\"";
                return false;
            }
            chord.push_back(static_cast<int>(value));
        }
        recipe.chords.push_back(chord);
    }
    return true;
}

// A recipe line: "<name> <layer> | <layer> ..." or a music line.
std::optional<Recipe> parseLine(const std::string& line, std::string& error) {
    Recipe recipe;
    std::vector<std::string> words = splitWords(line);
    recipe.name = words.at(0);
    if (words.size() > 1 && words[1] == "bpm") {
        if (!parseMusic(words, recipe, error)) return std::nullopt;
        return recipe;
    }
    std::vector<std::string> current;
    auto flush = [&]() {
        auto layer = parseLayer(current, error);
        current.clear();
        if (!layer) return false;
        recipe.layers.push_back(*layer);
        return true;
    };
    for (size_t i = 1; i < words.size(); ++i) {
        if (words[i] == "|") {
            if (!flush()) return std::nullopt;
        } else {
            current.push_back(words[i]);
        }
    }
    if (!flush()) return std::nullopt;
    return recipe;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <out dir> <recipes.txt>...\n", argv[0]);
        return 2;
    }
    const std::string outDir = argv[1];
    int failures = 0;
    for (int f = 2; f < argc; ++f) {
        std::ifstream in(argv[f]);
        if (!in) {
            std::fprintf(stderr, "%s: cannot open\n", argv[f]);
            return 1;
        }
        int lineNumber = 0;
        for (std::string line; std::getline(in, line);) {
            ++lineNumber;
            if (line.empty() || !std::isalpha(static_cast<unsigned char>(line[0]))) continue;
            std::string error;
            auto recipe = parseLine(line, error);
            if (!recipe) {
                std::fprintf(stderr, "%s:%d: %s\n", argv[f], lineNumber, error.c_str());
                ++failures;
                continue;
            }
            const Samples samples = recipe->music ? renderMusic(*recipe) : renderEffect(*recipe);
            const std::string path = outDir + "/" + recipe->name;
            if (!writeWav(path, samples)) {
                std::fprintf(stderr, "%s: cannot write\n", path.c_str());
                ++failures;
            }
        }
    }
    return failures == 0 ? 0 : 1;
}
