// The modeller's binary files, written from plain records (by the tests, the fuzzers' seeds and
// make_model), and each one's text twin: the text file the reader makes the same records of, its
// vertices split by (vertex, s, t), a normal for every corner, and its key times in frames.
#pragma once

#include "model_text.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <tuple>
#include <vector>

// Plain records that mirror a binary model file, with two writers over them: binaryFile packs a
// BinaryFixture into bytes field by field, and textTwin lays the same fixture out as text.
// binaryOf fills a fixture from the text fixtures' meshes, materials and joints, and binaryExtras
// makes trailing bytes for a caller to put in `extras`, which binaryFile appends untouched.
// Records refer to one another by index into the fixture's lists, and the indices are not checked:
// binaryFile writes them as they stand, while textTwin follows triangle and vertex indices and
// needs them in range.
struct BinaryVertex3 {
    float x, y, z;
};

struct BinaryFixtureVertex {
    BinaryVertex3 position;
    // -1 means no joint: the binary file holds its low byte, 255, and the text twin prints -1.
    int joint = -1;
};

struct BinaryFixtureTriangle {
    // Indices into BinaryFixture::vertices; entry k here, in normals, in s and in t together
    // describe corner k.
    std::array<int, 3> vertices;
    std::array<BinaryVertex3, 3> normals;
    std::array<float, 3> s, t;
};

struct BinaryFixtureGroup {
    std::string name;
    // Indices into BinaryFixture::triangles, stored as 16 bits each.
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
    // Both map names are cut to 128 bytes in the binary file but printed whole in the text twin,
    // so a longer name makes the two differ.
    std::string colourMap;
    std::string alphaMap;
};

// Keys as (time in seconds, x, y, z).
struct BinaryFixtureJoint {
    // binaryOf fills this struct by position, so the order of the fields matters: angles and
    // position have the same type, as do the two key lists, and swapping either pair would still
    // compile.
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
    // Written to the binary file as it stands; for a rate of zero or less textTwin counts 24
    // frames to the second.
    float framesPerSecond = 24;
    int frames = 30;
    std::vector<BinaryFixtureJoint> joints;
    std::string extras;
};

// Little-endian and packed, as the file stores its fields.
struct ByteWriter {
    std::string bytes;
    void u8(int v) { bytes += char(v & 0xFF); }
    // Low byte first, so 0x1234 becomes 34 12. Only 16 bits are kept: a count of 65536 would be
    // written as 0.
    void u16(int v) {
        u8(v);
        u8(v >> 8);
    }
    // Takes 64 bits so that a float's unsigned pattern with the top bit set arrives unchanged, as
    // does a negative int; -1 gives four FF bytes.
    void i32(int64_t v) {
        u16(int(v & 0xFFFF));
        u16(int((v >> 16) & 0xFFFF));
    }
    // Copies the bit pattern rather than converting the value: 1.0f is 0x3F800000, written 00 00
    // 80 3F.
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
        // A 40-character name in a 32-byte field keeps its first 32; a shorter one is filled up,
        // so the records after it stay at fixed offsets.
        std::string field = s.substr(0, size);
        field.resize(size, '\0');
        bytes += field;
    }
};

inline std::string binaryFile(const BinaryFixture& model) {
    ByteWriter w;
    // Ten characters with no NUL after them; the version follows at once.
    w.bytes = "MS3D000000";
    w.i32(model.version);
    w.u16(int(model.vertices.size()));
    for (const BinaryFixtureVertex& v : model.vertices) {
        w.u8(0);
        w.vector(v.position);
        w.u8(v.joint);
        w.u8(1);
    }
    w.u16(int(model.triangles.size()));
    for (const BinaryFixtureTriangle& t : model.triangles) {
        w.u16(0);
        for (int v : t.vertices)
            w.u16(v);
        for (const BinaryVertex3& n : t.normals)
            w.vector(n);
        // All three s values come before the three t values, not in (s, t) pairs.
        for (float s : t.s)
            w.f32(s);
        for (float tc : t.t)
            w.f32(tc);
        w.u8(1);
        w.u8(0);
    }
    w.u16(int(model.groups.size()));
    for (const BinaryFixtureGroup& g : model.groups) {
        w.u8(0);
        w.text(g.name, 32);
        w.u16(int(g.triangles.size()));
        for (int t : g.triangles)
            w.u16(t);
        w.u8(g.material);
    }
    w.u16(int(model.materials.size()));
    for (const BinaryFixtureMaterial& m : model.materials) {
        w.text(m.name, 32);
        // The colours' order is part of the layout, and textTwin writes them in the same order.
        for (const auto* colour : {&m.ambient, &m.diffuse, &m.specular, &m.emissive})
            for (float channel : *colour)
                w.f32(channel);
        w.f32(m.shininess);
        w.f32(m.transparency);
        w.u8(0);
        w.text(m.colourMap, 128);
        w.text(m.alphaMap, 128);
    }
    w.f32(model.framesPerSecond);
    w.f32(0);
    w.i32(model.frames);
    w.u16(int(model.joints.size()));
    for (const BinaryFixtureJoint& j : model.joints) {
        w.u8(8);
        w.text(j.name, 32);
        w.text(j.parent, 32);
        w.vector(j.angles);
        w.vector(j.position);
        // Both counts come before both key lists, unlike the text layout, where each count heads
        // its own list.
        w.u16(int(j.rotationKeys.size()));
        w.u16(int(j.positionKeys.size()));
        for (const auto* keys : {&j.rotationKeys, &j.positionKeys})
            for (const auto& k : *keys)
                for (float f : k)
                    w.f32(f);
    }
    return w.bytes + model.extras;
}

// The optional sections as the modeller writes them: comments (a group's, a joint's and the
// model's), the vertex extras at `vertexSubVersion`, the joints' colours and the model extra.
inline std::string binaryExtras(const BinaryFixture& model, int vertexSubVersion = 3) {
    // The vertex and joint sections take their length from the model's lists, so call this once
    // those lists are complete; a vertex or joint added later would put the extras out of step.
    ByteWriter w;
    auto comment = [&](int index, const std::string& text) {
        w.i32(index);
        w.i32(int(text.size()));
        w.bytes += text;
    };
    w.i32(1);
    w.i32(1);
    comment(0, "the first group");
    w.i32(0);
    // A model without joints gets a count of 0 and no comment record, as there is no joint 0 to
    // name.
    w.i32(model.joints.empty() ? 0 : 1);
    if (!model.joints.empty()) comment(0, "a joint's note");
    w.i32(1);
    // The length of the text on the next line, counted by hand: change both together. This comment
    // carries no index.
    w.i32(9);
    w.bytes += "the model";
    w.i32(vertexSubVersion);
    for (size_t i = 0; i < model.vertices.size(); ++i) {
        // The explicit length keeps the last zero byte, at which a plain literal would end. A
        // vertex's record is 6 bytes at sub-version 1, 10 at 2 and 14 at 3.
        w.bytes += std::string("\x01\x02\xff", 3) + std::string("\x40\x20\x00", 3);
        if (vertexSubVersion >= 2) w.i32(7);
        if (vertexSubVersion >= 3) w.i32(9);
    }
    w.i32(1);
    for (size_t i = 0; i < model.joints.size(); ++i)
        w.vector({1, 0.5f, 0});
    w.i32(1);
    w.f32(1);
    w.i32(0);
    w.f32(0.5f);
    return w.bytes;
}

// Exactly the float's value in text, which the reader reads back to the same bits.
inline std::string exactReal(float value) {
    char text[32];
    // Nine significant digits tell any two floats apart: 0.1f prints as 0.100000001.
    snprintf(text, sizeof text, "%.9g", double(value));
    return text;
}

// The same records in the text layout; key times become frames as the reader makes them.
inline std::string textTwin(const BinaryFixture& model) {
    std::string text = "// MilkShape 3D ASCII\n\nFrames: " + std::to_string(model.frames) +
                       "\nFrame: 1\n\nMeshes: " + std::to_string(model.groups.size()) + "\n";
    auto real = [](float f) { return exactReal(f); };
    auto vector = [&](const BinaryVertex3& v) {
        return real(v.x) + " " + real(v.y) + " " + real(v.z);
    };
    // Keys compare bit patterns, so 0 and -0 count as different coordinates and a NaN cannot upset
    // the map's ordering.
    auto bits = [](float f) {
        uint32_t b;
        memcpy(&b, &f, sizeof b);
        return b;
    };
    for (const BinaryFixtureGroup& g : model.groups) {
        text += "\"" + g.name + "\" 0 " + std::to_string(g.material) + "\n";
        // Starts afresh for each group, so a vertex used by two groups is written in both,
        // numbered from 0 in each.
        std::map<std::tuple<int, uint32_t, uint32_t>, int> split;
        std::string vertices, normals, triangles;
        int t = 0;
        for (int index : g.triangles) {
            const BinaryFixtureTriangle& triangle = model.triangles[size_t(index)];
            int corners[3];
            for (int c = 0; c < 3; ++c) {
                int v = triangle.vertices[size_t(c)];
                auto key =
                    std::make_tuple(v, bits(triangle.s[size_t(c)]), bits(triangle.t[size_t(c)]));
                // The size is taken before the insertion, so a new key gets the next free number
                // and a known one keeps its own. Triangles (0, 1, 2) and (0, 2, 3) with matching s
                // and t give four vertices, and the second triangle reuses numbers 0 and 2.
                auto found = split.emplace(key, int(split.size()));
                if (found.second)
                    vertices += "0 " + vector(model.vertices[size_t(v)].position) + " " +
                                real(triangle.s[size_t(c)]) + " " + real(triangle.t[size_t(c)]) +
                                " " + std::to_string(model.vertices[size_t(v)].joint) + "\n";
                corners[c] = found.first->second;
                // Normals are not shared: triangle t of the group owns numbers 3t to 3t + 2, so
                // the second triangle names 3, 4 and 5.
                normals += vector(triangle.normals[size_t(c)]) + "\n";
            }
            triangles += "0 " + std::to_string(corners[0]) + " " + std::to_string(corners[1]) +
                         " " + std::to_string(corners[2]) + " " + std::to_string(3 * t) + " " +
                         std::to_string(3 * t + 1) + " " + std::to_string(3 * t + 2) + " 1\n";
            ++t;
        }
        // The sections are gathered apart because each count stands before its lines and the
        // vertex count is known only after the last triangle.
        text += std::to_string(split.size()) + "\n" + vertices;
        text += std::to_string(3 * t) + "\n" + normals;
        text += std::to_string(t) + "\n" + triangles;
    }
    text += "\nMaterials: " + std::to_string(model.materials.size()) + "\n";
    auto colour = [&](const std::array<float, 4>& c) {
        return real(c[0]) + " " + real(c[1]) + " " + real(c[2]) + " " + real(c[3]) + "\n";
    };
    for (const BinaryFixtureMaterial& m : model.materials)
        text += "\"" + m.name + "\"\n" + colour(m.ambient) + colour(m.diffuse) +
                colour(m.specular) + colour(m.emissive) + real(m.shininess) + "\n" +
                real(m.transparency) + "\n\"" + m.colourMap + "\"\n\"" + m.alphaMap + "\"\n";
    float rate = model.framesPerSecond > 0 ? model.framesPerSecond : 24;
    // A key at 0.5 seconds becomes frame 12 at a rate of 24.
    auto keys = [&](const std::vector<std::array<float, 4>>& list) {
        std::string lines = std::to_string(list.size()) + "\n";
        for (const auto& k : list)
            lines +=
                real(k[0] * rate) + " " + real(k[1]) + " " + real(k[2]) + " " + real(k[3]) + "\n";
        return lines;
    };
    text += "\nBones: " + std::to_string(model.joints.size()) + "\n";
    // Position comes before angles here and position keys before rotation keys, the reverse of
    // binaryFile.
    for (const BinaryFixtureJoint& j : model.joints)
        text += "\"" + j.name + "\"\n\"" + j.parent + "\"\n8 " + vector(j.position) + " " +
                vector(j.angles) + "\n" + keys(j.positionKeys) + keys(j.rotationKeys);
    return text;
}

// Fixture models made binary: their vertices in one list, each mesh a group of its triangles,
// each corner's normal its face's leaning towards the corner (so the corners of one vertex carry
// different normals), and key times, in frames, made seconds at `framesPerSecond`.
inline BinaryFixture binaryOf(const std::vector<FixtureMesh>& meshes,
                              const std::vector<FixtureMaterial>& materials,
                              const std::vector<FixtureJoint>& joints = {},
                              float framesPerSecond = 24) {
    BinaryFixture model;
    model.framesPerSecond = framesPerSecond;
    for (const FixtureMesh& mesh : meshes) {
        // Mesh corners count from 0 within their mesh; adding this makes them indices into the
        // shared list. After a first mesh of 3 vertices, the second's corner 0 is vertex 3.
        int base = int(model.vertices.size());
        std::string name = mesh.name;
        // Fixture mesh names carry their own quotes, which textTwin adds again: "mesh" in quotes
        // is cut to the four letters between them.
        if (!name.empty() && name[0] == '"') name = name.substr(1, name.find('"', 1) - 1);
        BinaryFixtureGroup group{name, {}, mesh.materialIndex};
        for (size_t i = 0; i < mesh.vertices.size(); ++i) {
            const auto& v = mesh.vertices[i];
            model.vertices.push_back(
                {{v[0], v[1], v[2]}, i < mesh.joints.size() ? mesh.joints[i] : -1});
        }
        for (const auto& corners : mesh.triangles) {
            BinaryFixtureTriangle triangle{};
            const auto &a = mesh.vertices[size_t(corners[0])],
                       &b = mesh.vertices[size_t(corners[1])],
                       &c = mesh.vertices[size_t(corners[2])];
            float e1[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
            float e2[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
            // The cross product of two edges, left at its own length, so it grows with the
            // triangle's area.
            BinaryVertex3 face{e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2],
                               e1[0] * e2[1] - e1[1] * e2[0]};
            float centre[3] = {(a[0] + b[0] + c[0]) / 3, (a[1] + b[1] + c[1]) / 3,
                               (a[2] + b[2] + c[2]) / 3};
            for (size_t k = 0; k < 3; ++k) {
                const auto& p = mesh.vertices[size_t(corners[k])];
                triangle.vertices[k] = base + corners[k];
                // For corners (0, 0, 0), (1, 0, 0) and (0, 1, 0) the face is (0, 0, 1), and the
                // second corner's normal becomes (1/6, -1/12, 1), not of unit length.
                triangle.normals[k] = {face.x + (p[0] - centre[0]) / 4,
                                       face.y + (p[1] - centre[1]) / 4,
                                       face.z + (p[2] - centre[2]) / 4};
                triangle.s[k] = p[3];
                triangle.t[k] = p[4];
            }
            // Taken before the triangle is added, when the list's size is the index it will have.
            group.triangles.push_back(int(model.triangles.size()));
            model.triangles.push_back(triangle);
        }
        model.groups.push_back(group);
    }
    // Only the diffuse and emissive colours and the colour map are carried over; the other fields
    // keep their defaults, with an alpha of 1 added to both colours.
    for (const FixtureMaterial& m : materials) {
        BinaryFixtureMaterial material;
        material.diffuse = {m.diffuse[0], m.diffuse[1], m.diffuse[2], 1};
        material.emissive = {m.emissive[0], m.emissive[1], m.emissive[2], 1};
        material.colourMap = m.colourMap;
        model.materials.push_back(material);
    }
    // The inverse of textTwin's step: frame 12 at 24 frames a second is stored as 0.5. The rate
    // must not be zero.
    auto seconds = [&](const std::vector<std::array<float, 4>>& keys) {
        std::vector<std::array<float, 4>> out;
        for (const auto& k : keys)
            out.push_back({k[0] / framesPerSecond, k[1], k[2], k[3]});
        return out;
    };
    for (const FixtureJoint& j : joints)
        model.joints.push_back({j.name,
                                j.parent,
                                {j.angles[0], j.angles[1], j.angles[2]},
                                {j.position[0], j.position[1], j.position[2]},
                                seconds(j.rotationKeys),
                                seconds(j.positionKeys)});
    return model;
}
