// What the readers hand the colour-map loader of a material's second map: read with the materials'
// look, an alpha map goes with its colour map and a layer ("sphere" or "add" in its file name, any
// case) follows it as a map of its own; the built-in model's reading hands neither.
#include "../../tools/writers/model_binary.h"
#include "../../tools/writers/model_text.h"
#include "../fixtures.h"
#include "read_text.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Each map handed over as "path | alpha path" or "layer path", in order.
std::vector<std::string> handed;

ColourMap recordSource(const ColourMapSource& source, Report& report) {
    std::string what = source.layer ? "layer " + std::string(source.path)
                                    : std::string(source.path) + " | " +
                                          (source.alphaPath ? source.alphaPath : "");
    handed.push_back(what);
    addProblem(report, "handed %s\n", what.c_str());
    ColourMap map;
    map.glTexture = unsigned(300 + handed.size());
    return map;
}

ReadOptions recordingAs(bool whole) {
    return whole ? wholeRead(recordSource) : builtInRead(recordSource);
}

FixtureMaterial withMaps(const std::string& colourMap, const std::string& second) {
    FixtureMaterial material{{1, 1, 1}, {0, 0, 0}, colourMap};
    material.alphaMap = second;
    return material;
}

struct Case {
    const char* colourMap;
    const char* second;
    bool whole;
    std::vector<std::string> handed;
    unsigned layerTexture;
};

const Case kCases[] = {
    {"skin.png", "", true, {"models/skin.png | "}, 0},
    {"skin.png", "fence1trans.bmp", true, {"models/skin.png | models/fence1trans.bmp"}, 0},
    {"skin.png",
     "protector sphere add.png",
     true,
     {"models/skin.png | ", "layer models/protector sphere add.png"},
     302},
    {"skin.png",
     "PLASTIC_ADD.PNG",
     true,
     {"models/skin.png | ", "layer models/PLASTIC_ADD.PNG"},
     302},
    {"skin.png",
     "Chrome Sphere.jpg",
     true,
     {"models/skin.png | ", "layer models/Chrome Sphere.jpg"},
     302},
    {"skin.png", "adder/trans.bmp", true, {"models/skin.png | models/adder/trans.bmp"}, 0},
    {"", "shine add.png", true, {"layer models/shine add.png"}, 301},
    {"", "trans.bmp", true, {}, 0},
    {"skin.png", "shine add.png", false, {"models/skin.png | "}, 0},
    {"skin.png", "trans.bmp", false, {"models/skin.png | "}, 0},
};

void expectHanded(const Model& model, const Case& c) {
    EXPECT_EQ(handed, c.handed);
    ASSERT_EQ(model.materialCount, 1u);
    EXPECT_EQ(model.materials[0].layerTexture, c.layerTexture);
    EXPECT_STREQ(model.materials[0].alphaMapName, c.second[0] ? c.second : nullptr);
    EXPECT_EQ(model.materialLook, c.whole);
}

} // namespace

TEST(SecondMap, TheTextReaderHandsItAsItsNameSays) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.colourMap) + " / " + c.second + (c.whole ? "" : " built-in"));
        handed.clear();
        ReadText read(modelText({triangleMesh(0)}, {withMaps(c.colourMap, c.second)}),
                      recordingAs(c.whole), "models/test.txt");
        expectHanded(read.model, c);
    }
}

// A binary file's name in a folder that is not beside the model is looked for by its file name
// alone, so those cases are the text reader's.
TEST(SecondMap, TheBinaryReaderHandsItAsItsNameSays) {
    for (const Case& c : kCases) {
        if (!c.whole || strchr(c.second, '/')) continue;
        SCOPED_TRACE(std::string(c.colourMap) + " / " + c.second);
        handed.clear();
        std::string bytes =
            binaryFile(binaryOf({triangleMesh(0)}, {withMaps(c.colourMap, c.second)}));
        ReadText read(bytes, recordingAs(true), "models/test.ms3d");
        expectHanded(read.model, c);
    }
}

// The colour map is handed once its block's second map is known; in a file that ends right after
// the colour map's line it is still handed, and what the loader says comes before the line that
// says the file ends early.
TEST(SecondMap, AFileEndingAfterTheColourMapStillHandsIt) {
    std::string text = modelText({triangleMesh(0)}, {withMaps("skin.png", "")});
    text = text.substr(0, text.rfind("\"\"\n"));
    handed.clear();
    ReadText read(text, recordingAs(true), "models/test.txt");
    EXPECT_EQ(handed, std::vector<std::string>{"models/skin.png | "});
    size_t said = read.console.find("handed models/skin.png");
    ASSERT_NE(said, std::string::npos) << read.console;
    EXPECT_LT(said, read.console.find("Model file ends early")) << read.console;
    EXPECT_TRUE(read.damaged);
}
