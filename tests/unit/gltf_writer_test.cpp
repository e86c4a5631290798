// The glTF writer on models made by the fixture writers: meshes, vertices and materials against
// the records, the colour maps inside the file against the maps decoded, and both forms of file.
#include "../../gltf/gltf_steps.h"
#include "../../texture/tga.h"
#include "../../tools/writers/bmp_writer.h"
#include "../../tools/writers/ini_writer.h"
#include "../../tools/writers/model_text.h"
#include "../../tools/writers/tga_writer.h"
#include "gltf_files.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <stb/stb_image.h>
#include <stb_image_write.h>

namespace {

// A square whose two triangles name normals of their own at the shared diagonal (0 and 2), and
// the same normal elsewhere: those two corners split, the other two are shared.
FixtureMesh creasedSquare(int material) {
    FixtureMesh mesh = squareMesh(0, 0, 0, 2, material);
    mesh.normals = {{0, 0, 1}, {0, 0.6f, 0.8f}};
    mesh.cornerNormals = {{0, 0, 0}, {1, 1, 0}};
    return mesh;
}

const tinygltf::Primitive& primitiveOf(const tinygltf::Model& document, size_t mesh) {
    return document.meshes.at(mesh).primitives.at(0);
}

std::vector<double> indicesOf(const tinygltf::Model& document, size_t mesh) {
    return accessorValues(document, primitiveOf(document, mesh).indices);
}

// Named as in the file; a name that is not UTF-8 is read as Latin-1, and a mesh the file names
// "" takes its number.
TEST(GltfMeshes, OneNodeAndMeshForEachMeshThatHoldsTriangles) {
    TempDir dir;
    FixtureMesh empty, hull = triangleMesh(0), unnamed = squareMesh(3, 0, 0, 1, -1);
    empty.materialIndex = -1;
    hull.name = "\"h\xfclle\"";
    unnamed.name = "\"\"";
    std::string path = dir.write("m.txt", modelText({hull, empty, unnamed}, {FixtureMaterial{}}));
    GltfOf gltf(path);
    ASSERT_TRUE(gltf.read);
    ASSERT_EQ(gltf.document.meshes.size(), 2u);
    EXPECT_EQ(indicesOf(gltf.document, 0).size(), 3u);
    EXPECT_EQ(indicesOf(gltf.document, 1).size(), 6u);
    EXPECT_EQ(gltf.document.scenes.at(0).nodes.size(), 2u);
    EXPECT_EQ(gltf.document.nodes.at(0).name, "h\xc3\xbclle");
    EXPECT_EQ(gltf.document.meshes.at(0).name, "h\xc3\xbclle");
    EXPECT_EQ(gltf.document.nodes.at(1).name, "mesh 2");
    EXPECT_EQ(gltf.document.materials.at(0).name, "material");
    // The file's one material, and the opaque white of a mesh without one.
    ASSERT_EQ(gltf.document.materials.size(), 2u);
    EXPECT_EQ(primitiveOf(gltf.document, 0).material, 0);
    EXPECT_EQ(primitiveOf(gltf.document, 1).material, 1);
    EXPECT_EQ(gltf.document.materials[1].pbrMetallicRoughness.baseColorFactor,
              (std::vector<double>{1, 1, 1, 1}));
    EXPECT_EQ(gltf.console.find("does not exist"), std::string::npos);
}

// Corners sharing a vertex but not its normal become two vertices; alike ones stay one. Each
// triangle keeps its corners' order, and so its winding.
TEST(GltfMeshes, CornersSplitWhereTheirNormalsDifferAndKeepTheirWinding) {
    TempDir dir;
    FixtureMesh square = creasedSquare(-1);
    GltfOf gltf(dir.write("m.txt", modelText({square}, {})));
    ASSERT_TRUE(gltf.read);
    const tinygltf::Primitive& primitive = primitiveOf(gltf.document, 0);
    std::vector<double> positions = attribute(gltf.document, primitive, "POSITION");
    std::vector<double> normals = attribute(gltf.document, primitive, "NORMAL");
    std::vector<double> texCoords = attribute(gltf.document, primitive, "TEXCOORD_0");
    std::vector<double> indices = indicesOf(gltf.document, 0);
    EXPECT_EQ(positions.size(), 6u * 3);
    ASSERT_EQ(indices.size(), 6u);
    const float expectedNormals[2][3] = {{0, 0, 1}, {0, 0.6f, 0.8f}};
    for (size_t t = 0; t < 2; ++t)
        for (size_t c = 0; c < 3; ++c) {
            size_t v = size_t(indices[t * 3 + c]), k = size_t(square.triangles[t][c]);
            int n = square.cornerNormals[t][c];
            for (size_t i = 0; i < 3; ++i) {
                EXPECT_FLOAT_EQ(float(positions[v * 3 + i]), square.vertices[k][i]);
                EXPECT_NEAR(normals[v * 3 + i], expectedNormals[n][i], 1e-6);
            }
            // The texture coordinates as the file has them: v = 0 samples the map's first row
            // in the viewer, as in glTF.
            EXPECT_FLOAT_EQ(float(texCoords[v * 2]), square.vertices[k][3]);
            EXPECT_FLOAT_EQ(float(texCoords[v * 2 + 1]), square.vertices[k][4]);
        }
    const tinygltf::Accessor& bounds =
        gltf.document.accessors.at(size_t(primitive.attributes.at("POSITION")));
    EXPECT_EQ(bounds.minValues, (std::vector<double>{-1, -1, 0}));
    EXPECT_EQ(bounds.maxValues, (std::vector<double>{1, 1, 0}));
}

// A fan of 100 triangles about one vertex, each naming a normal of its own: every corner keeps
// the normal it names, however many the vertex carries.
TEST(GltfMeshes, AVertexWithManyNormalsKeepsEachCornersOwn) {
    TempDir dir;
    FixtureMesh fan;
    fan.materialIndex = -1;
    fan.vertices = {{0, 0, 0, 0, 0}};
    for (int i = 0; i < 100; ++i) {
        float a = float(i) * 0.06f;
        fan.vertices.push_back({std::cos(a), std::sin(a), 0, 0, 0});
        fan.vertices.push_back({std::cos(a + 0.05f), std::sin(a + 0.05f), 0, 0, 0});
        fan.triangles.push_back({0, 2 * i + 1, 2 * i + 2});
        fan.normals.push_back({std::sin(a), 0, std::cos(a)});
        fan.cornerNormals.push_back({i, i, i});
    }
    GltfOf gltf(dir.write("fan.txt", modelText({fan}, {})));
    ASSERT_TRUE(gltf.read);
    const tinygltf::Primitive& primitive = primitiveOf(gltf.document, 0);
    std::vector<double> normals = attribute(gltf.document, primitive, "NORMAL");
    std::vector<double> indices = indicesOf(gltf.document, 0);
    ASSERT_EQ(indices.size(), 300u);
    for (size_t t = 0; t < 100; ++t) {
        size_t v = size_t(indices[t * 3]);
        EXPECT_NEAR(normals[v * 3], fan.normals[t][0], 1e-5) << t;
        EXPECT_NEAR(normals[v * 3 + 2], fan.normals[t][2], 1e-5) << t;
    }
}

// The built-in model's normals are the smooth ones the viewer computes, made unit.
TEST(GltfMeshes, TheBuiltInModelTakesTheSmoothNormals) {
    TempDir dir;
    FixtureMesh tent;
    tent.materialIndex = -1;
    tent.vertices = {{-1, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 1, 0, 0}, {1, 0, 0, 0, 0}};
    tent.triangles = {{0, 2, 1}, {2, 3, 1}};
    GltfOf gltf(dir.write("enterprise.txt", modelText({tent}, {})), GltfForm::binary,
                builtInRead());
    ASSERT_TRUE(gltf.read);
    std::vector<double> normals = attribute(gltf.document, primitiveOf(gltf.document, 0), "NORMAL");
    ASSERT_EQ(normals.size(), 4u * 3);
    for (size_t v = 0; v < 4; ++v)
        EXPECT_NEAR(std::hypot(normals[v * 3], normals[v * 3 + 1], normals[v * 3 + 2]), 1, 1e-6);
}

TEST(GltfMaterials, FollowTheViewersLookAndBlendWhereItBlends) {
    TempDir dir;
    dir.write("alpha.tga", pictureTga(2, 2, 32, false, [](int, int) {
                  return TgaPixel{9, 9, 9, 128};
              }));
    dir.write("plain.tga", solidTga(2, 2, 10, 20, 30));
    FixtureMaterial opaque{{0.25f, 0.5f, 0.75f}, {0.1f, 0.2f, 0.3f}, "plain.tga"};
    opaque.shininess = "30.000000";
    FixtureMaterial half{{1, 1, 1}, {0, 0, 0}, ""};
    half.transparency = "0.500000";
    FixtureMaterial cutOut{{1, 1, 1}, {0, 0, 0}, "alpha.tga"};
    FixtureMaterial missing{{1, 1, 1}, {0, 0, 0}, "gone.tga"};
    std::string path = dir.write(
        "m.txt", modelText({triangleMesh(0), triangleMesh(1), triangleMesh(2), triangleMesh(3)},
                           {opaque, half, cutOut, missing}));
    GltfOf gltf(path);
    ASSERT_TRUE(gltf.read);
    const std::vector<tinygltf::Material>& m = gltf.document.materials;
    ASSERT_EQ(m.size(), 4u);
    std::vector<double> colour = m[0].pbrMetallicRoughness.baseColorFactor;
    EXPECT_NEAR(colour[0], 0.25, 1e-6);
    EXPECT_NEAR(colour[2], 0.75, 1e-6);
    EXPECT_EQ(colour[3], 1);
    EXPECT_NEAR(m[0].emissiveFactor[1], 0.2, 1e-6);
    EXPECT_EQ(m[0].pbrMetallicRoughness.metallicFactor, 0);
    EXPECT_NEAR(m[0].pbrMetallicRoughness.roughnessFactor, std::pow(2.0 / 32, 0.25), 1e-6);
    EXPECT_EQ(m[0].pbrMetallicRoughness.baseColorTexture.index, 0);
    EXPECT_FALSE(m[0].doubleSided);
    const char* modes[] = {"OPAQUE", "BLEND", "BLEND", "OPAQUE"};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(m[i].alphaMode, modes[i]) << "material " << i;
    EXPECT_NEAR(m[1].pbrMetallicRoughness.baseColorFactor[3], 0.5, 1e-6);
    // A map that cannot be read leaves its material untextured, said as a picture says it.
    EXPECT_EQ(m[3].pbrMetallicRoughness.baseColorTexture.index, -1);
    EXPECT_NE(gltf.console.find("File not found - " + dir.file("gone.tga")), std::string::npos);
    EXPECT_EQ(gltf.document.images.size(), 2u);
}

// An animated map goes in as its first frame, shifted as a picture at time 0 shifts it (the map's
// offset and that frame's translate), blended where any of its frames has alpha; its scrolling
// and its other frames are not written. One that cannot be shown says so as a picture does.
TEST(GltfMaterials, AnAnimatedMapIsItsFirstFrameShiftedAsAtTimeZero) {
    TempDir dir;
    dir.write("first.tga", solidTga(2, 2, 200, 10, 10));
    dir.write("later.tga", pictureTga(2, 2, 32, false, [](int, int) {
                  return TgaPixel{9, 9, 9, 128};
              }));
    IniTexture shifted{{{"first.tga", "0.5", 0.25f, 0}, {"later.tga", "0.5"}}, 0.125f, 0.5f, 1, 0};
    IniTexture still{{{"first.tga", "1"}}};
    dir.write("shifted.ini", animatedTextureIni(shifted));
    dir.write("still.ini", animatedTextureIni(still));
    dir.write("empty.ini", animatedTextureIni(IniTexture{}));
    FixtureMaterial a{{1, 1, 1}, {0, 0, 0}, "shifted.ini"}, b{{1, 1, 1}, {0, 0, 0}, "still.ini"},
        c{{1, 1, 1}, {0, 0, 0}, "empty.ini"};
    std::string path = dir.write(
        "m.txt", modelText({triangleMesh(0), triangleMesh(1), triangleMesh(2)}, {a, b, c}));
    GltfOf gltf(path);
    ASSERT_TRUE(gltf.read);
    const std::vector<tinygltf::Material>& m = gltf.document.materials;
    ASSERT_EQ(m.size(), 3u);
    const tinygltf::TextureInfo& moved = m[0].pbrMetallicRoughness.baseColorTexture;
    EXPECT_EQ(moved.index, 0);
    ASSERT_EQ(moved.extensions.count("KHR_texture_transform"), 1u);
    const tinygltf::Value& offset = moved.extensions.at("KHR_texture_transform").Get("offset");
    EXPECT_NEAR(offset.Get(0).GetNumberAsDouble(), 0.125 + 0.25, 1e-6);
    EXPECT_NEAR(offset.Get(1).GetNumberAsDouble(), 0.5, 1e-6);
    EXPECT_EQ(m[0].alphaMode, "BLEND") << "a later frame has alpha";
    EXPECT_EQ(m[1].pbrMetallicRoughness.baseColorTexture.index, 0) << "the first frame, shared";
    EXPECT_EQ(m[1].pbrMetallicRoughness.baseColorTexture.extensions.size(), 0u);
    EXPECT_EQ(m[1].alphaMode, "OPAQUE");
    EXPECT_EQ(m[2].pbrMetallicRoughness.baseColorTexture.index, -1);
    EXPECT_NE(gltf.console.find("No frame (Frame0000 and Delay0000) - " + dir.file("empty.ini")),
              std::string::npos)
        << gltf.console;
    EXPECT_EQ(gltf.document.images.size(), 1u);
    EXPECT_EQ(gltf.document.extensionsUsed, std::vector<std::string>{"KHR_texture_transform"});
}

// A name is kept when it is UTF-8 and read as Latin-1 otherwise, so the JSON writer takes every
// one: overlong forms, surrogates, code points past U+10FFFF and cut sequences are not UTF-8.
TEST(GltfNames, EveryNameBecomesUtf8) {
    const struct {
        const char* name;
        const char* utf8;
    } cases[] = {{"hull", "hull"},
                 {"h\xc3\xbclle", "h\xc3\xbclle"},
                 {"\xe2\x82\xac \xf0\x9f\x9a\x80", "\xe2\x82\xac \xf0\x9f\x9a\x80"},
                 {"h\xfclle", "h\xc3\xbclle"},
                 {"\xc0\xaf", "\xc3\x80\xc2\xaf"},
                 {"\xed\xa0\x80", "\xc3\xad\xc2\xa0\xc2\x80"},
                 {"\xf4\x90\x80\x80", "\xc3\xb4\xc2\x90\xc2\x80\xc2\x80"},
                 {"\xe2\x82", "\xc3\xa2\xc2\x82"}};
    for (const auto& c : cases) {
        std::string name = gltfName(c.name);
        EXPECT_EQ(name, c.utf8);
        EXPECT_NO_THROW(nlohmann::json(name).dump()) << c.name;
    }
}

// glTF's roughness from the modeller's specular exponent: (2 / (n + 2))^(1/4), n held to 0..128.
TEST(GltfMaterials, RoughnessFollowsShininessByOneRule) {
    const struct {
        float shininess;
        double roughness;
    } cases[] = {{0, 1},
                 {2, std::pow(0.5, 0.25)},
                 {30, std::pow(2.0 / 32, 0.25)},
                 {128, std::pow(2.0 / 130, 0.25)},
                 {500, std::pow(2.0 / 130, 0.25)},
                 {-4, 1},
                 {NAN, 1}};
    for (const auto& c : cases)
        EXPECT_NEAR(roughnessOf(c.shininess), c.roughness, 1e-6) << c.shininess;
}

// The pixels a map's image holds, decoded as the viewer decodes the file.
std::vector<unsigned char> decodedMap(const std::string& path, int& channels) {
    TgaImage image{};
    EXPECT_EQ(readTga(path.c_str(), image, 0), 1);
    channels = image.format == PixelFormat::rgba ? 4 : 3;
    std::vector<unsigned char> pixels(image.pixels,
                                      image.pixels + size_t(image.width) * image.height * channels);
    releaseImage(image);
    return pixels;
}

std::vector<unsigned char> decodedImage(const tinygltf::Image& image, int channels) {
    int w = 0, h = 0, n = 0;
    unsigned char* pixels =
        stbi_load_from_memory(image.image.data(), int(image.image.size()), &w, &h, &n, channels);
    std::vector<unsigned char> out(pixels, pixels + size_t(w) * h * channels);
    stbi_image_free(pixels);
    return out;
}

void appendBytes(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), size_t(size));
}

// Every map's image holds the rows the viewer's texture holds, first row first; a PNG goes in as
// the file stands, and a map two materials name is one image.
TEST(GltfImages, HoldTheDecodedMapsAndThePngFileItself) {
    TempDir dir;
    auto picture = [](int x, int y) { return TgaPixel{uint8_t(40 * x), uint8_t(60 * y), 7, 200}; };
    dir.write("rgb.tga", pictureTga(4, 3, 24, true, picture));
    dir.write("rgba.tga", pictureTga(4, 3, 32, false, picture));
    dir.write("map.bmp", pictureBmp(4, 3, 24, false, picture));
    std::string png;
    unsigned char pixels[2 * 2 * 3] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    stbi_write_png_to_func(appendBytes, &png, 2, 2, 3, pixels, 6);
    dir.write("map.png", png);
    std::vector<std::string> maps = {"rgb.tga", "rgba.tga", "map.bmp", "map.png", "rgb.tga"};
    std::vector<FixtureMaterial> materials;
    std::vector<FixtureMesh> meshes;
    for (size_t i = 0; i < maps.size(); ++i) {
        materials.push_back(FixtureMaterial{{1, 1, 1}, {0, 0, 0}, maps[i]});
        meshes.push_back(triangleMesh(int(i)));
    }
    GltfOf gltf(dir.write("m.txt", modelText(meshes, materials)));
    ASSERT_TRUE(gltf.read);
    ASSERT_EQ(gltf.document.images.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(maps[i]);
        const tinygltf::Image& image = gltf.document.images[i];
        EXPECT_EQ(image.mimeType, "image/png");
        int channels = 0;
        std::vector<unsigned char> expected = decodedMap(dir.file(maps[i]), channels);
        EXPECT_EQ(decodedImage(image, channels), expected);
    }
    EXPECT_EQ(
        std::string(gltf.document.images[3].image.begin(), gltf.document.images[3].image.end()),
        png);
    EXPECT_EQ(gltf.document.materials[4].pbrMetallicRoughness.baseColorTexture.index, 0);
}

// Many maps of many rows, made PNGs at once on several threads: each image, in its material's
// place, decodes to the rows the viewer's texture holds.
TEST(GltfImages, ManyLargeMapsEncodedAtOnceHoldTheirRows) {
    TempDir dir;
    struct Map {
        std::string name;
        int width, height, bits;
    } maps[] = {{"a.tga", 301, 170, 24}, {"b.tga", 64, 513, 32}, {"c.bmp", 257, 129, 24},
                {"d.tga", 1, 700, 32},   {"e.bmp", 640, 3, 24},  {"f.tga", 128, 128, 24}};
    std::vector<FixtureMaterial> materials;
    std::vector<FixtureMesh> meshes;
    for (size_t i = 0; i < std::size(maps); ++i) {
        const Map& map = maps[i];
        auto picture = [i](int x, int y) {
            return TgaPixel{uint8_t(x * 7 + int(i) * 31), uint8_t(y * 3 ^ x), uint8_t((x * y) >> 3),
                            uint8_t(255 - y)};
        };
        bool bmp = map.name.back() == 'p';
        dir.write(map.name, bmp ? pictureBmp(map.width, map.height, map.bits, false, picture)
                                : pictureTga(map.width, map.height, map.bits, i % 2 == 0, picture));
        materials.push_back(FixtureMaterial{{1, 1, 1}, {0, 0, 0}, map.name});
        meshes.push_back(triangleMesh(int(i)));
    }
    GltfOf gltf(dir.write("m.txt", modelText(meshes, materials)));
    ASSERT_TRUE(gltf.read);
    ASSERT_EQ(gltf.document.images.size(), std::size(maps));
    for (size_t i = 0; i < std::size(maps); ++i) {
        SCOPED_TRACE(maps[i].name);
        int channels = 0;
        std::vector<unsigned char> expected = decodedMap(dir.file(maps[i].name), channels);
        EXPECT_EQ(decodedImage(gltf.document.images[i], channels), expected);
        EXPECT_EQ(gltf.document.textures[i].source, int(i));
    }
}

// A PNG's colour-space and pixel-aspect chunks, which glTF does not take, are left out; its
// pixels' chunks go in as they stand.
TEST(GltfImages, APngKeepsItsCriticalChunksAlone) {
    std::string png;
    unsigned char pixels[3] = {200, 100, 50};
    stbi_write_png_to_func(appendBytes, &png, 1, 1, 3, pixels, 3);
    std::string gamma("\0\0\0\4gAMA\0\0\xb1\x8f\0\0\0\0", 16);
    std::string withGamma = png.substr(0, 33) + gamma + png.substr(33);
    std::vector<unsigned char> kept;
    ASSERT_TRUE(keepPlainPngChunks(reinterpret_cast<const unsigned char*>(withGamma.data()),
                                   withGamma.size(), kept));
    EXPECT_EQ(std::string(kept.begin(), kept.end()), png);
    std::string cut = png.substr(0, png.size() - 6);
    EXPECT_FALSE(
        keepPlainPngChunks(reinterpret_cast<const unsigned char*>(cut.data()), cut.size(), kept));
}

// The JSON form holds the same document, its buffer and images as data URIs.
TEST(GltfForms, TheJsonFileHoldsTheSameDocumentWithDataUris) {
    TempDir dir;
    dir.write("plain.tga", solidTga(2, 2, 10, 20, 30));
    std::string path =
        dir.write("m.txt", modelText({creasedSquare(0)},
                                     {FixtureMaterial{{1, 1, 1}, {0, 0, 0}, "plain.tga"}}));
    GltfOf binary(path), json(path, GltfForm::json);
    ASSERT_TRUE(binary.read);
    ASSERT_TRUE(json.read);
    std::string text(json.file.begin(), json.file.end());
    EXPECT_NE(text.find("\"uri\": \"data:application/octet-stream;base64,"), std::string::npos);
    EXPECT_NE(text.find("\"uri\": \"data:image/png;base64,"), std::string::npos);
    EXPECT_EQ(std::string(binary.file.begin(), binary.file.begin() + 4), "glTF");
    EXPECT_EQ(indicesOf(json.document, 0), indicesOf(binary.document, 0));
    EXPECT_EQ(attribute(json.document, primitiveOf(json.document, 0), "NORMAL"),
              attribute(binary.document, primitiveOf(binary.document, 0), "NORMAL"));
    ASSERT_EQ(json.document.images.size(), 1u);
    EXPECT_EQ(json.document.images[0].image, binary.document.images[0].image);
}

} // namespace

// A named model's look as glTF holds it: a colour map that emits is also the emissive texture,
// an alpha map's grey is baked into the embedded image (which blends), a map opaque everywhere is
// OPAQUE, and sphere-mapped maps and layers, which glTF has no place for, are said in one line:
// the map goes in as a plain map, the layer not at all. The built-in model's reading keeps none.
TEST(GltfMaterials, KeepTheNamedModelsEmissionAlphaMapsAndOpaqueMaps) {
    TempDir dir;
    auto halves = [](int x, int) {
        return x < 2 ? TgaPixel{255, 255, 255, 255} : TgaPixel{0, 0, 0, 255};
    };
    dir.write("card.tga", solidTga(4, 4, 200, 100, 50));
    dir.write("fence.bmp", pictureBmp(4, 4, 24, false, [](int, int) {
                  return TgaPixel{10, 20, 30, 255};
              }));
    dir.write("fence trans.bmp", pictureBmp(4, 4, 24, false, halves));
    dir.write("opaque.tga", pictureTga(4, 4, 32, false, [](int x, int) {
                  return TgaPixel{uint8_t(50 * x), 9, 9, 255};
              }));
    dir.write("chrome sphere.tga", solidTga(4, 4, 90, 90, 90));
    dir.write("shine add.tga", solidTga(4, 4, 40, 40, 40));
    FixtureMaterial card{{1, 1, 1}, {1, 1, 1}, "card.tga"};
    FixtureMaterial dark{{1, 1, 1}, {0, 0, 0}, "card.tga"};
    FixtureMaterial fence{{1, 1, 1}, {0, 0, 0}, "fence.bmp"};
    fence.alphaMap = "fence trans.bmp";
    FixtureMaterial opaque{{1, 1, 1}, {0, 0, 0}, "opaque.tga"};
    FixtureMaterial chrome{{1, 1, 1}, {0, 0, 0}, "chrome sphere.tga"};
    chrome.alphaMap = "shine add.tga";
    FixtureMaterial shine{{1, 1, 1}, {0, 0, 0}, "card.tga"};
    shine.alphaMap = "shine add.tga";
    std::vector<FixtureMesh> meshes;
    for (int i = 0; i < 6; ++i)
        meshes.push_back(triangleMesh(i));
    std::string path =
        dir.write("m.txt", modelText(meshes, {card, dark, fence, opaque, chrome, shine}));

    GltfOf gltf(path);
    ASSERT_TRUE(gltf.read);
    const std::vector<tinygltf::Material>& m = gltf.document.materials;
    ASSERT_EQ(m.size(), 6u);
    EXPECT_EQ(m[0].emissiveTexture.index, m[0].pbrMetallicRoughness.baseColorTexture.index);
    EXPECT_GE(m[0].emissiveTexture.index, 0);
    EXPECT_EQ(m[1].emissiveTexture.index, -1);
    const char* modes[] = {"OPAQUE", "OPAQUE", "BLEND", "OPAQUE", "OPAQUE", "OPAQUE"};
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(m[i].alphaMode, modes[i]) << "material " << i;
    int fenceImage =
        gltf.document.textures.at(size_t(m[2].pbrMetallicRoughness.baseColorTexture.index)).source;
    std::vector<unsigned char> baked = decodedImage(gltf.document.images.at(size_t(fenceImage)), 4);
    ASSERT_EQ(baked.size(), 4u * 4 * 4);
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(baked[size_t(x) * 4], 10) << "column " << x;
        EXPECT_EQ(baked[size_t(x) * 4 + 3], x < 2 ? 255 : 0) << "column " << x;
    }
    // card, fence with its alpha, opaque, chrome: the layer's map is not among the images.
    EXPECT_EQ(gltf.document.images.size(), 4u);
    const std::string line =
        "Not in glTF 2.0: 1 sphere-mapped maps written as plain maps, 2 additive layers left out\n";
    EXPECT_EQ(gltf.notices, line);

    GltfOf builtIn(path, GltfForm::binary, builtInRead());
    ASSERT_TRUE(builtIn.read);
    EXPECT_EQ(builtIn.document.materials.at(0).emissiveTexture.index, -1);
    EXPECT_EQ(builtIn.notices, "");
}
