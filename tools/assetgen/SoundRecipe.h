#pragma once
// The sound recipe files (assets/sound/*.txt, format in docs/assets.md):
// one effect or one music loop per line, read into plain data for the
// synthesiser.
#include <optional>
#include <string>
#include <vector>

namespace soundgen {

enum class Wave {
    Sine,
    Triangle,
    Square,
    Saw,
    Noise,  // low-passed white noise; the frequency is the cut-off
    Band,   // band-passed white noise; the frequency is the centre
    Bell,   // warm bell: near-harmonic partials, the high ones fading first
    Glass,  // glassy chime: bright inharmonic partials with a shimmer
    Wood,   // wooden knock: a few damped modes over a short click
    Pluck,  // plucked string
};

// How a layer's loudness runs over its length (after the attack).
enum class Envelope {
    Fade,   // (1 - x)^2: quick but smooth
    Exp,    // exponential, 60 dB down at the end: percussive
    Swell,  // rises and falls: pads and whooshes
};

// One voice of an effect: a tone (or filtered noise) gliding from one
// frequency to another.
struct Layer {
    Wave wave = Wave::Sine;
    double from = 440;
    double to = 440;
    double seconds = 0.1;
    double delay = 0;
    double gain = 1;
    double attack = 0.004;
    Envelope envelope = Envelope::Fade;
    double q = 2;  // Band: width of the band (higher is narrower)
};

// A music loop: one chord per 4/4 bar and a melody in eighths.
struct Music {
    double bpm = 100;
    int root = 60;                         // MIDI note
    bool lively = false;                   // drums and a busier bass
    std::vector<std::vector<int>> chords;  // semitones over the root
    // Semitones over the root per eighth; kHold carries the note on, kRest is silence.
    std::vector<int> melody;
    static constexpr int kHold = 1000;
    static constexpr int kRest = 1001;
};

struct Recipe {
    std::string name;  // the output file
    std::vector<Layer> layers;
    double roomMix = 0;      // share of reverb (0: dry)
    double roomSeconds = 0;  // its decay time
    double peakDb = -3;      // the peak the sound is scaled to
    std::optional<Music> music;
};

// A recipe line, or nothing with the reason in error.
std::optional<Recipe> parseRecipeLine(const std::string& line, std::string& error);

}  // namespace soundgen
