// Synthesises the game's sound effects and music loops from recipe files
// (assets/sound/*.txt, format in docs/assets.md) into 16-bit mono WAV files
// at 44.1 kHz. The music keeps its ".mp3" name; the mixer detects WAV by
// content, and WAV keeps the loop sample-exact (an MP3 encoder pads the
// ends, which clicks at every turn of the loop).
//   plimbo_soundgen <out dir> <recipes.txt>...
//
// Output is deterministic (fixed noise seeds), so a rebuild gives the same bytes.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

#include "tools/assetgen/SoundRecipe.h"
#include "tools/assetgen/SoundSynth.h"

namespace {

using soundgen::kRate;
using soundgen::Samples;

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
            const auto recipe = soundgen::parseRecipeLine(line, error);
            if (!recipe) {
                std::fprintf(stderr, "%s:%d: %s\n", argv[f], lineNumber, error.c_str());
                ++failures;
                continue;
            }
            const Samples samples = recipe->music ? soundgen::renderMusic(*recipe) : soundgen::renderEffect(*recipe);
            const std::string path = outDir + "/" + recipe->name;
            if (!writeWav(path, samples)) {
                std::fprintf(stderr, "%s: cannot write\n", path.c_str());
                ++failures;
            }
        }
    }
    return failures == 0 ? 0 : 1;
}
