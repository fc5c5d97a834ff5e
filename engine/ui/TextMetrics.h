#pragma once
// How big a text is, so labels get a content size (for anchors, layout and
// hit tests) without a window. The core cannot open fonts; a back end that
// can (the SDL one) installs a measuring provider, and until then an
// estimate from the character count stands in, the same on every machine.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"

namespace engine {

class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // Size in design units of `text` (lines split at '\n') drawn with the
    // font file `fontPath` at `fontSize` design units.
    virtual Size measure(std::string_view text, const std::string& fontPath, float fontSize) const = 0;

    static const TextMetrics& current();
    // nullptr goes back to the estimate.
    static void install(std::unique_ptr<TextMetrics> metrics);
};

// Width = characters x size x 0.55 (1.0 for CJK) on the longest line;
// height = lines x size x 1.2.
class EstimatedTextMetrics : public TextMetrics {
public:
    static constexpr float kLatinAdvance = 0.55f;
    static constexpr float kCjkAdvance = 1.0f;
    static constexpr float kLineHeight = 1.2f;
    Size measure(std::string_view text, const std::string& fontPath, float fontSize) const override;
};

}  // namespace engine
