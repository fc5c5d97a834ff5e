#pragma once
// A two-state box: a background and, while selected, a check mark over it
// (each with an optional disabled picture). A click toggles the state and
// tells the selection listener; setSelected from code tells nobody, so a
// screen can show saved settings without reacting to itself.
#include <functional>
#include <string>

#include "engine/ui/Widget.h"
#include "engine/ui/WidgetPicture.h"

namespace engine {

enum class CheckBoxEventType { Selected, Unselected };

class CheckBox : public Widget {
public:
    using SelectionCallback = std::function<void(CheckBox*, CheckBoxEventType)>;

    CheckBox();
    static Ptr<CheckBox> create(const std::string& background = "", const std::string& cross = "",
                                PictureSource source = PictureSource::FrameOrFile);

    void loadTextures(const std::string& background, const std::string& cross,
                      PictureSource source = PictureSource::FrameOrFile);
    void loadDisabledTextures(const std::string& background, const std::string& cross,
                              PictureSource source = PictureSource::FrameOrFile);

    void setSelected(bool on) { selected_ = on; }
    bool isSelected() const { return selected_; }
    // One listener; setting again replaces it.
    void addSelectionListener(SelectionCallback callback) { onSelect_ = std::move(callback); }

    void draw(DrawContext& ctx) const override;
    Ptr<Node> clone() const override;

protected:
    void onReleasedInside() override;

private:
    WidgetPicture background_, cross_, backgroundDisabled_, crossDisabled_;
    SelectionCallback onSelect_;
    bool selected_ = false;
};

}  // namespace engine
