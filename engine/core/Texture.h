#pragma once
// A picture known to the engine: its resolved file path and pixel size.
// Pixels themselves are loaded by the render back end from the path, so the
// core and headless runs never decode images.
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

class Texture : public Ref {
public:
    Texture(std::string path, int pixelsWide, int pixelsHigh)
        : path_(std::move(path)), wide_(pixelsWide), high_(pixelsHigh) {}

    const std::string& getPath() const { return path_; }
    int getPixelsWide() const { return wide_; }
    int getPixelsHigh() const { return high_; }
    Size getPixelSize() const { return {static_cast<float>(wide_), static_cast<float>(high_)}; }
    // One design unit per pixel.
    Size getContentSize() const { return getPixelSize(); }

private:
    std::string path_;
    int wide_;
    int high_;
};

}  // namespace engine
