/*
 * Serialises a model of plain records in two forms, the binary file and a text file with the same
 * content, and builds such a model from text fixtures. binaryFile writes the sections one after
 * another through a ByteWriter and appends the model's ready-made extras, which binaryExtras or
 * weightExtras can produce. textTwin walks the same records, splitting vertices and turning key
 * times from seconds to frames. binaryOf goes the other way for times, so its models suit both
 * writers. Sections carry no tags or lengths, so the order of the writes is the format.
 */
#include "model_binary.h"

#include <cstdio>
#include <map>
#include <tuple>

namespace {

// The count is stored in 16 bits, so a model can hold at most 65535 vertices. A joint of -1 is
// stored as the byte 255.
void vertexSection(ByteWriter& w, const BinaryFixture& model) {
    w.u16(int(model.vertices.size()));
    for (const BinaryFixtureVertex& v : model.vertices) {
        w.u8(0);
        w.vector(v.position);
        w.u8(v.joint);
        w.u8(1);
    }
}

// Texture coordinates go out by axis, not by corner: the three s values, then the three t values.
// The vertex numbers index the model's single vertex list.
void triangleSection(ByteWriter& w, const BinaryFixture& model) {
    w.u16(int(model.triangles.size()));
    for (const BinaryFixtureTriangle& t : model.triangles) {
        w.u16(0);
        for (int v : t.vertices)
            w.u16(v);
        for (const BinaryVertex3& n : t.normals)
            w.vector(n);
        for (float s : t.s)
            w.f32(s);
        for (float tc : t.t)
            w.f32(tc);
        w.u8(1);
        w.u8(0);
    }
}

// A group refers to its triangles by their index in the model's list, so triangleSection and this
// one must see the same order. A material of -1 becomes the byte 255.
void groupSection(ByteWriter& w, const BinaryFixture& model) {
    w.u16(int(model.groups.size()));
    for (const BinaryFixtureGroup& g : model.groups) {
        w.u8(0);
        w.text(g.name, 32);
        w.u16(int(g.triangles.size()));
        for (int t : g.triangles)
            w.u16(t);
        w.u8(g.material);
    }
}

void materialSection(ByteWriter& w, const BinaryFixture& model) {
    w.u16(int(model.materials.size()));
    for (const BinaryFixtureMaterial& m : model.materials) {
        w.text(m.name, 32);
        for (const auto* colour : {&m.ambient, &m.diffuse, &m.specular, &m.emissive})
            for (float channel : *colour)
                w.f32(channel);
        w.f32(m.shininess);
        w.f32(m.transparency);
        w.u8(0);
        w.text(m.colourMap, 128);
        w.text(m.alphaMap, 128);
    }
}

// Both key counts stand before the first key, rotation before position, and the keys follow in
// that same order. Here angles also come before the position, the reverse of twinJoint.
void jointSection(ByteWriter& w, const BinaryFixture& model) {
    w.u16(int(model.joints.size()));
    for (const BinaryFixtureJoint& j : model.joints) {
        w.u8(8);
        w.text(j.name, 32);
        w.text(j.parent, 32);
        w.vector(j.angles);
        w.vector(j.position);
        w.u16(int(j.rotationKeys.size()));
        w.u16(int(j.positionKeys.size()));
        for (const auto* keys : {&j.rotationKeys, &j.positionKeys})
            for (const auto& k : *keys)
                for (float f : k)
                    w.f32(f);
    }
}

// Exactly the float's value in text, which the reader reads back to the same bits.
std::string exactReal(float value) {
    // Nine significant digits tell any two finite floats apart: 0.1f comes out as 0.100000001,
    // which parses back to 0.1f.
    char text[32];
    snprintf(text, sizeof text, "%.9g", double(value));
    return text;
}

std::string exactVector(const BinaryVertex3& v) {
    return exactReal(v.x) + " " + exactReal(v.y) + " " + exactReal(v.z);
}

// Gives the split map a key with a strict order. Compared as floats, a NaN would break the map's
// ordering, and 0 and -0 would merge although exactReal prints them differently.
uint32_t bitsOf(float f) {
    uint32_t b;
    memcpy(&b, &f, sizeof b);
    return b;
}

// A group as a text mesh: each (vertex, s, t) a vertex of its own, numbered as first met.
std::string twinMesh(const BinaryFixture& model, const BinaryFixtureGroup& g) {
    std::string text = "\"" + g.name + "\" 0 " + std::to_string(g.material) + "\n";
    std::map<std::tuple<int, uint32_t, uint32_t>, int> split;
    std::string vertices, normals, triangles;
    // Counts this group's own triangles, while index is the triangle's place in the whole model;
    // normal numbers restart at 0 in each mesh.
    int t = 0;
    for (int index : g.triangles) {
        const BinaryFixtureTriangle& triangle = model.triangles[size_t(index)];
        int corners[3];
        for (size_t c = 0; c < 3; ++c) {
            int v = triangle.vertices[c];
            auto key = std::make_tuple(v, bitsOf(triangle.s[c]), bitsOf(triangle.t[c]));
            // The map's size is read before the insertion, so a new key gets the next free number
            // and a known key keeps its old one. Triangles 0 1 2 and 0 2 3 with matching
            // coordinates give corners 0 1 2 and 0 2 3 and four vertices; if vertex 0 had another
            // s in the second triangle, it would become vertex 3 and that triangle 3 2 4.
            auto found = split.emplace(key, int(split.size()));
            if (found.second)
                vertices += "0 " + exactVector(model.vertices[size_t(v)].position) + " " +
                            exactReal(triangle.s[c]) + " " + exactReal(triangle.t[c]) + " " +
                            std::to_string(model.vertices[size_t(v)].joint) + "\n";
            corners[c] = found.first->second;
            normals += exactVector(triangle.normals[c]) + "\n";
        }
        // Normals are not shared, so triangle t owns the three from 3 * t on: the second triangle
        // of a group names 3, 4 and 5.
        triangles += "0 " + std::to_string(corners[0]) + " " + std::to_string(corners[1]) + " " +
                     std::to_string(corners[2]) + " " + std::to_string(3 * t) + " " +
                     std::to_string(3 * t + 1) + " " + std::to_string(3 * t + 2) + " 1\n";
        ++t;
    }
    // Each count stands before its list but is known only after the loop, which is why the three
    // lists are gathered apart.
    text += std::to_string(split.size()) + "\n" + vertices;
    text += std::to_string(3 * t) + "\n" + normals;
    return text + std::to_string(t) + "\n" + triangles;
}

// Follows the field order of materialSection, without the single byte that the binary form has
// between the transparency and the maps.
std::string twinMaterial(const BinaryFixtureMaterial& m) {
    auto colour = [](const std::array<float, 4>& c) {
        return exactReal(c[0]) + " " + exactReal(c[1]) + " " + exactReal(c[2]) + " " +
               exactReal(c[3]) + "\n";
    };
    return "\"" + m.name + "\"\n" + colour(m.ambient) + colour(m.diffuse) + colour(m.specular) +
           colour(m.emissive) + exactReal(m.shininess) + "\n" + exactReal(m.transparency) + "\n\"" +
           m.colourMap + "\"\n\"" + m.alphaMap + "\"\n";
}

// Only the time is scaled: a key at 0.5 seconds with a rate of 24 is written at frame 12.
std::string twinKeys(const std::vector<std::array<float, 4>>& keys, float rate) {
    std::string lines = std::to_string(keys.size()) + "\n";
    for (const auto& k : keys)
        lines += exactReal(k[0] * rate) + " " + exactReal(k[1]) + " " + exactReal(k[2]) + " " +
                 exactReal(k[3]) + "\n";
    return lines;
}

// The text layout wants the position before the angles and the position keys before the rotation
// keys, so both pairs are swapped against jointSection.
std::string twinJoint(const BinaryFixtureJoint& j, float rate) {
    return "\"" + j.name + "\"\n\"" + j.parent + "\"\n8 " + exactVector(j.position) + " " +
           exactVector(j.angles) + "\n" + twinKeys(j.positionKeys, rate) +
           twinKeys(j.rotationKeys, rate);
}

// The face's normal leaning a quarter of the way towards each corner from the middle.
void cornerNormals(const std::array<float, 5>& a, const std::array<float, 5>& b,
                   const std::array<float, 5>& c, BinaryFixtureTriangle& triangle) {
    float e1[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    float e2[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
    // The cross product is left unnormalised, so its length is twice the triangle's area and the
    // lean below weighs more on small triangles. A triangle without area has a zero face normal
    // and keeps only the lean.
    BinaryVertex3 face{e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2],
                       e1[0] * e2[1] - e1[1] * e2[0]};
    float centre[3] = {(a[0] + b[0] + c[0]) / 3, (a[1] + b[1] + c[1]) / 3,
                       (a[2] + b[2] + c[2]) / 3};
    const std::array<float, 5>* corners[3] = {&a, &b, &c};
    for (size_t k = 0; k < 3; ++k) {
        const auto& p = *corners[k];
        // For corners (0,0), (1,0) and (0,1) at z = 0 the face is (0,0,1) and the centre
        // (1/3,1/3,0), so the first corner gets (-1/12,-1/12,1).
        triangle.normals[k] = {face.x + (p[0] - centre[0]) / 4, face.y + (p[1] - centre[1]) / 4,
                               face.z + (p[2] - centre[2]) / 4};
        triangle.s[k] = p[3];
        triangle.t[k] = p[4];
    }
}

// Appends the mesh's vertices and triangles to the model and returns a group that refers to them.
// The caller adds the group itself, so group order follows mesh order.
BinaryFixtureGroup groupOf(const FixtureMesh& mesh, BinaryFixture& model) {
    // Taken before any vertex is added: after a mesh of four vertices, corner 0 of the next mesh
    // becomes vertex 4.
    int base = int(model.vertices.size());
    std::string name = mesh.name;
    // Keeps what stands between the first two quotes. Without a closing quote, find gives npos and
    // substr takes the rest of the name.
    if (!name.empty() && name[0] == '"') name = name.substr(1, name.find('"', 1) - 1);
    BinaryFixtureGroup group{name, {}, mesh.materialIndex};
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const auto& v = mesh.vertices[i];
        // Only the position and joint live on the vertex; the texture coordinates, v[3] and v[4],
        // reach the triangles through cornerNormals. Vertices beyond the joint list get -1, no
        // joint.
        model.vertices.push_back(
            {{v[0], v[1], v[2]}, i < mesh.joints.size() ? mesh.joints[i] : -1});
    }
    for (const auto& corners : mesh.triangles) {
        BinaryFixtureTriangle triangle{};
        cornerNormals(mesh.vertices[size_t(corners[0])], mesh.vertices[size_t(corners[1])],
                      mesh.vertices[size_t(corners[2])], triangle);
        for (size_t k = 0; k < 3; ++k)
            triangle.vertices[k] = base + corners[k];
        group.triangles.push_back(int(model.triangles.size()));
        model.triangles.push_back(triangle);
    }
    return group;
}

// Fields not set here keep the record's defaults, among them the name "material" and the ambient
// colour. The fixture's colours have three channels, so alpha is filled in as 1.
BinaryFixtureMaterial binaryMaterialOf(const FixtureMaterial& m) {
    BinaryFixtureMaterial material;
    material.diffuse = {m.diffuse[0], m.diffuse[1], m.diffuse[2], 1};
    material.specular = {m.specular[0], m.specular[1], m.specular[2], 1};
    material.emissive = {m.emissive[0], m.emissive[1], m.emissive[2], 1};
    material.colourMap = m.colourMap;
    material.alphaMap = m.alphaMap;
    return material;
}

// The inverse of the scaling in twinKeys: frame 12 at 24 frames per second is 0.5 seconds. The
// rate must not be 0, as every time is divided by it.
std::vector<std::array<float, 4>> keysInSeconds(const std::vector<std::array<float, 4>>& keys,
                                                float framesPerSecond) {
    std::vector<std::array<float, 4>> out;
    for (const auto& k : keys)
        out.push_back({k[0] / framesPerSecond, k[1], k[2], k[3]});
    return out;
}

} // namespace

std::string binaryFile(const BinaryFixture& model) {
    ByteWriter w;
    w.bytes = "MS3D000000";
    w.i32(model.version);
    vertexSection(w, model);
    triangleSection(w, model);
    groupSection(w, model);
    materialSection(w, model);
    w.f32(model.framesPerSecond);
    w.f32(0);
    w.i32(model.frames);
    jointSection(w, model);
    // The extras are appended as they stand, unchecked against the model, so they have to be made
    // for the same vertices and joints.
    return w.bytes + model.extras;
}

std::string binaryExtras(const BinaryFixture& model, int vertexSubVersion) {
    ByteWriter w;
    // A comment is its target's index, its length and its bytes, with no terminator.
    auto comment = [&](int index, const std::string& text) {
        w.i32(index);
        w.i32(int(text.size()));
        w.bytes += text;
    };
    // The comment counts run in the order groups, materials, joints, model. The group's comment is
    // written in any case, so index 0 names something only if the model has a group.
    w.i32(1);
    w.i32(1);
    comment(0, "the first group");
    w.i32(0);
    w.i32(model.joints.empty() ? 0 : 1);
    if (!model.joints.empty()) comment(0, "a joint's note");
    w.i32(1);
    // The model's comment has no index, just its length, and 9 must match the text that follows.
    w.i32(9);
    w.bytes += "the model";
    w.i32(vertexSubVersion);
    for (size_t i = 0; i < model.vertices.size(); ++i) {
        w.bytes += std::string("\x01\x02\xff", 3) + std::string("\x40\x20\x00", 3);
        // The entry grows with the sub-version: 6 bytes at 1, 10 at 2 and 14 at 3. Nothing in the
        // entry gives its size, so a reader needs the sub-version written above.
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

// The list must hold one entry per vertex of the model, since no count is written. A joint of -1
// becomes the byte 255.
std::string weightExtras(const std::vector<BinaryFixtureWeights>& vertices, int subVersion) {
    ByteWriter w;
    w.i32(1);
    // Four zero counts stand for the comments of groups, materials, joints and the model.
    for (int list = 0; list < 4; ++list)
        w.i32(0);
    w.i32(subVersion);
    for (const BinaryFixtureWeights& v : vertices) {
        for (int joint : v.joints)
            w.u8(joint);
        for (int weight : v.weights)
            w.u8(weight);
        // Pads each entry to the size binaryExtras gives it: no extra word at sub-version 1, one
        // at 2, two at 3.
        for (int word = 1; word < subVersion; ++word)
            w.i32(0);
    }
    return w.bytes;
}

std::string textTwin(const BinaryFixture& model) {
    std::string text =
        textHeader(model.frames) + "Meshes: " + std::to_string(model.groups.size()) + "\n";
    for (const BinaryFixtureGroup& g : model.groups)
        text += twinMesh(model, g);
    text += "\nMaterials: " + std::to_string(model.materials.size()) + "\n";
    for (const BinaryFixtureMaterial& m : model.materials)
        text += twinMaterial(m);
    // A rate of 0 or less cannot scale the key times, so 24 stands in; a NaN fails the comparison
    // and takes 24 too.
    float rate = model.framesPerSecond > 0 ? model.framesPerSecond : 24;
    text += "\nBones: " + std::to_string(model.joints.size()) + "\n";
    for (const BinaryFixtureJoint& j : model.joints)
        text += twinJoint(j, rate);
    return text;
}

// Groups must go through groupOf one after another, as each takes its base from the vertices added
// before it. The version and frame count stay at the record's defaults, and no extras are made.
BinaryFixture binaryOf(const std::vector<FixtureMesh>& meshes,
                       const std::vector<FixtureMaterial>& materials,
                       const std::vector<FixtureJoint>& joints, float framesPerSecond) {
    BinaryFixture model;
    model.framesPerSecond = framesPerSecond;
    for (const FixtureMesh& mesh : meshes)
        model.groups.push_back(groupOf(mesh, model));
    for (const FixtureMaterial& m : materials)
        model.materials.push_back(binaryMaterialOf(m));
    for (const FixtureJoint& j : joints)
        model.joints.push_back({j.name,
                                j.parent,
                                {j.angles[0], j.angles[1], j.angles[2]},
                                {j.position[0], j.position[1], j.position[2]},
                                keysInSeconds(j.rotationKeys, framesPerSecond),
                                keysInSeconds(j.positionKeys, framesPerSecond)});
    return model;
}
