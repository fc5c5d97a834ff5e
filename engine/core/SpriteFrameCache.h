#pragma once
// Sprite frames by name, filled from sheet files. A sheet keeps its ".plist"
// name as the lookup key but holds our own JSON:
//
//   {
//     "texture": "plist/play/sheet.png",          optional default texture
//     "frames": {
//       "image/play/solidcolor1.png": {"file": "image/play/solidcolor1.png"},
//       "x.png": {"texture": "plist/play/sheet.png",
//                 "x": 0, "y": 0, "w": 100, "h": 100, "rotated": false}
//     }
//   }
//
// A frame is either a whole picture file ("file") or a rectangle of a
// texture ("x", "y", "w", "h" in pixels from the top-left; "texture" may be
// left out when the sheet names a default; "rotated" means the region is
// stored turned 90 degrees clockwise, covering h x w pixels). All file names
// go through the FileUtils search paths. A frame whose picture is missing is
// kept as a placeholder so sprites still show its name.
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/SpriteFrame.h"

namespace engine {

struct SheetLoadResult {
    int frames = 0;                   // frames added
    std::vector<std::string> errors;  // one message per rejected sheet or entry
    bool ok() const { return errors.empty(); }
};

class SpriteFrameCache {
public:
    // This thread's: every thread runs an engine of its own.
    static SpriteFrameCache& getInstance();

    // Loads a sheet once; a second call for the same name does nothing.
    // Broken entries are skipped and reported, the good ones still load.
    SheetLoadResult addSpriteFramesWithFile(const std::string& sheetName);
    bool isSheetLoaded(const std::string& sheetName) const { return sheets_.count(sheetName) > 0; }
    void addSpriteFrame(const Ptr<SpriteFrame>& frame, const std::string& name);
    Ptr<SpriteFrame> getSpriteFrameByName(const std::string& name) const;
    // The frame of that name, else the picture file of that name as a frame;
    // nullptr when neither exists.
    Ptr<SpriteFrame> resolve(const std::string& name) const;
    void removeAll();

private:
    SpriteFrameCache() = default;
    std::unordered_map<std::string, Ptr<SpriteFrame>> frames_;
    std::unordered_set<std::string> sheets_;
};

}  // namespace engine
