#pragma once
// One picture a widget shows (a button state, a check mark, a bar), kept by
// value. Widgets stretch it onto their content rect. A missing picture is a
// placeholder that keeps the asked name, so the screen shows what is
// missing instead of nothing (logged once per name).
#include <string>

#include "engine/core/DrawContext.h"
#include "engine/core/SpriteFrame.h"

namespace engine {

// Where a picture name is looked up. Layouts made from sheets name frames;
// some screens load frame names "as a plain picture file".
enum class PictureSource { FrameOrFile, File, Frame };

class WidgetPicture {
public:
    // An empty name clears the picture.
    void load(const std::string& name, PictureSource source = PictureSource::FrameOrFile);
    void clear();
    bool isEmpty() const { return !frame_; }
    bool isPlaceholder() const { return frame_ && frame_->isPlaceholder(); }
    const std::string& getName() const { return name_; }
    PictureSource getSource() const { return source_; }
    const Ptr<SpriteFrame>& getFrame() const { return frame_; }
    // The picture's own size (zero when empty).
    Size getSize() const;

    // Draws the picture stretched onto `dest` (node space). Only the part of
    // the picture between the width fractions cropX0..cropX1 is shown, on
    // the same part of `dest`.
    void draw(DrawContext& ctx, Rect dest, float cropX0 = 0.f, float cropX1 = 1.f) const;

private:
    std::string name_;
    PictureSource source_ = PictureSource::FrameOrFile;
    Ptr<SpriteFrame> frame_;
};

}  // namespace engine
