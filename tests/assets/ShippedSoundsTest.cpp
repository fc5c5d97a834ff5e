// What the generated sounds sound like, measured: every effect of the sound
// table is there, decodes, lasts as long as an effect of its kind should,
// is heard, never clips and starts and ends without a click; no two effects
// are the same sound; the two music loops run on from end to start without
// a seam, and the level's loop is the livelier one.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/services/SoundManager.h"

namespace {

namespace fs = std::filesystem;

// Mono samples in -1..1 from a 16-bit PCM WAV file; empty when it is not one.
struct Pcm {
    std::vector<double> samples;
    uint32_t rate = 0;
    double seconds() const { return rate ? static_cast<double>(samples.size()) / rate : 0; }
};

uint32_t le(const std::vector<uint8_t>& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + static_cast<size_t>(i)];
    return v;
}

Pcm readPcm(const std::string& name) {
    std::ifstream in(fs::path(PLIMBO_RES_DIR) / name, std::ios::binary);
    const std::vector<uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Pcm pcm;
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(&b[8], "WAVE", 4) != 0) return pcm;
    uint32_t channels = 0, bits = 0, rate = 0;
    for (size_t at = 12; at + 8 <= b.size();) {
        const uint32_t size = le(b, at + 4, 4);
        if (at + 8 + size > b.size()) return pcm;
        if (std::memcmp(&b[at], "fmt ", 4) == 0 && size >= 16 && le(b, at + 8, 2) == 1) {
            channels = le(b, at + 10, 2);
            rate = le(b, at + 12, 4);
            bits = le(b, at + 22, 2);
        } else if (std::memcmp(&b[at], "data", 4) == 0 && bits == 16 && channels > 0) {
            for (size_t i = at + 8; i + 2 * channels <= at + 8 + size; i += 2 * channels)
                pcm.samples.push_back(static_cast<int16_t>(le(b, i, 2)) / 32768.0);
            pcm.rate = rate;
        }
        at += 8 + size + (size & 1);
    }
    return pcm;
}

double peakOf(const std::vector<double>& s) {
    double peak = 0;
    for (double v : s) peak = std::max(peak, std::fabs(v));
    return peak;
}

double rmsOf(const std::vector<double>& s, size_t from, size_t to) {
    double sum = 0;
    for (size_t i = from; i < to; ++i) sum += s[i] * s[i];
    return to > from ? std::sqrt(sum / static_cast<double>(to - from)) : 0;
}

double dbfs(double amplitude) { return 20 * std::log10(std::max(amplitude, 1e-9)); }

void fft(std::vector<std::complex<double>>& a) {
    const size_t n = a.size();
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> w = std::polar(1.0, -2 * 3.14159265358979323846 / static_cast<double>(len));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> wk = 1;
            for (size_t k = 0; k < len / 2; ++k, wk *= w) {
                const auto u = a[i + k], v = a[i + k + len / 2] * wk;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
            }
        }
    }
}

// How an effect's energy spreads over 20 bands of a third of an octave and
// more, from 60 Hz up, as shares that sum to 1.
constexpr size_t kBands = 20;
std::array<double, kBands> spectrumShape(const Pcm& pcm) {
    constexpr size_t kFrame = 2048;
    std::array<double, kBands> bands{};
    for (size_t start = 0; start < pcm.samples.size(); start += kFrame / 2) {
        std::vector<std::complex<double>> frame(kFrame);
        for (size_t i = 0; i < kFrame && start + i < pcm.samples.size(); ++i) {
            const double window = 0.5 - 0.5 * std::cos(2 * 3.14159265358979323846 * i / kFrame);
            frame[i] = pcm.samples[start + i] * window;
        }
        fft(frame);
        for (size_t k = 1; k < kFrame / 2; ++k) {
            const double hz = static_cast<double>(k) * pcm.rate / kFrame;
            const double band = std::log2(std::max(hz, 60.0) / 60.0) * 2;  // half-octave steps
            bands[std::min(kBands - 1, static_cast<size_t>(band))] += std::norm(frame[k]);
        }
    }
    double total = 0;
    for (double b : bands) total += b;
    for (double& b : bands) b /= total > 0 ? total : 1;
    return bands;
}

struct Heard {
    std::string name;
    Pcm pcm;
    std::array<double, kBands> shape;
};

// Apart in spectrum (share of energy moved between bands) or in length.
double difference(const Heard& a, const Heard& b) {
    double moved = 0;
    for (size_t i = 0; i < kBands; ++i) moved += std::fabs(a.shape[i] - b.shape[i]);
    const double lengths = std::fabs(std::log2(a.pcm.seconds() / b.pcm.seconds()));
    return moved / 2 + lengths / 2;
}

std::vector<Heard> allEffects() {
    std::vector<Heard> effects;
    for (int e = 0; e < SoundManager::kEffectCount; ++e) {
        Heard h{SoundManager::getEffectFileName(e), readPcm(SoundManager::getEffectFileName(e)), {}};
        h.shape = spectrumShape(h.pcm);
        effects.push_back(std::move(h));
    }
    return effects;
}

TEST(ShippedSounds, EveryEffectIsHeardCleanly) {
    for (const Heard& e : allEffects()) {
        SCOPED_TRACE(e.name);
        const std::vector<double>& s = e.pcm.samples;
        ASSERT_FALSE(s.empty()) << "missing or not 16-bit PCM WAV";
        EXPECT_GE(e.pcm.seconds(), 0.04);
        EXPECT_LE(e.pcm.seconds(), 3.0);
        EXPECT_LT(dbfs(peakOf(s)), -0.5) << "clips or nearly";
        EXPECT_GT(dbfs(peakOf(s)), -12.0) << "far too quiet beside the others";
        EXPECT_GT(dbfs(rmsOf(s, 0, s.size())), -35.0) << "next to silent";
        // An effect starts from silence and fades out: no click either end.
        EXPECT_LT(std::fabs(s.front()), 0.01);
        EXPECT_LT(std::fabs(s.back()), 0.01);
        double mean = 0;
        for (double v : s) mean += v / static_cast<double>(s.size());
        EXPECT_LT(std::fabs(mean), 0.01) << "a DC offset";
    }
}

// Two effects that sound alike would tell the player nothing: every pair
// differs in its spectrum or its length.
TEST(ShippedSounds, NoTwoEffectsSoundAlike) {
    const std::vector<Heard> effects = allEffects();
    for (size_t i = 0; i < effects.size(); ++i) {
        for (size_t j = i + 1; j < effects.size(); ++j) {
            EXPECT_GT(difference(effects[i], effects[j]), 0.2) << effects[i].name << " and " << effects[j].name;
        }
    }
}

// How far a sample strays from the line through the two before it, at the
// loop's turn (end then start) and as the loop's 99th percentile: a click
// strays far more than the music around it does.
double strayAt(const std::vector<double>& s, size_t i) {
    const size_t n = s.size();
    return std::fabs(s[(i + 1) % n] - 2 * s[i % n] + s[(i + n - 1) % n]);
}
double strayAtTurn(const std::vector<double>& s) { return std::max(strayAt(s, s.size() - 1), strayAt(s, 0)); }
double usualLargeStray(const std::vector<double>& s) {
    std::vector<double> strays;
    for (size_t i = 1; i + 1 < s.size(); ++i) strays.push_back(strayAt(s, i));
    const auto at = strays.begin() + static_cast<std::ptrdiff_t>(strays.size() * 99 / 100);
    std::nth_element(strays.begin(), at, strays.end());
    return *at;
}

// Changes of loudness from one 25 ms frame to the next, relative to the
// loudness: drums and a busy bass make it larger.
double busyness(const Pcm& pcm) {
    const size_t frame = pcm.rate / 40;
    double change = 0, level = 0, last = 0;
    for (size_t start = 0; start + frame <= pcm.samples.size(); start += frame) {
        const double rms = rmsOf(pcm.samples, start, start + frame);
        if (start > 0) change += std::fabs(rms - last);
        level += rms;
        last = rms;
    }
    return level > 0 ? change / level : 0;
}

TEST(ShippedSounds, MusicLoopsRunOnWithoutASeam) {
    for (int kind = 0; kind < SoundManager::kMusicCount; ++kind) {
        const std::string name = SoundManager::getMusicFileName(kind);
        SCOPED_TRACE(name);
        const Pcm pcm = readPcm(name);
        const std::vector<double>& s = pcm.samples;
        ASSERT_FALSE(s.empty()) << "missing or not 16-bit PCM WAV";
        EXPECT_GE(pcm.seconds(), 8.0);
        EXPECT_LE(pcm.seconds(), 40.0);
        EXPECT_LT(dbfs(peakOf(s)), -0.5);
        EXPECT_GT(dbfs(rmsOf(s, 0, s.size())), -30.0);
        // The turn is smooth like the rest, not a click.
        EXPECT_LE(strayAtTurn(s), usualLargeStray(s)) << "a click where the loop turns";
        // No fade at either end: the last and first tenth of a second are as
        // loud as the loop around them.
        const size_t tenth = pcm.rate / 10;
        const double whole = dbfs(rmsOf(s, 0, s.size()));
        EXPECT_GT(dbfs(rmsOf(s, s.size() - tenth, s.size())), whole - 9) << "fades out before the turn";
        EXPECT_GT(dbfs(rmsOf(s, 0, tenth)), whole - 9) << "fades in after the turn";
    }
    const double map = busyness(readPcm(SoundManager::getMusicFileName(SoundManager::MainBg)));
    const double level = busyness(readPcm(SoundManager::getMusicFileName(SoundManager::GameBg1)));
    EXPECT_GT(level, map * 1.2) << "the level's loop should be livelier than the map's";
}

}  // namespace
