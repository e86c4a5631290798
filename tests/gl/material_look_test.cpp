// A named model drawn with its materials' look, each rule held to what it predicts of the pixels:
// the highlight where the light's reflection falls, a sphere-mapped map sampled at its middle, a
// layer's texels added, an alpha map's black cut out, an opaque RGBA map drawn as its RGB twin;
// and the built-in view untouched by any of it.
#include "../../scene/scene.h"
#include "../../tools/writers/bmp_writer.h"
#include "../../tools/writers/model_text.h"
#include "../../tools/writers/tga_writer.h"
#include "gl_helpers.h"

#include <GL/gl.h>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

constexpr int kSide = 250;

struct Rgba8 {
    int r, g, b, a;
};

// A sphere of radius 2 about the origin, its corners naming its own unit normals, fine enough
// that the lighting of its corners draws a highlight in its place.
FixtureMesh sphereMesh() {
    constexpr int kRings = 48, kSegments = 96;
    FixtureMesh mesh;
    for (int r = 0; r <= kRings; ++r)
        for (int s = 0; s <= kSegments; ++s) {
            double polar = M_PI * r / kRings, around = 2 * M_PI * s / kSegments;
            float x = float(std::sin(polar) * std::cos(around)), y = float(std::cos(polar)),
                  z = float(std::sin(polar) * std::sin(around));
            mesh.vertices.push_back({2 * x, 2 * y, 2 * z, 0, 0});
            mesh.normals.push_back({x, y, z});
        }
    auto at = [](int r, int s) { return r * (kSegments + 1) + s; };
    for (int r = 0; r < kRings; ++r)
        for (int s = 0; s < kSegments; ++s) {
            int a = at(r, s), b = at(r + 1, s), c = at(r + 1, s + 1), d = at(r, s + 1);
            mesh.triangles.push_back({a, d, c});
            mesh.triangles.push_back({a, c, b});
            mesh.cornerNormals.push_back({a, d, c});
            mesh.cornerNormals.push_back({a, c, b});
        }
    return mesh;
}

// A square facing the camera, side 4 at the origin, every corner at texture coordinate (0, 0): a
// map drawn with the file's coordinates shows its first texel all over.
FixtureMesh cornerSquare(float z = 0, int material = 0) {
    FixtureMesh square = squareMesh(0, 0, z, 4, material);
    for (auto& v : square.vertices)
        v[3] = v[4] = 0;
    return square;
}

// The window's frame of the named model seen straight on, its RGB bottom row first.
std::vector<unsigned char> straightFrame(const TempDir& dir, const std::string& text,
                                         std::string* console = nullptr) {
    dir.write("model.txt", text);
    std::string said = showIn(dir, "model.txt");
    if (console) *console = said;
    testScene().camera.yawDeg = 0;
    testScene().camera.pitchDeg = 0;
    testScene().playback.playing = false;
    return drawnFrame();
}

Pixel rgbAt(const std::vector<unsigned char>& frame, int x, int y) {
    const unsigned char* p = &frame[(size_t(y) * kSide + x) * 3];
    return Pixel{p[0], p[1], p[2]};
}

bool near(const Pixel& p, const Pixel& q, int by = 2) {
    return std::abs(p.r - q.r) <= by && std::abs(p.g - q.g) <= by && std::abs(p.b - q.b) <= by;
}

// A material lit by its emission alone and a black colour: its map is drawn as it is.
FixtureMaterial mapped(const std::string& map, const std::string& second = "") {
    FixtureMaterial material{{0, 0, 0}, {1, 1, 1}, map};
    material.alphaMap = second;
    return material;
}

// Where on the picture the sphere's highlight falls: the point whose normal is halfway between
// the way to the light and the eye's axis (the GL's viewer at infinity), as the frame places the
// sphere and the light in eye space, projected as the frame projects.
std::array<double, 2> predictedHighlight(const Scene& scene) {
    const Camera& camera = scene.camera;
    const Vector3& c = camera.framing.centre;
    double centre[3] = {-c.x, -c.y, camera.zoomZ - c.z};
    double s = camera.framing.scale, light[3] = {20 * s, 10 * s, 0};
    double best = -2, at[3] = {0, 0, 0};
    for (int i = 0; i <= 400; ++i)
        for (int j = 0; j <= 400; ++j) {
            double theta = M_PI * i / 400, phi = 2 * M_PI * j / 400;
            double n[3] = {std::sin(theta) * std::cos(phi), std::sin(theta) * std::sin(phi),
                           std::cos(theta)};
            double p[3], l[3], h[3], length = 0, half = 0;
            for (int k = 0; k < 3; ++k)
                p[k] = centre[k] + 2 * n[k], l[k] = light[k] - p[k], length += l[k] * l[k];
            for (int k = 0; k < 3; ++k)
                h[k] = l[k] / std::sqrt(length) + (k == 2), half += h[k] * h[k];
            double facing = (n[0] * h[0] + n[1] * h[1] + n[2] * h[2]) / std::sqrt(half);
            if (facing > best) best = facing, at[0] = p[0], at[1] = p[1], at[2] = p[2];
        }
    double f = 1 / std::tan(kFieldOfView / 2 * M_PI / 180);
    return {kSide / 2.0 * (1 + f * at[0] / -at[2]), kSide / 2.0 * (1 + f * at[1] / -at[2])};
}

// The brightest pixel of the difference between two frames, and how bright it is there.
struct Brightest {
    int x = 0, y = 0, gain = 0;
};

Brightest brightestGain(const std::vector<unsigned char>& shiny,
                        const std::vector<unsigned char>& matte) {
    Brightest b;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            Pixel s = rgbAt(shiny, x, y), m = rgbAt(matte, x, y);
            int gain = (s.r - m.r) + (s.g - m.g) + (s.b - m.b);
            if (gain > b.gain) b = Brightest{x, y, gain};
        }
    return b;
}

FixtureMaterial greySphere(const char* shininess, float specular) {
    FixtureMaterial material{{0.3f, 0.3f, 0.3f}, {0, 0, 0}, ""};
    material.shininess = shininess;
    material.specular = {specular, specular, specular};
    return material;
}

// The 16 x 16 map of the sphere-mapping cases: its middle half green, the rest red.
std::string middleGreenTga() {
    return pictureTga(16, 16, 24, false, [](int x, int y) {
        bool middle = x >= 4 && x < 12 && y >= 4 && y < 12;
        return middle ? TgaPixel{0, 255, 0, 255} : TgaPixel{255, 0, 0, 255};
    });
}

Rgba8 rgbaAt(const Picture& picture, int x, int y) {
    const unsigned char* p = &picture.rgba[(size_t(y) * picture.width + x) * 4];
    return Rgba8{p[0], p[1], p[2], p[3]};
}

} // namespace

// The sphere's highlight lies where the light's reflection falls; a shininess of 0 or
// one that is not a number gives none, whatever the specular colour, and one above 128 is held to
// 128.
TEST(MaterialLook, TheHighlightFallsWhereTheLightIsReflected) {
    TempDir dir;
    std::vector<unsigned char> matte =
        straightFrame(dir, modelText({sphereMesh()}, {greySphere("0.000000", 0)}));
    std::vector<unsigned char> shiny =
        straightFrame(dir, modelText({sphereMesh()}, {greySphere("40.000000", 0.4f)}));
    std::array<double, 2> predicted = predictedHighlight(testScene());
    // Light 0's specular is the GL's white: at its peak the highlight adds 0.4 of white, which
    // the sphere's dim grey leaves room for.
    Brightest b = brightestGain(shiny, matte);
    EXPECT_NEAR(b.x, predicted[0], 3);
    EXPECT_NEAR(b.y, predicted[1], 3);
    EXPECT_NEAR(b.gain, 3 * 0.4 * 255, 3 * 8);
    // Far from the highlight the sphere is as matte as it was.
    int fx = int(2 * kSide / 2.0 - predicted[0]), fy = int(2 * kSide / 2.0 - predicted[1]);
    EXPECT_TRUE(near(rgbAt(shiny, fx, fy), rgbAt(matte, fx, fy), 1));

    std::vector<unsigned char> held =
        straightFrame(dir, modelText({sphereMesh()}, {greySphere("128.000000", 1)}));
    struct Case {
        const char* shininess;
        float specular;
        const std::vector<unsigned char>* drawnAs;
    } cases[] = {{"0.000000", 1, &matte},
                 {"nan", 1, &matte},
                 {"-5.000000", 1, &matte},
                 {"300.000000", 1, &held}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shininess);
        EXPECT_EQ(
            straightFrame(dir, modelText({sphereMesh()}, {greySphere(c.shininess, c.specular)})),
            *c.drawnAs);
    }
}

// Each mesh's highlight is its own: a matte mesh drawn after a shiny one stays matte, moving or
// still.
TEST(MaterialLook, AMeshWithoutAHighlightAfterOneWithItStaysMatte) {
    TempDir dir;
    FixtureMesh shiny = sphereMesh(), matte = sphereMesh();
    matte.materialIndex = 1;
    for (auto& v : matte.vertices)
        v[0] += 5;
    for (auto& v : shiny.vertices)
        v[0] -= 5;
    std::vector<unsigned char> alone = straightFrame(
        dir, modelText({shiny, matte}, {greySphere("0.000000", 0), greySphere("0.000000", 0)}));
    std::vector<unsigned char> after = straightFrame(
        dir, modelText({shiny, matte}, {greySphere("40.000000", 1), greySphere("0.000000", 1)}));
    for (int y = 0; y < kSide; ++y)
        for (int x = kSide / 2 + 5; x < kSide; ++x)
            ASSERT_TRUE(near(rgbAt(after, x, y), rgbAt(alone, x, y), 0)) << x << ", " << y;
    EXPECT_GT(brightestGain(after, alone).gain, 200);
}

// A square facing the camera samples a sphere-mapped map at its middle, wherever its file's
// coordinates point, moving or still; a map whose name does not say "sphere" (a folder's does
// not count) keeps the file's coordinates.
TEST(MaterialLook, ASphereMappedSquareFacingTheCameraSamplesTheMapsMiddle) {
    TempDir dir;
    mkdir(dir.file("sphere").c_str(), 0755);
    struct Case {
        const char* map;
        bool sphereMapped;
    } cases[] = {{"chrome sphere.tga", true},
                 {"CHROME_SPHERE.TGA", true},
                 {"chrome.tga", false},
                 {"sphere/chrome.tga", false}};
    const Pixel green{0, 255, 0}, red{255, 0, 0};
    for (const Case& c : cases)
        for (bool moving : {false, true}) {
            SCOPED_TRACE(std::string(c.map) + (moving ? " moving" : " still"));
            dir.write(c.map, middleGreenTga());
            FixtureMesh square = cornerSquare();
            std::vector<FixtureJoint> joints;
            if (moving) {
                square.joints.assign(square.vertices.size(), 0);
                joints.push_back(FixtureJoint{
                    "spin", "", {0, 0, 0}, {0, 0, 0}, {}, {{1, 0, 0, 0}, {30, 0, 3, 0}}});
            }
            std::vector<unsigned char> frame =
                straightFrame(dir, modelText({square}, {mapped(c.map)}, {}, joints));
            EXPECT_EQ(testScene().model.animation.meshCount, moving ? 1u : 0u);
            for (int d : {-30, 0, 30})
                EXPECT_TRUE(
                    near(rgbAt(frame, kSide / 2 + d, kSide / 2 + d), c.sphereMapped ? green : red))
                    << rgbAt(frame, kSide / 2 + d, kSide / 2 + d);
        }
}

// A layer of one grey adds that grey to the mesh, drawn as its colour map alone draws, where the
// mesh is and nowhere else; the picture's alpha stays the mesh's coverage. Sphere-mapped or not,
// moving or still, a constant layer adds the same; one that cannot be read gives one line and adds
// nothing.
TEST(MaterialLook, AConstantGreyLayerAddsThatGrey) {
    TempDir dir;
    dir.write("paint.tga", solidTga(8, 8, 100, 50, 20));
    dir.write("shine add.tga", solidTga(8, 8, 40, 40, 40));
    dir.write("shine sphere.tga", solidTga(8, 8, 60, 60, 60));
    struct Case {
        const char* layer;
        bool moving;
        int added;
        const char* line;
    } cases[] = {{"", false, 0, nullptr},
                 {"shine add.tga", false, 40, nullptr},
                 {"shine add.tga", true, 40, nullptr},
                 {"shine sphere.tga", false, 60, nullptr},
                 {"gone add.tga", false, 0, "File not found - gone add.tga"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.layer) + (c.moving ? " moving" : ""));
        FixtureMesh square = squareMesh(0, 0, 0, 4, 0);
        std::vector<FixtureJoint> joints;
        if (c.moving) {
            square.joints.assign(square.vertices.size(), 0);
            joints.push_back(
                FixtureJoint{"spin", "", {0, 0, 0}, {0, 0, 0}, {}, {{1, 0, 0, 0}, {30, 0, 3, 0}}});
        }
        dir.write("model.txt", modelText({square}, {mapped("paint.tga", c.layer)}, {}, joints));
        Picture picture = pictureOf(dir, "model.txt");
        ASSERT_EQ(picture.width, kSide);
        Rgba8 middle = rgbaAt(picture, kSide / 2, kSide / 2);
        EXPECT_NEAR(middle.r, 100 + c.added, 1);
        EXPECT_NEAR(middle.g, 50 + c.added, 1);
        EXPECT_NEAR(middle.b, 20 + c.added, 1);
        EXPECT_EQ(middle.a, 255);
        Rgba8 corner = rgbaAt(picture, 2, 2);
        EXPECT_EQ(corner.r + corner.g + corner.b + corner.a, 0) << "the background is untouched";
        std::string console = readFile(dir.file("console.txt"));
        size_t lines = 0;
        for (size_t at = console.find(" - "); at != std::string::npos;
             at = console.find(" - ", at + 1))
            ++lines;
        EXPECT_EQ(lines, c.line ? 1u : 0u) << console;
        if (c.line) {
            EXPECT_NE(console.find(c.line), std::string::npos) << console;
        }
    }
}

// An alpha map black on its right half cuts that half of its opaque colour map out, as a colour
// map's own alpha does; one of another size, or one that cannot be read, gives one line and
// leaves the map opaque.
TEST(MaterialLook, AnAlphaMapCutsOutWhereItIsBlack) {
    TempDir dir;
    dir.write("fence.bmp", pictureBmp(16, 16, 24, false, [](int, int) {
                  return TgaPixel{200, 150, 100, 255};
              }));
    auto halves = [](int x, int) {
        return x < 8 ? TgaPixel{255, 255, 255, 255} : TgaPixel{0, 0, 0, 255};
    };
    dir.write("fence trans.bmp", pictureBmp(16, 16, 24, false, halves));
    dir.write("small trans.bmp", pictureBmp(8, 16, 24, false, halves));
    struct Case {
        const char* alphaMap;
        bool cut;
        const char* line;
    } cases[] = {{"fence trans.bmp", true, nullptr},
                 {"small trans.bmp", false, "Alpha map is not its colour map's size (16 x 16)"},
                 {"gone trans.bmp", false, "File not found - gone trans.bmp"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alphaMap);
        dir.write("model.txt",
                  modelText({squareMesh(0, 0, 0, 4, 0)}, {mapped("fence.bmp", c.alphaMap)}));
        Picture picture = pictureOf(dir, "model.txt");
        ASSERT_EQ(picture.width, kSide);
        int y = kSide / 2;
        Rgba8 left = rgbaAt(picture, kSide / 2 - 20, y), right = rgbaAt(picture, kSide / 2 + 20, y);
        EXPECT_EQ(left.a, 255);
        EXPECT_NEAR(left.r, 200, 1);
        EXPECT_EQ(right.a, c.cut ? 0 : 255);
        std::string console = readFile(dir.file("console.txt"));
        if (c.line) {
            EXPECT_NE(console.find(c.line), std::string::npos) << console;
        } else {
            EXPECT_EQ(console.find(" - "), std::string::npos) << console;
        }
    }
}

// An RGBA map whose alpha is 255 everywhere draws its mesh in the opaque pass, writing depth: a
// half-transparent square behind it, written after it, is hidden exactly as behind its RGB twin.
TEST(MaterialLook, AnAllOpaqueRgbaMapDrawsAsItsRgbTwin) {
    TempDir dir;
    auto picture = [](int x, int y) { return TgaPixel{uint8_t(16 * x), uint8_t(16 * y), 90, 255}; };
    dir.write("rgba.tga", pictureTga(16, 16, 32, false, picture));
    dir.write("rgb.tga", pictureTga(16, 16, 24, false, picture));
    FixtureMaterial behind{{0, 0, 0}, {0, 0, 1}, ""};
    behind.transparency = "0.500000";
    std::vector<unsigned char> frames[2];
    const char* maps[] = {"rgba.tga", "rgb.tga"};
    for (int i = 0; i < 2; ++i)
        frames[i] =
            straightFrame(dir, modelText({squareMesh(0, 0, 1, 4, 0), squareMesh(0, 0, -1, 6, 1)},
                                         {mapped(maps[i]), behind}));
    EXPECT_EQ(frames[0], frames[1]);
}

// Without a model named, the file's highlights, sphere maps and second maps change nothing: the
// picture and the console are those of the same model without them.
TEST(MaterialLook, TheBuiltInViewIgnoresTheMaterialsLook) {
    std::string pictures[2], consoles[2];
    for (int authored = 0; authored < 2; ++authored) {
        TempDir dir;
        dir.write("chrome sphere.tga", middleGreenTga());
        dir.write("shine add.tga", solidTga(4, 4, 90, 90, 90));
        dir.write("cut.tga", solidTga(4, 4, 0, 0, 0));
        FixtureMaterial shiny{{0.8f, 0.7f, 0.6f}, {0.1f, 0.1f, 0.1f}, "chrome sphere.tga"};
        FixtureMaterial cut{{0.8f, 0.7f, 0.6f}, {0, 0, 0}, "chrome sphere.tga"};
        if (authored) {
            shiny.shininess = "50.000000";
            shiny.specular = {1, 1, 1};
            shiny.alphaMap = "shine add.tga";
            cut.alphaMap = "cut.tga";
        }
        FixtureMesh big = sphereMesh(), other = sphereMesh();
        other.materialIndex = 1;
        for (auto& v : big.vertices)
            v[0] = v[0] * 5 - 8, v[1] *= 5, v[2] *= 5;
        for (auto& v : other.vertices)
            v[0] = v[0] * 5 + 8, v[1] *= 5, v[2] *= 5;
        dir.write("enterprise.txt", modelText({big, other}, {shiny, cut}));
        pictureOf(dir, "");
        pictures[authored] = readFile(dir.file("picture.png"));
        consoles[authored] = readFile(dir.file("console.txt"));
    }
    EXPECT_FALSE(pictures[0].empty());
    EXPECT_EQ(pictures[0], pictures[1]);
    EXPECT_EQ(consoles[0], consoles[1]);
}
