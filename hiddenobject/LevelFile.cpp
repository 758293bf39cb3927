#include "hiddenobject/LevelFile.h"

#include "framework/data/XmlNode.h"

#include <cmath>
#include <cstdio>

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
            std::fprintf(stderr, "level file \"%s\": ParallaxSpeed \"%s\" of layer \"%s\" is not a finite number; read as 0\n",
                         path.c_str(), speed.c_str(), layer.texture.c_str());
            layer.parallaxSpeed = 0;
        }
        level.layers.push_back(layer);
    }

    level.levelTime = root.GetChildContent("LevelTime").to_int();

    TXmlNode list = root.GetChild("HiddenObjectList");
    TXmlNode object;
    while (list.GetNextChild("HiddenObject", &object)) {
        LevelObjectEntry entry;
        entry.object = object.GetChildContent("Object");
        entry.candidate = object.GetChildContent("IsHiddenObject") == "True";
        entry.x = object.GetChildContent("x").to_float();
        entry.y = object.GetChildContent("y").to_float();
        entry.file = object.GetChildContent("file");
        entry.pointScore = object.GetChildContent("PointScore").to_int();
        // Without a picture the object could never be loaded, found or drawn.
        if (entry.file.empty()) {
            std::fprintf(stderr, "level file \"%s\": object \"%s\" has no <file>; it is left out\n", path.c_str(),
                         entry.object.c_str());
            continue;
        }
        level.objects.push_back(entry);
    }
    return level;
}
