/*
 * Turns a picture name into a sprite frame and queues draw commands for it. Loading looks the name
 * up by its source and puts a placeholder in when nothing is found, so a failed lookup still
 * draws. Drawing reads the frame the last load left, appends at most one command to the context's
 * list and changes nothing in the picture.
 */
#include "engine/ui/WidgetPicture.h"

#include <algorithm>

#include "engine/core/SpriteFrameCache.h"
#include "engine/core/TextureCache.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

Ptr<SpriteFrame> lookUp(const std::string& name, PictureSource source) {
    SpriteFrameCache& frames = SpriteFrameCache::getInstance();
    switch (source) {
        case PictureSource::Frame: return frames.getSpriteFrameByName(name);
        case PictureSource::FrameOrFile: return frames.resolve(name);
        case PictureSource::File: break;
    }
    // Skips the frame cache: the whole texture becomes one frame. A texture that fails to load
    // gives null, which load turns into a placeholder.
    Ptr<Texture> texture = TextureCache::getInstance().addImage(name);
    return texture ? SpriteFrame::create(name, texture) : nullptr;
}

}  // namespace

void WidgetPicture::load(const std::string& name, PictureSource source) {
    name_ = name;
    source_ = source;
    if (name.empty()) {
        frame_.reset();
        return;
    }
    frame_ = lookUp(name, source);
    if (!frame_) {
        logOnce("missing picture: " + name, "missing picture: " + name);
        frame_ = SpriteFrame::createPlaceholder(name);
    }
}

void WidgetPicture::clear() { load(""); }

Size WidgetPicture::getSize() const { return frame_ ? frame_->getOriginalSize() : Size{}; }

void WidgetPicture::draw(DrawContext& ctx, Rect dest, float cropX0, float cropX1) const {
    if (!frame_) return;
    cropX0 = std::clamp(cropX0, 0.f, 1.f);
    // Clamping from cropX0 upwards turns a reversed range into an empty one, which draws nothing.
    cropX1 = std::clamp(cropX1, cropX0, 1.f);
    if (cropX1 <= cropX0) return;
    // With dest x 10 and width 200, a crop of 0.25 to 0.75 gives x 60 and width 100.
    const Rect shown{{dest.origin.x + dest.size.width * cropX0, dest.origin.y},
                     {dest.size.width * (cropX1 - cropX0), dest.size.height}};
    if (frame_->isPlaceholder()) {
        DrawCommand cmd = ctx.quad(DrawCommand::Kind::Placeholder, shown);
        cmd.text = frame_->getName();
        ctx.list.commands.push_back(std::move(cmd));
        return;
    }
    DrawCommand cmd = ctx.quad(DrawCommand::Kind::TexturedQuad, shown);
    cmd.texturePath = frame_->getTexture()->getPath();
    cmd.srcRotated = frame_->isRotated();
    Rect src = frame_->getRegionInTexture();
    // A region stored turned clockwise runs the picture's width down the texture.
    if (frame_->isRotated()) {
        src.origin.y += src.size.height * cropX0;
        src.size.height *= cropX1 - cropX0;
    } else {
        src.origin.x += src.size.width * cropX0;
        src.size.width *= cropX1 - cropX0;
    }
    cmd.src = src;
    ctx.list.commands.push_back(std::move(cmd));
}

}  // namespace engine
