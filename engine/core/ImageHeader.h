#pragma once
// Pixel size of a PNG or JPEG picture, read from its header bytes. The core
// stays free of image libraries: it only needs sizes; decoding pixels is the
// render back end's job. The format is sniffed from the content, so a JPEG
// saved as ".png" still answers.
#include <cstddef>
#include <cstdint>
#include <optional>

namespace engine {

struct ImageSize {
    int width = 0;
    int height = 0;
};

// nullopt for anything that is not a well-formed PNG or JPEG header.
std::optional<ImageSize> readImageSize(const uint8_t* data, size_t size);

}  // namespace engine
