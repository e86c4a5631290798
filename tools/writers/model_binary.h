// The modeller's binary files, written from plain records (by the tests, the fuzzers' seeds and
// make_model), and each one's text twin: the text file the reader makes the same records of, its
// vertices split by (vertex, s, t), a normal for every corner, and its key times in frames.
#pragma once

#include "model_text.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

struct BinaryVertex3 {
    float x, y, z;
};

struct BinaryFixtureVertex {
    BinaryVertex3 position;
    int joint = -1;
};

struct BinaryFixtureTriangle {
    std::array<int, 3> vertices;
    std::array<BinaryVertex3, 3> normals;
    std::array<float, 3> s, t;
};

struct BinaryFixtureGroup {
    std::string name;
    std::vector<int> triangles;
    int material = -1;
};

struct BinaryFixtureMaterial {
    std::string name = "material";
    std::array<float, 4> ambient{0.2f, 0.2f, 0.2f, 1};
    std::array<float, 4> diffuse{0.8f, 0.8f, 0.8f, 1};
    std::array<float, 4> specular{0, 0, 0, 1};
    std::array<float, 4> emissive{0, 0, 0, 1};
    float shininess = 0;
    float transparency = 1;
    std::string colourMap;
    std::string alphaMap;
};

// Keys as (time in seconds, x, y, z).
struct BinaryFixtureJoint {
    std::string name;
    std::string parent;
    BinaryVertex3 angles{0, 0, 0};
    BinaryVertex3 position{0, 0, 0};
    std::vector<std::array<float, 4>> rotationKeys;
    std::vector<std::array<float, 4>> positionKeys;
};

// `extras` are the bytes after the joints, as written (see binaryExtras).
struct BinaryFixture {
    int version = 4;
    std::vector<BinaryFixtureVertex> vertices;
    std::vector<BinaryFixtureTriangle> triangles;
    std::vector<BinaryFixtureGroup> groups;
    std::vector<BinaryFixtureMaterial> materials;
    float framesPerSecond = 24;
    int frames = 30;
    std::vector<BinaryFixtureJoint> joints;
    std::string extras;
};

// Little-endian and packed, as the file stores its fields.
struct ByteWriter {
    std::string bytes;
    void u8(int v) { bytes += char(v & 0xFF); }
    void u16(int v) {
        u8(v);
        u8(v >> 8);
    }
    void i32(int64_t v) {
        u16(int(v & 0xFFFF));
        u16(int((v >> 16) & 0xFFFF));
    }
    void f32(float v) {
        uint32_t bits;
        memcpy(&bits, &v, sizeof bits);
        i32(bits);
    }
    void vector(const BinaryVertex3& v) {
        f32(v.x);
        f32(v.y);
        f32(v.z);
    }
    // A fixed-size text field, NUL-padded (a name that fills it has no NUL).
    void text(const std::string& s, size_t size) {
        std::string field = s.substr(0, size);
        field.resize(size, '\0');
        bytes += field;
    }
};

std::string binaryFile(const BinaryFixture& model);

// The optional sections as the modeller writes them: comments (a group's, a joint's and the
// model's), the vertex extras at `vertexSubVersion`, the joints' colours and the model extra.
std::string binaryExtras(const BinaryFixture& model, int vertexSubVersion = 3);

// A vertex's three more joints, and the weights of its own joint and of the first two of them, as
// the vertex extras hold them: of 100 from sub-version 2, of 255 in sub-version 1.
struct BinaryFixtureWeights {
    std::array<int, 3> joints{-1, -1, -1};
    std::array<int, 3> weights{0, 0, 0};
};

// The optional sections with no comments and each vertex's joints and weights at `subVersion`,
// in the file's order of vertices, and no more.
std::string weightExtras(const std::vector<BinaryFixtureWeights>& vertices, int subVersion = 2);

// The same records in the text layout; key times become frames as the reader makes them.
std::string textTwin(const BinaryFixture& model);

// Fixture models made binary: their vertices in one list, each mesh a group of its triangles,
// each corner's normal its face's leaning towards the corner (so the corners of one vertex carry
// different normals), and key times, in frames, made seconds at `framesPerSecond`.
BinaryFixture binaryOf(const std::vector<FixtureMesh>& meshes,
                       const std::vector<FixtureMaterial>& materials,
                       const std::vector<FixtureJoint>& joints = {}, float framesPerSecond = 24);
