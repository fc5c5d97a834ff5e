#pragma once
// A node that shows a sprite frame. Changing the frame changes only the
// picture (texture, region, content size); position, scale, anchor,
// colour, visibility and z stay, which is how items copy template pictures.
// A missing picture never fails: the sprite keeps the asked name, draws a
// placeholder box of its content size (100 x 100 unless set) and the miss
// is logged once per name.
#include <string>

#include "engine/core/DrawList.h"
#include "engine/core/Node.h"
#include "engine/core/SpriteFrame.h"

namespace engine {

class Sprite : public Node {
public:
    Sprite();
    static Ptr<Sprite> create();  // no picture, draws nothing
    static Ptr<Sprite> create(const std::string& imageFile);
    static Ptr<Sprite> createWithSpriteFrameName(const std::string& frameName);
    static Ptr<Sprite> createWithSpriteFrame(const Ptr<SpriteFrame>& frame);
    // Shows the same frame as `other` (a placeholder stays a placeholder).
    static Ptr<Sprite> createWithSpriteOf(const Sprite& other);
    // Frame cache first, then the picture file of that name.
    static Ptr<Sprite> createFromFrameOrFile(const std::string& name);

    void setSpriteFrame(const Ptr<SpriteFrame>& frame);
    void setSpriteFrame(const std::string& frameName);
    const Ptr<SpriteFrame>& getSpriteFrame() const { return frame_; }
    // Whole picture file as the new frame.
    void setTexture(const std::string& imageFile);
    Texture* getTexture() const { return frame_ ? frame_->getTexture() : nullptr; }
    // Region in texture pixels (origin top-left); content size follows it.
    void setTextureRect(Rect rect);
    Rect getTextureRect() const { return frame_ ? frame_->getRect() : Rect{}; }
    // The name of the picture shown or missing ("" for an empty sprite).
    std::string getPictureName() const { return frame_ ? frame_->getName() : std::string(); }
    bool isPlaceholder() const { return frame_ && frame_->isPlaceholder(); }

    bool isFlippedX() const { return flipX_; }
    bool isFlippedY() const { return flipY_; }
    void setFlippedX(bool on) { flipX_ = on; }
    void setFlippedY(bool on) { flipY_ = on; }
    BlendMode getBlendMode() const { return blend_; }
    void setBlendMode(BlendMode mode) { blend_ = mode; }

    void draw(DrawContext& ctx) const override;
    Ptr<Node> clone() const override;

private:
    void showMissing(const std::string& name);

    Ptr<SpriteFrame> frame_;
    bool flipX_ = false;
    bool flipY_ = false;
    BlendMode blend_ = BlendMode::Normal;
};

}  // namespace engine
