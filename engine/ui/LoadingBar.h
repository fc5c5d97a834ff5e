#pragma once
// A progress bar: its picture shown up to `percent` of its width, growing
// from the left (or from the right). The visible part is cut from the
// picture, not squeezed, so the bar's end looks the same at every percent.
#include <string>

#include "engine/ui/Widget.h"
#include "engine/ui/WidgetPicture.h"

namespace engine {

enum class LoadingBarDirection { LeftToRight, RightToLeft };

class LoadingBar : public Widget {
public:
    static Ptr<LoadingBar> create(const std::string& name = "", float percent = 100.f,
                                  PictureSource source = PictureSource::FrameOrFile);

    void loadTexture(const std::string& name, PictureSource source = PictureSource::FrameOrFile);
    const WidgetPicture& getPicture() const { return picture_; }
    // Clamped to 0..100; not-a-number counts as 0.
    void setPercent(float percent);
    float getPercent() const { return percent_; }
    void setDirection(LoadingBarDirection d) { direction_ = d; }
    LoadingBarDirection getDirection() const { return direction_; }

    void draw(DrawContext& ctx) const override;
    Ptr<Node> clone() const override;

private:
    WidgetPicture picture_;
    float percent_ = 100.f;
    LoadingBarDirection direction_ = LoadingBarDirection::LeftToRight;
};

}  // namespace engine
