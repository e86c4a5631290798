// A named model drawn as its author made it: faces shaded by the file's own normals, see-through
// meshes blended over the opaque ones, the picture's alpha their coverage; and the built-in view
// untouched by either.
#include "../../tools/writers/file_bytes.h"
#include "../../tools/writers/model_text.h"
#include "../../tools/writers/tga_writer.h"
#include "../../window/window.h"
#include "gl_helpers.h"

#include <GL/gl.h>
#include <array>
#include <gtest/gtest.h>
#include <vector>

namespace {

using Corner = std::array<float, 3>;

// The six faces of a cube of side 4 about the origin: the outward normal, then two edge
// directions whose cross product it is, so the corners run counter-clockwise seen from outside.
struct Face {
    Corner normal, u, v;
};
const Face kFaces[6] = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                        {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
                        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}}};

Corner faceCorner(const Face& f, int k) {
    float su = (k == 1 || k == 2) ? 1 : -1, sv = k >= 2 ? 1 : -1;
    Corner c;
    for (int a = 0; a < 3; ++a)
        c[a] = 2 * (f.normal[a] + su * f.u[a] + sv * f.v[a]);
    return c;
}

// The cube as the modeller writes it: eight vertices shared by the faces, and a normal per face
// that each of its corners names. Without its normals (a zero one, which every corner falls back
// from), the shared vertices are smoothed across the edges.
FixtureMesh sharedCube(bool fileNormals) {
    FixtureMesh mesh;
    for (int i = 0; i < 8; ++i)
        mesh.vertices.push_back({i & 4 ? 2.f : -2.f, i & 2 ? 2.f : -2.f, i & 1 ? 2.f : -2.f, 0, 0});
    for (int f = 0; f < 6; ++f) {
        int index[4];
        for (int k = 0; k < 4; ++k) {
            Corner c = faceCorner(kFaces[f], k);
            index[k] = (c[0] > 0) * 4 + (c[1] > 0) * 2 + (c[2] > 0);
        }
        mesh.triangles.push_back({index[0], index[1], index[2]});
        mesh.triangles.push_back({index[0], index[2], index[3]});
        mesh.normals.push_back(kFaces[f].normal);
        mesh.cornerNormals.push_back({f, f, f});
        mesh.cornerNormals.push_back({f, f, f});
    }
    if (!fileNormals) mesh.normals = {{0, 0, 0}}, mesh.cornerNormals.clear();
    return mesh;
}

// The same cube with four vertices of its own per face: smoothing then gives each face its own
// normal, which is what a flat face is.
FixtureMesh splitCube() {
    FixtureMesh mesh;
    for (const Face& face : kFaces) {
        int first = int(mesh.vertices.size());
        for (int k = 0; k < 4; ++k) {
            Corner c = faceCorner(face, k);
            mesh.vertices.push_back({c[0], c[1], c[2], 0, 0});
        }
        mesh.triangles.push_back({first, first + 1, first + 2});
        mesh.triangles.push_back({first, first + 2, first + 3});
    }
    mesh.normals = {{0, 0, 0}};
    return mesh;
}

// The viewer's window frame of the named model, turned so that three faces show.
std::vector<unsigned char> turnedFrame(const TempDir& dir, const std::string& text) {
    dir.write("model.txt", text);
    showIn(dir, "model.txt");
    testScene().camera.yawDeg = 30;
    testScene().camera.pitchDeg = 20;
    testScene().playback.playing = false;
    return drawnFrame();
}

size_t differingPixels(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
    size_t differing = 0;
    for (size_t i = 0; i + 2 < a.size() && i + 2 < b.size(); i += 3)
        differing += a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2];
    return differing;
}

// A material lit by its emission alone (a black diffuse colour), so its colour is known exactly.
FixtureMaterial glowing(float r, float g, float b, const char* transparency = "1.000000") {
    FixtureMaterial material{{0, 0, 0}, {r, g, b}, ""};
    material.transparency = transparency;
    return material;
}

struct Rgba {
    int r, g, b, a;
};

Rgba rgbaAt(const Picture& picture, int x, int y) {
    const unsigned char* p = &picture.rgba[(size_t(y) * picture.width + x) * 4];
    return Rgba{p[0], p[1], p[2], p[3]};
}

bool near(const Rgba& p, const Rgba& q) {
    return std::abs(p.r - q.r) <= 1 && std::abs(p.g - q.g) <= 1 && std::abs(p.b - q.b) <= 1 &&
           std::abs(p.a - q.a) <= 1;
}

} // namespace

// Each face of the cube is shaded exactly as a cube whose faces have vertices of their own: flat,
// where smoothing its shared vertices shades every face with a gradient.
TEST(NamedLook, FileNormalsShadeEveryFaceFlat) {
    TempDir dir;
    std::vector<unsigned char> own = turnedFrame(dir, modelText({sharedCube(true)}, {}));
    std::vector<unsigned char> flat = turnedFrame(dir, modelText({splitCube()}, {}));
    std::vector<unsigned char> smoothed = turnedFrame(dir, modelText({sharedCube(false)}, {}));
    EXPECT_EQ(differingPixels(own, flat), 0u);
    EXPECT_GT(differingPixels(own, smoothed), size_t(250 * 250 / 10));
}

// A mesh that moves with a joint keeps its corners' normals and its transparency: at rest it is
// drawn from its vertex arrays exactly as the list draws it still.
TEST(NamedLook, AMovingMeshKeepsItsCornerNormalsAndItsTransparency) {
    TempDir dir;
    FixtureJoint spin{"spin", "", {0, 0, 0}, {0, 0, 0}, {}, {{1, 0, 0, 0}, {30, 0, 3, 0}}};
    for (const char* transparency : {"1.000000", "0.500000"}) {
        SCOPED_TRACE(transparency);
        FixtureMaterial material;
        material.transparency = transparency;
        FixtureMesh cube = sharedCube(true);
        std::vector<unsigned char> still = turnedFrame(dir, modelText({cube}, {material}));
        EXPECT_EQ(testScene().model.animation.meshCount, 0u);
        cube.joints.assign(cube.vertices.size(), 0);
        std::vector<unsigned char> moving =
            turnedFrame(dir, modelText({cube}, {material}, {}, {spin}));
        ASSERT_EQ(testScene().model.animation.meshCount, 1u);
        EXPECT_EQ(testScene().model.animation.meshes[0].vertexCount, 24u)
            << "one entry per vertex and face";
        EXPECT_EQ(differingPixels(still, moving), 0u);
    }
}

// A half-transparent blue square in front of an opaque red one, written first: the opaque one is
// drawn first all the same, the blue is blended over it, and where it covers nothing the picture
// is blue at half coverage.
TEST(NamedLook, SeeThroughMeshesBlendOverTheOpaqueOnesAndTheirCoverageIsTheAlpha) {
    TempDir dir;
    dir.write("model.txt", modelText({squareMesh(1, 0, 1, 4, 0), squareMesh(-1, 0, 0, 4, 1)},
                                     {glowing(0, 0, 1, "0.500000"), glowing(1, 0, 0)}));
    Picture picture = pictureOf(dir, "model.txt");
    ASSERT_EQ(picture.width, 250);
    const Rgba red{255, 0, 0, 255}, blended{128, 0, 128, 255}, blue{0, 0, 128, 128},
        nothing{0, 0, 0, 0};
    const Rgba* order[] = {&nothing, &red, &blended, &blue, &nothing};
    int stage = 0, run[5] = {};
    for (int x = 0; x < picture.width; ++x) {
        Rgba p = rgbaAt(picture, x, picture.height / 2);
        while (stage < 4 && !near(p, *order[stage]) && near(p, *order[stage + 1]))
            ++stage;
        ASSERT_TRUE(near(p, *order[stage]))
            << "column " << x << ": " << p.r << " " << p.g << " " << p.b << " " << p.a;
        ++run[stage];
    }
    for (int part = 1; part < 4; ++part)
        EXPECT_GT(run[part], 40) << "part " << part << " of the middle row";
}

// A 32-bit colour map whose right half is transparent: that half of the mesh draws nothing. (At
// the square's very edges the filter, repeating the map, takes in a little of its other side.)
TEST(NamedLook, AColourMapsTransparentHalfDrawsNothing) {
    TempDir dir;
    std::string body;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            body += bytesOf({255, 255, 255, x < 8 ? 255 : 0});
    dir.write("half.tga", makeTga(2, 32, 16, 16, body, 0, 8));
    dir.write("model.txt",
              modelText({squareMesh(0, 0, 0, 4, 0)}, {{{1, 1, 1}, {0, 0, 0}, "half.tga"}}));
    Picture picture = pictureOf(dir, "model.txt");
    ASSERT_EQ(picture.width, 250);
    int y = picture.height / 2, left = 0;
    while (left < picture.width && rgbaAt(picture, left, y).a == 0)
        ++left;
    ASSERT_LT(left, 100) << "the square's opaque half is drawn from its left edge";
    int right = picture.width - left, texel = (right - left) / 16;
    for (int x = left + texel; x < 110; ++x)
        EXPECT_EQ(rgbaAt(picture, x, y).a, 255) << "column " << x;
    for (int x = 140; x < right - texel; ++x)
        EXPECT_TRUE(near(rgbaAt(picture, x, y), Rgba{0, 0, 0, 0})) << "column " << x;
}

// Without a model named, the file's normals, transparency and see-through colour map change
// nothing: the picture and the console are those of the same model without them.
TEST(NamedLook, TheBuiltInViewIgnoresTheFilesNormalsAndTransparency) {
    std::string pictures[2], consoles[2];
    for (int authored = 0; authored < 2; ++authored) {
        TempDir dir;
        std::string body;
        for (int i = 0; i < 16; ++i)
            body += bytesOf({40, 160, 220, i < 8 ? 255 : 100});
        dir.write("map.tga", makeTga(2, 32, 4, 4, body, 0, 8));
        FixtureMaterial material{{0.8f, 0.7f, 0.6f}, {0.1f, 0.1f, 0.1f}, "map.tga"};
        if (authored) material.transparency = "0.300000";
        FixtureMesh cube = sharedCube(authored);
        if (!authored) cube.normals.clear();
        for (auto& v : cube.vertices)
            v[0] *= 3, v[1] *= 3, v[2] *= 3;
        dir.write("enterprise.txt", modelText({cube}, {material}));
        pictureOf(dir, "");
        pictures[authored] = readFile(dir.file("picture.png"));
        consoles[authored] = readFile(dir.file("console.txt"));
    }
    EXPECT_FALSE(pictures[0].empty());
    EXPECT_EQ(pictures[0], pictures[1]);
    EXPECT_EQ(consoles[0], consoles[1]);
}
