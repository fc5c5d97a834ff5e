#pragma once
// A push button: a picture for each state (normal, pressed, disabled; a
// missing pressed or disabled picture shows the normal one), zoom while
// held (setZoomScale; 0 turns it off) and an optional title text. The
// content size is the normal picture's size unless set explicitly.
#include <string>

#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetPicture.h"

namespace engine {

class Button : public Widget {
public:
    static constexpr float kDefaultZoom = 0.1f;

    Button();
    static Ptr<Button> create(const std::string& normal = "", const std::string& pressed = "",
                              const std::string& disabled = "", PictureSource source = PictureSource::FrameOrFile);

    // Empty names clear that state's picture.
    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                      PictureSource source = PictureSource::FrameOrFile);
    void loadTextureNormal(const std::string& name, PictureSource source = PictureSource::FrameOrFile);
    void loadTexturePressed(const std::string& name, PictureSource source = PictureSource::FrameOrFile);
    void loadTextureDisabled(const std::string& name, PictureSource source = PictureSource::FrameOrFile);
    const WidgetPicture& getNormalPicture() const { return normal_; }
    // The picture the current state shows.
    const WidgetPicture& currentPicture() const;

    void setTitleText(const std::string& text);
    const std::string& getTitleText() const { return title_.text; }
    void setTitleFontName(const std::string& name);
    void setTitleFontSize(float size);
    void setTitleColor(Color4 color) { title_.color = color; }

    void draw(DrawContext& ctx) const override;
    Ptr<Node> clone() const override;

private:
    struct Title {
        std::string text;
        std::string font;
        std::string resolvedFont;
        float size = Text::kDefaultFontSize;
        Color4 color{255, 255, 255, 255};
    };

    WidgetPicture normal_, pressed_, disabled_;
    Title title_;
};

}  // namespace engine
