// Which files the glTF reader takes, and files it cannot read whole: each of those says its one
// line, draws nothing of what it cannot read, and leaves the model damaged.
#include "gltf_made.h"
#include "read_gltf.h"

#include <gtest/gtest.h>

namespace {

// Files that cannot be read whole: each says its one line and leaves the model damaged.
struct DamagedCase {
    const char* name;
    void (*spoil)(MadeGltf&);
    const char* line;
};

void draco(MadeGltf& made) {
    made.document.extensionsUsed = {"KHR_draco_mesh_compression"};
    made.document.extensionsRequired = {"KHR_draco_mesh_compression"};
}
// Used without being required: the primitive's accessors have no data of their own.
void dracoUsed(MadeGltf& made) {
    made.document.extensionsUsed = {"KHR_draco_mesh_compression"};
    made.document.meshes[0].primitives[0].extensions["KHR_draco_mesh_compression"] =
        tinygltf::Value(tinygltf::Value::Object{{"bufferView", tinygltf::Value(0)}});
    made.document.accessors[0].bufferView = -1;
}
void meshopt(MadeGltf& made) {
    made.document.extensionsUsed = {"EXT_meshopt_compression"};
    made.document.bufferViews[0].extensions["EXT_meshopt_compression"] =
        tinygltf::Value(tinygltf::Value::Object{{"buffer", tinygltf::Value(0)}});
}
void basis(MadeGltf& made) {
    made.document.extensionsUsed = {"KHR_texture_basisu"};
    made.document.extensionsRequired = {"KHR_texture_basisu"};
}
void pastBuffer(MadeGltf& made) {
    made.document.accessors[0].count = 1000;
}
// Zeros without bytes of their own, more than the whole file could hold.
void viewless(MadeGltf& made) {
    made.document.accessors[0].bufferView = -1;
    made.document.accessors[0].count = 100000000;
}
void indexPast(MadeGltf& made) {
    int indices = made.addAccessor(std::vector<uint16_t>{0, 1, 9},
                                   TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, TINYGLTF_TYPE_SCALAR);
    made.document.meshes[0].primitives[0].indices = indices;
}
void circle(MadeGltf& made) {
    made.document.nodes[0].children = {1};
    tinygltf::Node other;
    other.children = {0};
    made.document.nodes.push_back(other);
}

TEST(GltfReader, DamagedFilesSayWhyAndAreDamaged) {
    const DamagedCase cases[] = {
        {"draco", draco, "glTF extension not read (KHR_draco_mesh_compression): "},
        {"draco used", dracoUsed, "glTF extension not read (KHR_draco_mesh_compression): "},
        {"meshopt", meshopt, "glTF extension not read (EXT_meshopt_compression): "},
        {"basis", basis, "glTF extension not read (KHR_texture_basisu): "},
        {"past its buffer", pastBuffer, "glTF accessor 0 cannot be read: "},
        {"viewless", viewless, "glTF accessor 0 cannot be read: "},
        {"index past", indexPast, "glTF mesh 0 has an index past its 4 vertices: "},
        {"circle", circle, "glTF file cannot be read (nodes that are not a tree): "},
    };
    for (const DamagedCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        MadeGltf made;
        made.addNode(made.addPrimitive(
            {{"POSITION", made.addFloats(squarePositions(), TINYGLTF_TYPE_VEC3)}}));
        c.spoil(made);
        std::string path = dir.write("m.glb", made.bytes());
        ReadGltf read(path);
        EXPECT_TRUE(read.damaged);
        EXPECT_NE(read.console.find(c.line + path + "\n"), std::string::npos) << read.console;
    }
}

// Bytes that are no whole file: cut, or not JSON.
TEST(GltfReader, CutAndMalformedFilesAreDamaged) {
    MadeGltf made;
    made.addNode(
        made.addPrimitive({{"POSITION", made.addFloats(squarePositions(), TINYGLTF_TYPE_VEC3)}}));
    std::string glb = made.bytes(true), json = made.bytes(false);
    const std::pair<const char*, std::string> cases[] = {
        {"m.glb", glb.substr(0, glb.size() - 20)},
        {"m.glb", glb.substr(0, 30)},
        {"m.gltf", json.substr(0, json.size() / 2)},
        {"m.gltf", "{ \"asset\": { \"version\": \"2.0\" }, \"nodes\": [{ \"mesh\": }] }"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.second.size());
        TempDir dir;
        std::string path = dir.write(c.first, c.second);
        ReadGltf read(path);
        EXPECT_EQ(read.status, LoadStatus::loaded);
        EXPECT_TRUE(read.damaged);
        EXPECT_NE(read.console.find("glTF file cannot be read ("), std::string::npos)
            << read.console;
        EXPECT_EQ(read.model.meshCount, 0u);
    }
}

// Which files are glTF: the binary magic anywhere, JSON only under .gltf; the rest as before.
TEST(GltfReader, OnlyGltfFilesAreTakenForGltf) {
    TempDir dir;
    MadeGltf made;
    made.addNode(
        made.addPrimitive({{"POSITION", made.addFloats(squarePositions(), TINYGLTF_TYPE_VEC3)}}));
    const std::pair<std::string, bool> cases[] = {
        {dir.write("a.glb", made.bytes(true)), true},
        {dir.write("a-glb.bin", made.bytes(true)), true},
        {dir.write("b.gltf", "\n  " + made.bytes(false)), true},
        {dir.write("b.GLTF", made.bytes(false)), true},
        {dir.write("b.json", made.bytes(false)), false},
        {dir.write("c.gltf", "Meshes: 0\n"), true},
        {dir.write("d.gltf", "not json"), false},
        {dir.write("notes.txt", "glTF files are here\n"), false},
        {dir.write("v1.glb", "glTF\x01\x00\x00\x00" + made.bytes(true).substr(8)), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        EXPECT_EQ(isModelFile(c.first.c_str()), c.second);
    }
}

} // namespace
