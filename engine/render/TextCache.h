#pragma once
// Rendered text, per SDL renderer. Text is rasterised white once per
// (text, font, pixel size, alignment) and tinted when drawn, so a label
// that only changes colour costs nothing. Texts unused for a while are
// dropped, so a counter that changes every frame cannot grow the cache
// without end. A font that cannot be opened falls back to the default font.
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

struct TextImage {
    SDL_Texture* texture = nullptr;  // owned by the cache; nullptr = nothing to draw
    int width = 0;                   // pixels
    int height = 0;
};

class TextCache {
public:
    explicit TextCache(SDL_Renderer* renderer);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // `font` is a file name (through the search paths) or path; empty means
    // the default font. `hAlign` lines up the lines of a text with '\n':
    // -1 left, 0 centre, 1 right.
    TextImage get(const std::string& text, const std::string& font, int pixelSize, int hAlign = 0);
    // Ages the entries; call once per rendered frame.
    void endFrame();
    size_t size() const { return texts_.size(); }

    // "fonts/DejaVuSans.ttf" through the search paths, else the system copy.
    static std::string defaultFontPath();

private:
    using FontKey = std::pair<std::string, int>;
    using TextKey = std::tuple<std::string, std::string, int, int>;
    struct Entry {
        TextImage image;
        uint64_t lastUsed = 0;
    };

    TTF_Font* font(const std::string& name, int pixelSize);
    TTF_Font* openFont(const std::string& path, int pixelSize);

    SDL_Renderer* renderer_;
    bool ttfReady_ = false;
    uint64_t frame_ = 0;
    std::map<FontKey, TTF_Font*> fonts_;  // nullptr = cannot be opened
    std::map<TextKey, Entry> texts_;
};

}  // namespace engine
