// Khronos' glTF-Validator over the files the writer makes of the sample, of models made by the
// fixture writers (animated, textured with every kind of map) and of the real models beside the
// repository: none may have an error or a warning. Skips, saying so, without node and the
// validator (tools/setup --gltf-validator installs both) or without the real files.
#include "../../tools/writers/bmp_writer.h"
#include "../../tools/writers/gif_writer.h"
#include "../../tools/writers/ini_writer.h"
#include "../../tools/writers/model_text.h"
#include "../../tools/writers/tga_writer.h"
#include "gltf_files.h"
#include "viewer_poses.h"
#include "weighted_model.h"

#include <cstdio>
#include <sys/stat.h>

namespace {

bool exists(const std::string& path) {
    struct stat status;
    return stat(path.c_str(), &status) == 0;
}

// The validator's lines, and whether it passed every file.
bool validate(const std::vector<std::string>& files, std::string& lines) {
    std::string command = "GLTF_VALIDATOR='" BRONTAVEL_GLTF_VALIDATOR "' node '" BRONTAVEL_SOURCE
                          "/tests/validate_gltf.js'";
    for (const std::string& file : files)
        command += " '" + file + "'";
    FILE* out = popen((command + " 2>&1").c_str(), "r");
    if (!out) return false;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, out)) > 0)
        lines.append(buffer, n);
    return pclose(out) == 0;
}

// Both forms of each model, written beside each other in `dir`.
std::vector<std::string> writeBothForms(const TempDir& dir,
                                        const std::vector<std::string>& models) {
    std::vector<std::string> files;
    for (size_t i = 0; i < models.size(); ++i) {
        for (GltfForm form : {GltfForm::binary, GltfForm::json}) {
            GltfOf gltf(models[i], form);
            EXPECT_TRUE(gltf.read) << models[i];
            std::string name = std::to_string(i) + (form == GltfForm::binary ? ".glb" : ".gltf");
            files.push_back(dir.write(name, std::string(gltf.file.begin(), gltf.file.end())));
        }
    }
    return files;
}

void expectValid(const std::vector<std::string>& files) {
    std::string lines;
    EXPECT_TRUE(validate(files, lines)) << lines;
}

#define SKIP_WITHOUT_VALIDATOR()                                                                   \
    if (!exists(BRONTAVEL_GLTF_VALIDATOR "/package.json") ||                                       \
        std::system("node --version >/dev/null 2>&1") != 0)                                        \
    GTEST_SKIP() << "no node or gltf-validator (tools/setup --gltf-validator installs them)"

// Every kind of colour map (an animated one, shifted, among them; one that emits, with an alpha
// map baked in; one with a layer left out), see-through parts, a mesh without a material, and
// joints that move.
std::string madeModel(const TempDir& dir) {
    auto picture = [](int x, int y) { return TgaPixel{uint8_t(40 * x), uint8_t(60 * y), 7, 128}; };
    dir.write("rgb.tga", pictureTga(4, 4, 24, true, picture));
    dir.write("rgba.tga", pictureTga(4, 4, 32, false, picture));
    dir.write("map.bmp", pictureBmp(4, 4, 24, true, picture));
    dir.write("map.gif",
              makeGif(2, 2, std::string("\0\0\0\xff\xff\xff", 6), std::string("\0\1\1\0", 4), 1));
    dir.write("shifted.ini", animatedTextureIni(IniTexture{{{"rgb.tga", "1", 0.25f, 0}}, 0, 0.5f}));
    std::vector<FixtureMaterial> materials;
    for (const char* map :
         {"rgb.tga", "rgba.tga", "map.bmp", "map.gif", "missing.png", "shifted.ini"})
        materials.push_back(FixtureMaterial{{0.5f, 0.5f, 0.5f}, {0, 0, 0}, map});
    dir.write("trans.bmp", pictureBmp(4, 4, 24, true, [](int x, int) {
                  return TgaPixel{uint8_t(80 * x), 0, 0, 255};
              }));
    dir.write("shine add.tga", pictureTga(4, 4, 24, false, picture));
    materials[0].transparency = "0.500000";
    materials[2].emissive = {1, 1, 1};
    materials[2].alphaMap = "trans.bmp";
    materials[3].alphaMap = "shine add.tga";
    FixtureMesh arm = squareMesh(0, 2, 0, 1, 1), still = squareMesh(3, 0, 0, 1, -1);
    arm.joints = {0, 0, 1, -1};
    std::vector<FixtureMesh> meshes = {
        squareMesh(0, 0, 0, 1, 0), arm,   squareMesh(1, 1, 1, 1, 2), squareMesh(2, 2, 2, 1, 3),
        squareMesh(4, 4, 4, 1, 4), still, squareMesh(5, 5, 5, 1, 5)};
    FixtureJoint root{"root",
                      "",
                      {0, 1, 0},
                      {0, 0, 0.5f},
                      {{1, 0, 0, 0}, {20, 0, 2, 0}},
                      {{1, 0, 0, 0}, {10, 0, 3, 0}, {20, 0, -3, 0}}};
    FixtureJoint tip{"tip", "root", {0, 1, 0}, {}, {}, {{1, 0, 0, 0}, {20, 1, 0, 0}}};
    TextLayout layout;
    layout.header = textHeader(20);
    return dir.write("made.txt", modelText(meshes, materials, layout, {root, tip}));
}

TEST(GltfValidator, PassesTheSampleAndTheModelsTheWritersMake) {
    SKIP_WITHOUT_VALIDATOR();
    TempDir dir;
    FixtureMesh empty;
    TextLayout layout;
    layout.header = textHeader(20);
    FixtureJoint bank{"bank", "", {}, {}, {{0, 0, 0, 0}, {10, 1, 0, 0}}, {{0, 0, 0, 0}}};
    std::string bankModel = dir.write("bank.txt", modelText({empty}, {}, layout, {bank}));
    // Weighted vertices, and keys before frame 1 and past the last frame, which are cut.
    std::string weightedModel = dir.write("weighted.ms3d", binaryFile(weighted::model()));
    std::string cutModel =
        dir.write("cut.txt", modelText(poseMeshes(), {FixtureMaterial{}}, layout, poseJoints()));
    expectValid(writeBothForms(dir, {std::string(BRONTAVEL_SOURCE) + "/assets/enterprise.txt",
                                     madeModel(dir), bankModel, weightedModel, cutModel}));
}

TEST(GltfValidator, PassesTheRealModels) {
    SKIP_WITHOUT_VALIDATOR();
    std::string real = std::string(BRONTAVEL_FIXTURES) + "/ms3d/";
    if (!exists(real)) GTEST_SKIP() << "no " << real << " beside the repository";
    TempDir dir;
    expectValid(
        writeBothForms(dir, {real + "scorched-bat/bat.txt", real + "scorched-eagle2/eagle2.txt",
                             real + "sm-midi-vivid-3d/_Down Tap Note.txt"}));
}

} // namespace
