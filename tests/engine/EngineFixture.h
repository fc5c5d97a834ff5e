/*
 * Builds minimal PNG and JPEG byte streams and gives a test a known starting state in the engine's
 * shared singletons. SetUp resets them, collects log lines in `logs` and points file lookup at
 * `dir`; TearDown resets them again and puts the old search paths back. A subclass that overrides
 * SetUp has to call this one before it uses the engine. Tests place assets with writeFile or
 * writeText, load them by relative name, and can check the outcome through drawn and logCount.
 */
#pragma once
// Shared fixture for engine tests: a clean Director and caches, a private
// asset folder as the only search path, and the debug log captured.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/DrawContext.h"
#include "engine/core/SpriteFrameCache.h"
#include "engine/core/TextureCache.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"

namespace enginetest {

// A PNG signature and IHDR chunk: all the engine reads of a PNG.
inline std::vector<uint8_t> pngHeader(uint32_t w, uint32_t h) {
    std::vector<uint8_t> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    // Width then height, each as four bytes with the highest first: 720 becomes 00 00 02 D0.
    for (uint32_t v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<uint8_t>(v >> shift));
    for (uint8_t x : {8, 6, 0, 0, 0, 0, 0, 0, 0}) b.push_back(x);  // depth, colour type, ..., fake CRC
    return b;
}

// SOI, an APP0 segment, then a frame header of the given marker (C0 baseline, C2 progressive).
inline std::vector<uint8_t> jpegHeader(uint16_t w, uint16_t h, uint8_t sof = 0xC0) {
    // The segment length 16 counts its own two bytes plus the 14 after them, so the frame header
    // starts at offset 20; a test that inserts bytes there depends on this.
    std::vector<uint8_t> b = {0xFF, 0xD8, 0xFF, 0xE0, 0, 16, 'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0};
    // Height comes before width here, unlike in PNG. The length 17 covers itself (2), precision
    // (1), both sizes (4), the component count (1) and three components of 3 bytes.
    const std::vector<uint8_t> frame = {0xFF,
                                        sof,
                                        0,
                                        17,
                                        8,
                                        static_cast<uint8_t>(h >> 8),
                                        static_cast<uint8_t>(h),
                                        static_cast<uint8_t>(w >> 8),
                                        static_cast<uint8_t>(w),
                                        3,
                                        1,
                                        0x22,
                                        0,
                                        2,
                                        0x11,
                                        1,
                                        3,
                                        0x11,
                                        1};
    b.insert(b.end(), frame.begin(), frame.end());
    b.insert(b.end(), {0xFF, 0xD9});
    return b;
}

class EngineFixture : public ::testing::Test {
protected:
    // Each test program names its folders apart, so programs run side by side.
    explicit EngineFixture(std::string folderPrefix = "plimbo_engine_") : folderPrefix_(std::move(folderPrefix)) {}

    void SetUp() override {
        engine::Director::getInstance().reset();
        engine::TextureCache::getInstance().removeAllTextures();
        engine::SpriteFrameCache::getInstance().removeAll();
        engine::resetLogOnce();
        // The sink captures `this`, so TearDown has to clear it before the fixture is destroyed.
        // Each line is copied into a string, as a view may not outlive the call.
        engine::setLogSink([this](std::string_view line) { logs.emplace_back(line); });
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::path(::testing::TempDir()) /
              (folderPrefix_ + info->test_suite_name() + "_" + info->name());
        // Clears what an aborted earlier run may have left under the same name.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        savedPaths = engine::FileUtils::getInstance().getSearchPaths();
        engine::FileUtils::getInstance().setSearchPaths({dir.string()});
    }

    void TearDown() override {
        engine::Director::getInstance().reset();
        engine::TextureCache::getInstance().removeAllTextures();
        engine::SpriteFrameCache::getInstance().removeAll();
        engine::setLogSink(nullptr);
        engine::FileUtils::getInstance().setSearchPaths(savedPaths);
        std::filesystem::remove_all(dir);
    }

    void writeFile(const std::string& name, const std::vector<uint8_t>& bytes) const {
        const auto path = dir / name;
        // Names may contain folders, as in "image/levelbg/000.png".
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of the statement, so the bytes are on file before
        // the engine reads them.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    void writeText(const std::string& name, const std::string& text) const {
        writeFile(name, std::vector<uint8_t>(text.begin(), text.end()));
    }

    // The draw commands of `node` and its children, in drawing order.
    static engine::DrawList drawn(const engine::Node& node) {
        engine::DrawList list;
        engine::collectDrawCommands(node, engine::Affine{}, list);
        return list;
    }

    // Counts whole-line matches only; a line that merely contains the text adds nothing.
    int logCount(const std::string& line) const {
        int n = 0;
        for (const std::string& l : logs) n += l == line;
        return n;
    }

    std::filesystem::path dir;
    std::vector<std::string> logs;
    std::vector<std::string> savedPaths;

private:
    std::string folderPrefix_;
};

}  // namespace enginetest
