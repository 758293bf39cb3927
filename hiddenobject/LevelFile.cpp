#include "hiddenobject/LevelFile.h"

#include "framework/data/XmlNode.h"
#include "progress/ValueLimits.h"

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
        layer.parallaxSpeed = image.GetChildContent("ParallaxSpeed").to_float();
        level.layers.push_back(layer);
    }

    level.levelTime = value_limits::ClampClock(root.GetChildContent("LevelTime").to_int());

    TXmlNode list = root.GetChild("HiddenObjectList");
    TXmlNode object;
    while (list.GetNextChild("HiddenObject", &object)) {
        LevelObjectEntry entry;
        entry.object = object.GetChildContent("Object");
        entry.candidate = object.GetChildContent("IsHiddenObject") == "True";
        entry.x = object.GetChildContent("x").to_float();
        entry.y = object.GetChildContent("y").to_float();
        entry.file = object.GetChildContent("file");
        entry.pointScore = value_limits::ClampPoints(object.GetChildContent("PointScore").to_int());
        level.objects.push_back(entry);
    }
    return level;
}
