#include "engine/core/ImageHeader.h"

namespace engine {

namespace {

uint32_t readBE32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

uint16_t readBE16(const uint8_t* p) { return static_cast<uint16_t>((p[0] << 8) | p[1]); }

std::optional<ImageSize> validSize(uint32_t w, uint32_t h) {
    // Zero or absurd sizes mean a corrupt header, not a picture.
    constexpr uint32_t kMax = 1u << 16;
    if (w == 0 || h == 0 || w > kMax || h > kMax) return std::nullopt;
    return ImageSize{static_cast<int>(w), static_cast<int>(h)};
}

std::optional<ImageSize> pngSize(const uint8_t* d, size_t n) {
    // Signature, then the first chunk must be IHDR: length, "IHDR", width, height.
    static const uint8_t kSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (n < 24) return std::nullopt;
    for (int i = 0; i < 8; ++i)
        if (d[i] != kSig[i]) return std::nullopt;
    if (d[12] != 'I' || d[13] != 'H' || d[14] != 'D' || d[15] != 'R') return std::nullopt;
    return validSize(readBE32(d + 16), readBE32(d + 20));
}

bool isStartOfFrame(uint8_t marker) {
    // C0..CF are frame headers except DHT (C4), JPG (C8) and DAC (CC).
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::optional<ImageSize> jpegSize(const uint8_t* d, size_t n) {
    if (n < 4 || d[0] != 0xFF || d[1] != 0xD8) return std::nullopt;
    size_t pos = 2;
    while (pos + 1 < n) {
        if (d[pos] != 0xFF) return std::nullopt;
        while (pos < n && d[pos] == 0xFF) ++pos;  // fill bytes
        if (pos >= n) return std::nullopt;
        const uint8_t marker = d[pos++];
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // image end or scan before any frame header
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length field
        if (pos + 2 > n) return std::nullopt;
        const uint16_t length = readBE16(d + pos);
        if (length < 2) return std::nullopt;
        if (isStartOfFrame(marker)) {
            // length, precision, height, width
            if (length < 7 || pos + 7 > n) return std::nullopt;
            return validSize(readBE16(d + pos + 5), readBE16(d + pos + 3));
        }
        pos += length;
    }
    return std::nullopt;
}

}  // namespace

std::optional<ImageSize> readImageSize(const uint8_t* data, size_t size) {
    if (!data) return std::nullopt;
    if (auto s = pngSize(data, size)) return s;
    return jpegSize(data, size);
}

}  // namespace engine
