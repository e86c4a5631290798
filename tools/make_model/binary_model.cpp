#include "binary_model.h"

#include "../writers/model_binary.h"
#include "save.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Keys at 24 frames a second, as the modeller writes them.
constexpr float kRate = 24;

// The binary format counts its vertices and triangles in 16 bits.
constexpr size_t kBinaryLimit = 65535;

// A value as the text file holds it, so that the binary file's floats are the text's own.
float asText(double value) {
    char text[64];
    snprintf(text, sizeof text, "%.6f", value);
    return strtof(text, nullptr);
}

BinaryVertex3 asText(Vec v) {
    return {asText(v.x), asText(v.y), asText(v.z)};
}

// The seconds that the reader, at `rate` frames a second, makes the text file's frame again, bit
// for bit (frame / rate alone may come back an ulp away).
float secondsOf(double frame, float rate) {
    float target = asText(frame), seconds = target / rate;
    while (seconds * rate < target)
        seconds = std::nextafter(seconds, INFINITY);
    while (seconds * rate > target)
        seconds = std::nextafter(seconds, -INFINITY);
    return seconds;
}

// Every mesh a group of its own triangles, each corner with the normal and texture coordinates
// the text file gives its vertex.
void addGroup(BinaryFixture& model, const Mesh& mesh) {
    int base = int(model.vertices.size());
    for (const Vertex& v : mesh.vertices)
        model.vertices.push_back({asText(v.position), v.joint});
    std::vector<Vec> normals = smoothNormals(mesh);
    BinaryFixtureGroup group{mesh.name, {}, mesh.material};
    for (const auto& t : mesh.triangles) {
        BinaryFixtureTriangle triangle{};
        for (size_t c = 0; c < 3; ++c) {
            const Vertex& v = mesh.vertices[size_t(t[c])];
            triangle.vertices[c] = base + t[c];
            triangle.normals[c] = asText(normals[size_t(t[c])]);
            triangle.s[c] = asText(v.u);
            triangle.t[c] = asText(v.v);
        }
        group.triangles.push_back(int(model.triangles.size()));
        model.triangles.push_back(triangle);
    }
    model.groups.push_back(group);
}

void checkCounts(const BinaryFixture& model) {
    if (model.vertices.size() <= kBinaryLimit && model.triangles.size() <= kBinaryLimit) return;
    fprintf(stderr, "make_model: %zu vertices and %zu triangles, more than a binary file holds\n",
            model.vertices.size(), model.triangles.size());
    exit(1);
}

BinaryFixtureMaterial binaryMaterial(const Material& m) {
    BinaryFixtureMaterial material;
    material.name = m.name;
    material.diffuse = {asText(m.diffuse[0]), asText(m.diffuse[1]), asText(m.diffuse[2]), 1};
    material.emissive = {asText(m.emissive[0]), asText(m.emissive[1]), asText(m.emissive[2]), 1};
    material.colourMap = m.colourMap;
    return material;
}

std::vector<std::array<float, 4>> binaryKeys(const std::vector<std::array<double, 4>>& keys) {
    std::vector<std::array<float, 4>> out;
    for (const auto& k : keys)
        out.push_back({secondsOf(k[0], kRate), asText(k[1]), asText(k[2]), asText(k[3])});
    return out;
}

BinaryFixtureJoint binaryJoint(const JointSpec& j) {
    return {j.name,
            j.parent,
            {0, 0, 0},
            asText(j.position),
            binaryKeys(j.rotationKeys),
            binaryKeys(j.positionKeys)};
}

// The model as the binary format holds it, with the optional sections the modeller writes.
BinaryFixture binaryModel(const std::vector<Mesh>& meshes, const std::vector<Material>& materials,
                          int frames, const std::vector<JointSpec>& joints) {
    BinaryFixture model;
    model.framesPerSecond = kRate;
    model.frames = frames;
    for (const Mesh& mesh : meshes)
        addGroup(model, mesh);
    checkCounts(model);
    for (const Material& m : materials)
        model.materials.push_back(binaryMaterial(m));
    for (const JointSpec& j : joints)
        model.joints.push_back(binaryJoint(j));
    model.extras = binaryExtras(model);
    return model;
}

} // namespace

void writeBinaryModel(const std::string& dir, const std::string& kind,
                      const std::vector<Mesh>& meshes, const std::vector<Material>& materials,
                      int frames, const std::vector<JointSpec>& joints, size_t vertexExtrasKept) {
    BinaryFixture model = binaryModel(meshes, materials, frames, joints);
    std::string bytes = binaryFile(model);
    if (vertexExtrasKept != kWholeFile) {
        // The vertex extras at sub-version 3 (14 bytes a vertex), the joints' colours and the
        // model extra end the file, each after its sub-version.
        size_t tail = 4 + 14 * model.vertices.size() + 4 + 12 * model.joints.size() + 4 + 12;
        bytes.resize(bytes.size() - tail + vertexExtrasKept);
    }
    save(dir + kind + ".ms3d", bytes);
    save(dir + kind + "-twin.txt", textTwin(model));
}
