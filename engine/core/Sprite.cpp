/*
 * Chooses the picture a node shows and turns it into one draw command per draw call. Picture
 * changes by name, file, frame or rectangle end in the pointer overload of setSpriteFrame, which
 * stores the frame and resets the content size from it. Names are looked up in the frame cache and
 * files in the texture cache; a miss becomes a placeholder frame carrying the asked name. draw
 * then reads the stored frame, flips and blend mode without changing them.
 */
#include "engine/core/Sprite.h"

#include <utility>

#include "engine/core/DrawContext.h"
#include "engine/core/SpriteFrameCache.h"
#include "engine/core/TextureCache.h"
#include "engine/platform/Log.h"

namespace engine {

Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }

Ptr<Sprite> Sprite::create() { return make<Sprite>(); }

Ptr<Sprite> Sprite::create(const std::string& imageFile) {
    Ptr<Sprite> s = make<Sprite>();
    s->setTexture(imageFile);
    return s;
}

Ptr<Sprite> Sprite::createWithSpriteFrameName(const std::string& frameName) {
    Ptr<Sprite> s = make<Sprite>();
    s->setSpriteFrame(frameName);
    return s;
}

Ptr<Sprite> Sprite::createWithSpriteFrame(const Ptr<SpriteFrame>& frame) {
    Ptr<Sprite> s = make<Sprite>();
    s->setSpriteFrame(frame);
    return s;
}

Ptr<Sprite> Sprite::createWithSpriteOf(const Sprite& other) {
    Ptr<Sprite> s = make<Sprite>();
    s->setSpriteFrame(other.getSpriteFrame());
    return s;
}

Ptr<Sprite> Sprite::createFromFrameOrFile(const std::string& name) {
    Ptr<Sprite> s = make<Sprite>();
    if (Ptr<SpriteFrame> frame = SpriteFrameCache::getInstance().resolve(name))
        s->setSpriteFrame(frame);
    else
        s->showMissing(name);
    return s;
}

// Overwrites a content size set earlier, so a custom size has to be set after the picture. A null
// frame empties the sprite and leaves a default Size.
void Sprite::setSpriteFrame(const Ptr<SpriteFrame>& frame) {
    frame_ = frame;
    setContentSize(frame ? frame->getOriginalSize() : Size{});
}

void Sprite::setSpriteFrame(const std::string& frameName) {
    if (Ptr<SpriteFrame> frame = SpriteFrameCache::getInstance().getSpriteFrameByName(frameName))
        setSpriteFrame(frame);
    else
        showMissing(frameName);
}

void Sprite::setTexture(const std::string& imageFile) {
    // TextureCache logs the miss once; the placeholder keeps the name.
    if (Ptr<Texture> texture = TextureCache::getInstance().addImage(imageFile))
        setSpriteFrame(SpriteFrame::create(imageFile, texture));
    else
        setSpriteFrame(SpriteFrame::createPlaceholder(imageFile));
}

// Builds a new frame because the current one may be shared with the cache and other sprites. Name,
// texture and rotation carry over; with no texture the result is a placeholder of the rectangle's
// size.
void Sprite::setTextureRect(Rect rect) {
    const std::string name = getPictureName();
    const Ptr<Texture> texture = frame_ ? frame_->texture() : nullptr;
    const bool rotated = frame_ && frame_->isRotated();
    setSpriteFrame(make<SpriteFrame>(name, texture, rect, rotated));
}

void Sprite::showMissing(const std::string& name) {
    // The key matches the one TextureCache uses, so a name that already failed there is not logged
    // again.
    logOnce("missing picture: " + name, "missing picture: " + name);
    setSpriteFrame(SpriteFrame::createPlaceholder(name));
}

void Sprite::draw(DrawContext& ctx) const {
    if (!frame_) return;
    const Size size = getContentSize();
    if (frame_->isPlaceholder()) {
        DrawCommand cmd = ctx.quad(DrawCommand::Kind::Placeholder, Rect{{0, 0}, size});
        cmd.text = frame_->getName();
        ctx.list.commands.push_back(std::move(cmd));
        return;
    }
    // The picture covers its frame's upright size, whatever the content size says.
    DrawCommand cmd = ctx.quad(DrawCommand::Kind::TexturedQuad, Rect{{0, 0}, frame_->getOriginalSize()});
    // The placeholder branch has returned by now, so the frame has a texture here.
    cmd.texturePath = frame_->getTexture()->getPath();
    cmd.src = frame_->getRegionInTexture();
    cmd.srcRotated = frame_->isRotated();
    cmd.blend = blend_;
    // Flipping swaps which corner each texture corner lands on.
    if (flipX_) {
        std::swap(cmd.corners[0], cmd.corners[1]);
        std::swap(cmd.corners[2], cmd.corners[3]);
    }
    // With both flips on, corners A B C D become B A D C and then C D A B, which is a half turn.
    if (flipY_) {
        std::swap(cmd.corners[0], cmd.corners[3]);
        std::swap(cmd.corners[1], cmd.corners[2]);
    }
    ctx.list.commands.push_back(std::move(cmd));
}

Ptr<Node> Sprite::clone() const {
    Ptr<Sprite> copy = make<Sprite>();
    // Shares the frame object and bypasses setSpriteFrame, so this assignment does not touch the
    // copy's content size.
    copy->frame_ = frame_;
    copy->flipX_ = flipX_;
    copy->flipY_ = flipY_;
    copy->blend_ = blend_;
    copyPropertiesTo(*copy);
    return copy;
}

}  // namespace engine
