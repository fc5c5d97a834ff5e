#pragma once
// Loads layout files (screens, dialogs, effects) into node trees with their
// timelines. Files keep the names the game asks for ("play/cellBomb.csb")
// and hold our JSON layout format (docs/assets.md, "Layouts and
// timelines"); names go through the FileUtils search paths.
//
// Each file is read once and kept as a template; every load hands out a
// deep copy, so loading the same layout twice gives two independent trees.
// The copy's timeline already runs on its root (ready for play()), and
// nested layouts inside it play their own looping timelines. Both are
// actions: a tree dropped without cleanup() keeps its root alive in the
// ActionManager.
//
// A missing or broken file gives an empty result (root null) and one log
// line; bad entries inside a good file are logged once and skipped.
#include <string>

#include "engine/core/Node.h"
#include "engine/layout/Timeline.h"

namespace engine {

struct LayoutLoadResult {
    Ptr<Node> root;
    Ptr<Timeline> timeline;  // never null when root is set
};

class LayoutLoader {
public:
    static LayoutLoadResult load(const std::string& name);
    // Whether the file loads (reads it into the cache on first ask).
    static bool exists(const std::string& name);
    // Forget every template (tests, or after asset files changed).
    static void clearCache();
};

}  // namespace engine
