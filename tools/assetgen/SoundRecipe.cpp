/*
 * Turns one recipe line into plain data for the synthesiser, or into nothing plus a reason in
 * error. The public parser splits the line at whitespace, takes the first word as the name, and
 * lets the second decide the path: "bpm" leads to the music grammar, anything else to an effect
 * made of segments between "|" words. Both paths share the room and peak parser, which writes
 * straight into the recipe. That parser uses an empty error to say "not mine", so error must be
 * empty when a line is handed in. Ranges are checked here because the synthesiser divides by
 * several of these values without testing them.
 */
#include "tools/assetgen/SoundRecipe.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace soundgen {

namespace {

// Names match exactly, case included. A new wave needs an entry here as well as a case in the
// synthesiser's switch.
std::optional<Wave> parseWave(const std::string& word) {
    static const std::pair<const char*, Wave> kWaves[] = {
        {"sine", Wave::Sine},   {"triangle", Wave::Triangle}, {"square", Wave::Square}, {"saw", Wave::Saw},
        {"noise", Wave::Noise}, {"band", Wave::Band},         {"bell", Wave::Bell},     {"glass", Wave::Glass},
        {"wood", Wave::Wood},   {"pluck", Wave::Pluck},
    };
    for (const auto& [name, wave] : kWaves) {
        if (word == name) return wave;
    }
    return std::nullopt;
}

std::optional<Envelope> parseEnvelope(const std::string& word) {
    if (word == "fade") return Envelope::Fade;
    if (word == "exp") return Envelope::Exp;
    if (word == "swell") return Envelope::Swell;
    return std::nullopt;
}

// The whole word must be a number: "12x" stops strtod at the x and fails, an empty word moves end
// nowhere, and "inf", "nan" or an overflow fail the finite test. out is overwritten even on
// failure, so use it only after true.
bool parseNumber(const std::string& word, double& out) {
    char* end = nullptr;
    out = std::strtod(word.c_str(), &end);
    return end != word.c_str() && *end == '\0' && std::isfinite(out);
}

// Runs of blanks and tabs count as one gap, and a carriage return at the line end vanishes with
// them. A line of whitespace gives no words.
std::vector<std::string> splitWords(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// "<wave> <from>[><to>] <seconds> [at <delay>] [gain <g>] [attack <s>] [env <shape>] [q <n>]"
std::optional<Layer> parseLayer(const std::vector<std::string>& words, std::string& error) {
    Layer layer;
    if (words.size() < 3) {
        error = "a layer needs a wave, a frequency and a length";
        return std::nullopt;
    }
    const auto wave = parseWave(words[0]);
    if (!wave) {
        error = "unknown wave \"" + words[0] + "\"";
        return std::nullopt;
    }
    layer.wave = *wave;
    const std::string& freq = words[1];
    const size_t arrow = freq.find('>');
    // Without an arrow both ends read the same word, so "440" is a steady tone, while "880>440"
    // gives from 880 and to 440. "440>" leaves an empty second half and fails. Both must be above
    // 0 because the glide is computed from the ratio to / from.
    if (!parseNumber(freq.substr(0, arrow), layer.from) ||
        !parseNumber(arrow == std::string::npos ? freq : freq.substr(arrow + 1), layer.to) || layer.from <= 0 ||
        layer.to <= 0 || layer.from > 20000 || layer.to > 20000) {
        error = "bad frequency \"" + freq + "\"";
        return std::nullopt;
    }
    if (!parseNumber(words[2], layer.seconds) || layer.seconds <= 0 || layer.seconds > 10) {
        error = "bad length \"" + words[2] + "\"";
        return std::nullopt;
    }
    // Options come in name and value pairs in any order; a repeated one overwrites the earlier
    // value.
    for (size_t i = 3; i < words.size(); i += 2) {
        if (i + 1 >= words.size()) {
            error = "option \"" + words[i] + "\" needs a value";
            return std::nullopt;
        }
        // Handled before the number check below, since its value is a word.
        if (words[i] == "env") {
            const auto envelope = parseEnvelope(words[i + 1]);
            if (!envelope) {
                error = "unknown envelope \"" + words[i + 1] + "\"";
                return std::nullopt;
            }
            layer.envelope = *envelope;
            continue;
        }
        double value = 0;
        if (!parseNumber(words[i + 1], value) || value < 0) {
            error = "option \"" + words[i] + "\" needs a number";
            return std::nullopt;
        }
        if (words[i] == "at") {
            layer.delay = value;
        } else if (words[i] == "gain") {
            layer.gain = value;
        } else if (words[i] == "attack") {
            layer.attack = value;
        } else if (words[i] == "q") {
            // The band-pass divides by q, so 0, which the other options accept, is refused here.
            if (value <= 0) {
                error = "q needs a number above 0";
                return std::nullopt;
            }
            layer.q = value;
        } else {
            error = "unknown option \"" + words[i] + "\"";
            return std::nullopt;
        }
    }
    return layer;
}

// "room <mix> <seconds>" or "peak <dB>"; false when the words are neither.
bool parseOption(const std::vector<std::string>& words, size_t at, Recipe& recipe, size_t& used, std::string& error) {
    // Three outcomes: true with used set to the words consumed; false with error filled for a
    // known option with bad values; false with error untouched for a word that belongs to someone
    // else. Callers tell the last two apart by error alone. The length test comes first in each
    // condition so that a short line is never read past its end.
    if (words[at] == "room") {
        if (at + 2 >= words.size() || !parseNumber(words[at + 1], recipe.roomMix) ||
            !parseNumber(words[at + 2], recipe.roomSeconds) || recipe.roomMix < 0 || recipe.roomMix > 1 ||
            recipe.roomSeconds <= 0 || recipe.roomSeconds > 5) {
            error = "room needs a mix 0..1 and a decay of up to 5 s";
            return false;
        }
        used = 3;
        return true;
    }
    if (words[at] == "peak") {
        if (at + 1 >= words.size() || !parseNumber(words[at + 1], recipe.peakDb) || recipe.peakDb > -0.5 ||
            recipe.peakDb < -30) {
            error = "peak needs a level in dB from -30 to -0.5";
            return false;
        }
        used = 2;
        return true;
    }
    return false;
}

// "0,4,7" becomes three notes; a fraction is cut toward zero, and an empty note, as in "0,,7",
// fails. At least one note is required because the bass reads the first and the arpeggio wraps by
// the chord's size.
bool parseChord(const std::string& word, std::vector<int>& chord) {
    std::istringstream in(word);
    for (std::string note; std::getline(in, note, ',');) {
        double value = 0;
        if (!parseNumber(note, value)) return false;
        chord.push_back(static_cast<int>(value));
    }
    return !chord.empty();
}

// "<name> bpm <n> root <midi> [lively] [room <mix> <s>] [peak <dB>] chords <a,b,c>... melody <step>..."
std::optional<Recipe> parseMusic(const std::vector<std::string>& words, Recipe recipe, std::string& error) {
    Music music;
    double value = 0;
    // Seven words is the shortest loop, such as "tune bpm 100 root 60 chords 0,4,7"; testing the
    // count first makes the fixed positions below it readable.
    if (words.size() < 7 || words[1] != "bpm" || !parseNumber(words[2], music.bpm) || music.bpm < 30 ||
        music.bpm > 240 || words[3] != "root" || !parseNumber(words[4], value)) {
        error = "music needs \"bpm <n> root <midi note> chords <chord>...\"";
        return std::nullopt;
    }
    music.root = static_cast<int>(value);
    size_t i = 5;
    // Each pass advances by the words it consumed: "room 0.2 1" at 5 sets used to 3 and lands on
    // 8. "lively" keeps the default of 1.
    for (size_t used = 0; i < words.size() && words[i] != "chords"; i += used) {
        used = 1;
        if (words[i] == "lively") {
            music.lively = true;
        } else if (!parseOption(words, i, recipe, used, error)) {
            if (error.empty()) error = "unknown word \"" + words[i] + "\"";
            return std::nullopt;
        }
    }
    // The increment steps over "chords" itself. If that word was absent, i is already past the
    // end, no chord is read, and the check after the melody reports it.
    for (++i; i < words.size() && words[i] != "melody"; ++i) {
        std::vector<int> chord;
        if (!parseChord(words[i], chord)) {
            error = "bad chord \"" + words[i] + "\"";
            return std::nullopt;
        }
        music.chords.push_back(chord);
    }
    // The melody is optional, and its length need not match the bars, as the synthesiser repeats
    // it over the loop.
    for (++i; i < words.size(); ++i) {
        if (words[i] == ".") {
            music.melody.push_back(Music::kHold);
        } else if (words[i] == "-") {
            music.melody.push_back(Music::kRest);
        } else if (parseNumber(words[i], value)) {
            music.melody.push_back(static_cast<int>(value));
        } else {
            error = "bad melody step \"" + words[i] + "\"";
            return std::nullopt;
        }
    }
    if (music.chords.empty()) {
        error = "music needs at least one chord";
        return std::nullopt;
    }
    // recipe is this function's own copy, carrying the name and any room or peak; setting music is
    // what makes the caller render a loop instead of layers.
    recipe.music = music;
    return recipe;
}

}  // namespace

std::optional<Recipe> parseRecipeLine(const std::string& line, std::string& error) {
    Recipe recipe;
    const std::vector<std::string> words = splitWords(line);
    if (words.empty()) {
        error = "empty recipe";
        return std::nullopt;
    }
    recipe.name = words[0];
    if (words.size() > 1 && words[1] == "bpm") return parseMusic(words, recipe, error);

    // Segments between "|": a layer, or an option of the whole effect.
    std::vector<std::string> segment;
    // Ends a segment. For "pop sine 880>440 0.1 | room 0.2 1" the first call adds a layer and the
    // second sets the room with used 3 of 3 words. Options apply to the whole effect wherever they
    // stand.
    auto flush = [&]() {
        if (segment.empty()) {
            error = "empty layer";
            return false;
        }
        size_t used = 0;
        if (parseOption(segment, 0, recipe, used, error)) {
            // An option must fill its segment, so "peak -6 sine" is an error rather than a
            // silently dropped tail.
            if (used == segment.size()) {
                segment.clear();
                return true;
            }
            error = "unexpected words after \"" + segment[0] + "\"";
            return false;
        }
        // A malformed room or peak stops here; otherwise parseLayer would replace its message with
        // one about an unknown wave.
        if (!error.empty()) return false;
        auto layer = parseLayer(segment, error);
        segment.clear();
        if (!layer) return false;
        recipe.layers.push_back(*layer);
        return true;
    };
    for (size_t i = 1; i < words.size(); ++i) {
        // The bar separates only as a word of its own; "0.1|noise" stays one word and fails as a
        // length.
        if (words[i] != "|") {
            segment.push_back(words[i]);
        } else if (!flush()) {
            return std::nullopt;
        }
    }
    // The last segment has no bar after it, so it is flushed here. This also rejects a trailing
    // bar or a line holding only a name.
    if (!flush()) return std::nullopt;
    // Reached when each segment was an option, as in "pop peak -6".
    if (recipe.layers.empty()) {
        error = "an effect needs a layer";
        return std::nullopt;
    }
    return recipe;
}

}  // namespace soundgen
