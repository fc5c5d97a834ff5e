#pragma once
// A picture as a widget. Its content size is the picture's own size until
// a size is set explicitly; from then on the picture is stretched to that
// size, also across later picture changes (goal icons load a picture and
// then size it).
#include <string>

#include "engine/ui/Widget.h"
#include "engine/ui/WidgetPicture.h"

namespace engine {

class ImageView : public Widget {
public:
    static Ptr<ImageView> create(const std::string& name = "", PictureSource source = PictureSource::FrameOrFile);

    void loadTexture(const std::string& name, PictureSource source = PictureSource::FrameOrFile);
    const WidgetPicture& getPicture() const { return picture_; }
    // Back to the picture's own size.
    void setSizeFromPicture();

    void draw(DrawContext& ctx) const override;
    Ptr<Node> clone() const override;

private:
    WidgetPicture picture_;
};

}  // namespace engine
