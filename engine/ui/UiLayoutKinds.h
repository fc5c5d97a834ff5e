#pragma once
// Lets layout files make UI widgets: registers the kinds "Widget",
// "Button", "CheckBox", "Text", "BitmapText", "ImageView", "LoadingBar" and
// "ScrollView" with the LayoutNodeFactory (fields in docs/assets.md, "UI
// widgets in layouts"). Call once at start-up, before the first layout
// loads; calling again does no harm.
namespace engine {

void registerUiLayoutKinds();

}  // namespace engine
