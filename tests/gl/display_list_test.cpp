// The compiled model under a real GL context: what the list draws, binds and releases.
#include "../../draw/draw.h"
#include "../../tools/writers/model_text.h"
#include "../../tools/writers/tga_writer.h"
#include "../../window/window.h"
#include "gl_helpers.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

namespace {

// Half of the 250 x 250 context, so (kCentre, kCentre) looks at the point the camera turns about,
// where a square at the origin covers it.
constexpr int kCentre = 125;

// The named map is written by no test here, so its load fails and is reported on the console,
// which the release test below counts on.
FixtureMaterial colour(float r, float g, float b, std::array<float, 3> emissive = {0, 0, 0}) {
    return {{r, g, b}, emissive, "none.tga"};
}

// Untextured drawing shows the material colours alone.
std::string showUntextured(const TempDir& dir, const std::vector<FixtureMesh>& meshes,
                           const std::vector<FixtureMaterial>& materials) {
    dir.write("enterprise.txt", modelText(meshes, materials));
    std::string console = showIn(dir);
    // The key comes after showIn, which replaces the whole window and would undo a setting made
    // earlier.
    pressKey(testWindow(), '1');
    return console;
}

} // namespace

TEST(DisplayList, DrawsTheMaterialColourLitFromThePositionalLight) {
    TempDir dir;
    showUntextured(dir, {squareMesh(0, 0, 0, 8, 0)}, {colour(1, 0, 0)});
    Pixel p = framePixel(kCentre, kCentre);
    EXPECT_GT(p.r, 200) << p;
    EXPECT_EQ(p.g, 0) << p;
    EXPECT_EQ(p.b, 0) << p;
    // pixelAt draws nothing: it reads the frame framePixel has just rendered.
    EXPECT_EQ(pixelAt(5, 5).r, 0) << "the clear colour is black";
}

TEST(DisplayList, AddsTheEmission) {
    TempDir dir;
    showUntextured(dir, {squareMesh(0, 0, 0, 8, 0)}, {colour(1, 0, 0, {0, 0, 1})});
    Pixel p = framePixel(kCentre, kCentre);
    EXPECT_GT(p.r, 200) << p;
    // The lit red material contributes no blue, so all 255 comes from the emission of 1.
    EXPECT_EQ(p.b, 255) << p;
}

TEST(DisplayList, CullsBackFaces) {
    TempDir dir;
    FixtureMesh away = squareMesh(0, 0, 0, 8, 0);
    // Swapping two corners reverses each triangle's winding: the square stays in place but shows
    // its back.
    for (auto& t : away.triangles)
        std::swap(t[1], t[2]);
    showUntextured(dir, {away}, {colour(1, 1, 1)});
    Pixel p = framePixel(kCentre, kCentre);
    EXPECT_EQ(p.r + p.g + p.b, 0) << p;
}

TEST(DisplayList, NearerTrianglesHideFartherOnesWhateverTheOrder) {
    TempDir dir;
    // The nearer blue square, at z = 2, comes first in the file. Without the depth test the larger
    // red one behind would paint over it.
    showUntextured(dir, {squareMesh(0, 0, 2, 4, 0), squareMesh(0, 0, -2, 8, 1)},
                   {colour(0, 0, 1), colour(1, 0, 0)});
    Pixel p = framePixel(kCentre, kCentre);
    EXPECT_EQ(p.r, 0) << p;
    EXPECT_GT(p.b, 150) << p;
}

// Mesa takes a white glColor after the restored white of a pop as no change, unless the current
// colour was set apart at start-up: the white mesh would come out red.
TEST(DisplayList, AWhiteMeshAfterARedOneIsWhite) {
    TempDir dir;
    showUntextured(dir, {squareMesh(-4, 0, 0, 4, 0), squareMesh(4, 0, 0, 4, 1)},
                   {colour(1, 0, 0), colour(1, 1, 1)});
    // Repeated frames let the colour left by one reach the next; each framePixel below draws
    // another.
    renderFrame(testScene());
    renderFrame(testScene());
    // Seen straight on from 25.5 units in a 45-degree view, 40 pixels are about 3.4 units, inside
    // squares reaching from 2 to 6 either side of the centre.
    Pixel red = framePixel(kCentre - 40, kCentre), white = framePixel(kCentre + 40, kCentre);
    EXPECT_EQ(red.g, 0) << red;
    EXPECT_GT(white.g, 150) << white;
    EXPECT_GT(white.b, 150) << white;
}

TEST(DisplayList, AMeshOutsideTheMaterialTableIsWhiteAndUntextured) {
    TempDir dir;
    // With one material only index 0 exists. Both -1 and 5 fall outside, but only 5 is reported.
    FixtureMesh none = squareMesh(-4, 0, 0, 4, -1), five = squareMesh(4, 0, 0, 4, 5);
    std::string console = showUntextured(dir, {none, five}, {colour(1, 0, 0)});
    EXPECT_NE(console.find("Mesh 1: material 5 does not exist\n"), std::string::npos) << console;
    EXPECT_EQ(console.find("Mesh 0: material"), std::string::npos) << console;
    Pixel left = framePixel(kCentre - 40, kCentre), right = pixelAt(kCentre + 40, kCentre);
    // Falling back to material 0 would give red, with no green at all.
    EXPECT_GT(left.g, 150) << left;
    EXPECT_GT(right.g, 150) << right;
}

TEST(DisplayList, ReleasesEveryMeshWithOneLineEach) {
    TempDir dir;
    std::string console = showUntextured(
        dir, {squareMesh(0, 0, 0, 1, 0), squareMesh(0, 0, 0, 1, 0)}, {colour(1, 1, 1)});
    // The whole text is compared, so order counts too: indices, then textures, then releases. Two
    // meshes share one material, yet its missing map is reported once.
    EXPECT_EQ(console, "Got Indices for mesh 0\n\nGot Indices for mesh 1\n\n\n"
                       "File not found - none.tga\nfreed mesh 0\nfreed mesh 1\n");
    // The list outlives the mesh arrays it was recorded from.
    EXPECT_TRUE(glIsList(testScene().model.list));
}

TEST(DisplayList, AModelWithoutMeshesIsAnEmptyList) {
    TempDir dir;
    std::string console = showUntextured(dir, {}, {});
    EXPECT_EQ(console, "Model file has no triangles: enterprise.txt\n");
    // A list with no commands is still a list to glIsList, so drawing it needs no special case.
    EXPECT_TRUE(glIsList(testScene().model.list));
    Pixel p = framePixel(kCentre, kCentre);
    EXPECT_EQ(p.r + p.g + p.b, 0) << p;
}

// Each mesh binds its own material's texture inside the list; the last one stays bound after.
TEST(DisplayList, BindsEachMeshsTextureInsideTheList) {
    TempDir dir;
    dir.write("red.tga", solidTga(4, 4, 255, 0, 0));
    dir.write("green.tga", solidTga(4, 4, 0, 255, 0));
    // Full white emission saturates the lighting, so each map's texels show undimmed.
    FixtureMaterial red{{1, 1, 1}, {1, 1, 1}, "red.tga"}, green{{1, 1, 1}, {1, 1, 1}, "green.tga"};
    dir.write("enterprise.txt",
              modelText({squareMesh(-4, 0, 0, 4, 0), squareMesh(4, 0, 0, 4, 1)}, {red, green}));
    // Called directly, since showUntextured would switch the textures off.
    showIn(dir);
    // Clears the binding left by loading, so the one found after drawing can only come from the
    // frame.
    glBindTexture(GL_TEXTURE_2D, 0);
    Pixel left = framePixel(kCentre - 40, kCentre), right = pixelAt(kCentre + 40, kCentre);
    EXPECT_GT(left.r, 200) << left;
    EXPECT_LT(left.g, 50) << left;
    EXPECT_GT(right.g, 200) << right;
    EXPECT_LT(right.r, 50) << right;
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_NE(bound, 0);
}
