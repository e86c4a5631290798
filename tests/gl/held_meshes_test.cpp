// A model's meshes drawn from their arrays before their lists are recorded (a picture's one frame,
// the window's first) against the same model drawn from its lists: the same pixels, byte for byte.
#include "../../tools/writers/model_text.h"
#include "../../tools/writers/tga_writer.h"
#include "gl_helpers.h"

#include <GL/gl.h>
#include <cmath>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

constexpr int kSide = 250;

std::vector<unsigned char> rgbaFrame() {
    renderFrame(testScene());
    glFinish();
    std::vector<unsigned char> rgba(size_t(kSide) * kSide * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kSide, kSide, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return rgba;
}

// The model shown in the test window as the window shows it, the built-in way without a name,
// turned so that every mesh faces the camera at a slant.
void show(const TempDir& dir, const char* model, bool recordLater, bool wireframe) {
    char previous[4096];
    ASSERT_TRUE(getcwd(previous, sizeof previous));
    ASSERT_EQ(chdir(dir.path.c_str()), 0);
    Scene& scene = testScene();
    releaseShownModel(scene);
    scene = Scene{};
    initGlState();
    Report report;
    ShowRequest request{.path = model ? model : kBuiltInModel, .builtIn = !model};
    request.recordLater = recordLater;
    EXPECT_EQ(showModel(scene, request, report), LoadStatus::loaded) << reportText(report);
    ASSERT_EQ(chdir(previous), 0);
    setProjection(scene, kSide, kSide);
    startView(scene, StartView{.yawDeg = 25, .pitchDeg = 15, .frame = 2});
    scene.wireframe = wireframe;
}

// A sphere whose corners name the file's normals (their copies drawn a slice at a time), a
// textured and highlighted square with an additive layer, a sphere-mapped one, a see-through one
// in front, one of transparency 0, one outside the material table, and one that moves.
std::string everyLook(const TempDir& dir) {
    dir.write("paint.tga", pictureTga(16, 16, 24, false, [](int x, int y) {
                  return TgaPixel{uint8_t(x * 16), uint8_t(y * 16), 128, 255};
              }));
    dir.write("shine add.tga", solidTga(8, 8, 40, 40, 40));
    dir.write("chrome sphere.tga", pictureTga(16, 16, 24, false, [](int x, int y) {
                  return TgaPixel{uint8_t(255 - x * 16), 64, uint8_t(y * 16), 255};
              }));
    FixtureMesh sphere;
    constexpr int kRings = 40, kSegments = 80;
    for (int r = 0; r <= kRings; ++r)
        for (int s = 0; s <= kSegments; ++s) {
            double polar = M_PI * r / kRings, around = 2 * M_PI * s / kSegments;
            float x = float(std::sin(polar) * std::cos(around)), y = float(std::cos(polar)),
                  z = float(std::sin(polar) * std::sin(around));
            sphere.vertices.push_back(
                {3 * x - 5, 3 * y, 3 * z, float(s) / kSegments, float(r) / kRings});
            sphere.normals.push_back({x, y, z});
        }
    for (int r = 0; r < kRings; ++r)
        for (int s = 0; s < kSegments; ++s) {
            int a = r * (kSegments + 1) + s, b = a + kSegments + 1, c = b + 1, d = a + 1;
            sphere.triangles.push_back({a, d, c});
            sphere.triangles.push_back({a, c, b});
            sphere.cornerNormals.push_back({a, d, c});
            sphere.cornerNormals.push_back({a, c, b});
        }
    FixtureMaterial paint{{0.6f, 0.5f, 0.4f}, {0.1f, 0, 0}, "paint.tga"};
    paint.shininess = "30.000000";
    paint.specular = {0.8f, 0.8f, 0.8f};
    paint.alphaMap = "shine add.tga";
    FixtureMaterial chrome{{0.7f, 0.7f, 0.7f}, {0, 0, 0}, "chrome sphere.tga"};
    FixtureMaterial glass{{0.2f, 0.4f, 0.9f}, {0, 0, 0}, ""};
    glass.transparency = "0.500000";
    FixtureMaterial unseen{{1, 0, 0}, {0, 0, 0}, ""};
    unseen.transparency = "0.000000";
    FixtureMesh moving = squareMesh(5, 4, 0, 3, 1);
    moving.joints.assign(moving.vertices.size(), 0);
    std::vector<FixtureJoint> joints{
        FixtureJoint{"spin", "", {0, 0, 0}, {0, 0, 0}, {}, {{1, 0, 0, 0}, {3, 0, 0, 1.5f}}}};
    std::vector<FixtureMesh> meshes{sphere,
                                    squareMesh(1, 0, 0, 4, 0),
                                    squareMesh(6, -2, 0, 4, 1),
                                    squareMesh(0, 0, 2, 6, 2),
                                    squareMesh(-2, 4, 1, 2, 3),
                                    squareMesh(2, -5, 0, 2, 7),
                                    moving};
    dir.write("model.txt", modelText(meshes, {paint, chrome, glass, unseen}, {}, joints));
    return "model.txt";
}

} // namespace

TEST(HeldMeshes, DrawTheSamePixelsAsTheListsBeforeAndAfterTheyAreRecorded) {
    TempDir dir;
    for (const char* file : {"enterprise.txt", "hull.tga", "nacelle.tga"})
        dir.write(file, readFile(std::string(BRONTAVEL_SOURCE "/assets/") + file));
    std::string model = everyLook(dir);
    struct Case {
        const char* name;
        const char* model;
        bool wireframe;
    } cases[] = {
        {"the built-in sample", nullptr, false},
        {"the sample named", "enterprise.txt", false},
        {"every look", model.c_str(), false},
        {"every look as edges", model.c_str(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        show(dir, c.model, false, c.wireframe);
        std::vector<unsigned char> fromLists = rgbaFrame();
        ASSERT_TRUE(glIsList(testScene().model.list));
        show(dir, c.model, true, c.wireframe);
        EXPECT_EQ(testScene().model.list, 0u) << "nothing recorded before the first frame";
        EXPECT_TRUE(rgbaFrame() == fromLists) << "the first frame, from the arrays";
        recordShownLists(testScene());
        EXPECT_TRUE(glIsList(testScene().model.list));
        EXPECT_TRUE(testScene().model.held.meshes.empty()) << "the arrays released";
        EXPECT_TRUE(rgbaFrame() == fromLists) << "the next frame, from the lists";
        int lit = 0;
        for (size_t i = 0; i < fromLists.size(); i += 4)
            lit += fromLists[i] + fromLists[i + 1] + fromLists[i + 2] > 0;
        EXPECT_GT(lit, 1000) << "the model is in the picture";
    }
    releaseShownModel(testScene());
}
