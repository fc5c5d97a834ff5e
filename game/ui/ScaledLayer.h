#pragma once
// Fits a dialog's layout root to a screen whose shape is not the 720 x 1280
// design. On tall screens the view stretches the design to the frame
// (exact fit); a dialog is squeezed back to its drawn proportions and
// centred. "rate" is how much more the view stretches vertically than
// horizontally; a view that keeps the aspect (show-all, wide screens)
// stretches nothing, so its rate is 1 and dialogs stay as drawn.
#include "engine/core/Node.h"

namespace pro {

class ScaledLayer {
public:
    // Reads the ratios of the running view; later fits use them. Fits made
    // before any call read them on first use.
    static void initValues();
    static float getRate();

    static void addRootChild(engine::Node* parent, engine::Node* root);
    // Mode 1 squeezes the node back (rate > 1: vertical, else horizontal);
    // mode 2 widens the other axis instead.
    static void adjustNodeScale(engine::Node* node, int mode);
};

}  // namespace pro
