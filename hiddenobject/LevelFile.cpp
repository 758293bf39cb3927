/*
 * Builds a LevelFile in one pass over the XML: music, background layers, time limit, then objects.
 * The time limit and the point scores go through value_limits on the way in, while positions are
 * stored as read. The outcome of the parse is only recorded in the read field and the walk goes on
 * regardless, so a caller needs that field to tell a failed read from a level with little in it.
 */
#include "hiddenobject/LevelFile.h"

#include "framework/core/Warning.h"
#include "framework/data/XmlNode.h"
#include "progress/ValueLimits.h"

#include <cmath>

int LevelFile::CountCandidates() const {
    int count = 0;
    for (const LevelObjectEntry& entry : objects) count += entry.candidate ? 1 : 0;
    return count;
}

LevelFile ReadLevelFile(const str& path) {
    LevelFile level;
    TXmlNode document;
    level.read = document.ParseFile(path);
    TXmlNode root = document.GetChild("Level");
    root.ResetChildren();
    level.music = root.GetChildContent("Music");

    TXmlNode layers = root.GetChild("Backgroundlayer");
    TXmlNode image;
    while (layers.GetNextChild("BackgroundImage", &image)) {
        LevelLayerEntry layer;
        layer.texture = image.GetChildContent("Texture");
        const str speed = image.GetChildContent("ParallaxSpeed");
        layer.parallaxSpeed = speed.to_float();
        // An endless speed would make the drift meaningless; the layer stands still.
        if (!std::isfinite(layer.parallaxSpeed)) {
            Warn("level file \"" + path + "\": ParallaxSpeed \"" + speed + "\" of layer \"" + layer.texture +
                 "\" is not a finite number; read as 0");
            layer.parallaxSpeed = 0;
        }
        level.layers.push_back(layer);
    }

    level.levelTime = value_limits::ClampClock(root.GetChildContent("LevelTime").to_int());

    TXmlNode list = root.GetChild("HiddenObjectList");
    TXmlNode object;
    while (list.GetNextChild("HiddenObject", &object)) {
        LevelObjectEntry entry;
        entry.object = object.GetChildContent("Object");
        // A missing element or another spelling, such as "true", leaves the object a
        // non-candidate.
        entry.candidate = object.GetChildContent("IsHiddenObject") == "True";
        entry.x = object.GetChildContent("x").to_float();
        entry.y = object.GetChildContent("y").to_float();
        entry.file = object.GetChildContent("file");
        entry.pointScore = value_limits::ClampPoints(object.GetChildContent("PointScore").to_int());
        // Without a picture the object could never be loaded, found or drawn.
        if (entry.file.empty()) {
            Warn("level file \"" + path + "\": object \"" + entry.object + "\" has no <file>; it is left out");
            continue;
        }
        // Skipped objects leave no hole, so an index here can differ from the place in the file:
        // if the second of three objects has no picture, the third is stored at index 1.
        level.objects.push_back(entry);
    }
    return level;
}
