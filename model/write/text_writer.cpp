// The modeller's text format written from the records, laid out line for line as its exporter
// lays it out, so that the strictest positional readers take it.
#include "out_bytes.h"
#include "stored_normal.h"
#include "write.h"

#include <vector>

namespace {

// What the records do not keep is written as the exporter writes it for a model just made: no
// flags on meshes, vertices and triangles, every triangle in smoothing group 1, every joint with
// the flag the exporter gives joints, and every colour opaque.
constexpr int kMeshFlags = 0, kVertexFlags = 0, kTriangleFlags = 0, kSmoothingGroup = 1,
              kJointFlags = 8;
constexpr float kColourAlpha = 1;

// A name between double quotes; a quote or a line end inside it would end the name or the line
// early for every reader, so each becomes '_'.
void quotedName(OutBytes& out, const char* name) {
    out.character('"');
    for (const char* c = name ? name : ""; *c; ++c)
        out.character(*c == '"' || *c == '\n' || *c == '\r' ? '_' : *c);
    out.character('"');
}

void countLine(OutBytes& out, const char* keyword, unsigned count) {
    out.literal(keyword);
    out.integer(long(count));
    out.character('\n');
}

void reals(OutBytes& out, const float* values, int count) {
    for (int i = 0; i < count; ++i) {
        if (i > 0) out.character(' ');
        out.real(values[i]);
    }
}

void vectorLine(OutBytes& out, const Vector3& v) {
    out.real(v.x);
    out.character(' ');
    out.real(v.y);
    out.character(' ');
    out.real(v.z);
    out.character('\n');
}

// The text format holds one joint a vertex: the heaviest of its weights, or its own.
int vertexJoint(const Mesh& mesh, unsigned vertex) {
    if (mesh.vertexWeights) return mesh.vertexWeights[vertex].joints[0];
    return mesh.vertexJoints ? mesh.vertexJoints[vertex] : -1;
}

void writeVertices(OutBytes& out, const Mesh& mesh) {
    countLine(out, "", mesh.vertexCount);
    for (unsigned i = 0; i < mesh.vertexCount; ++i) {
        const Vector3& p = mesh.vertices[i];
        const TexCoord& t = mesh.texCoords[i];
        out.integer(kVertexFlags);
        const float fields[5] = {p.x, p.y, p.z, t.u, t.v};
        for (float field : fields) {
            out.character(' ');
            out.real(field);
        }
        out.character(' ');
        out.integer(vertexJoint(mesh, i));
        out.character('\n');
    }
}

// The normals the viewer draws, as a normal section and the index each corner names in it. A
// mesh read without its file's normals is drawn with its vertices' smooth normals: they are the
// section, each corner naming its vertex's. Otherwise the file's own normals are the section, and
// a corner that names none (or one that cannot be drawn) takes its vertex's smooth normal, which
// is added after them once for each vertex that needs it.
struct NormalSection {
    const Mesh& mesh;
    std::vector<int> addedIndex;     // per vertex, its smooth normal's place in the section, or -1
    std::vector<unsigned> addedFrom; // the vertices whose smooth normals are added, in order

    explicit NormalSection(const Mesh& m) : mesh(m) {
        if (!mesh.cornerNormals) return;
        for (unsigned t = 0; t < mesh.triangleCount; ++t)
            for (int c = 0; c < 3; ++c)
                if (mesh.cornerNormals[t].normals[c] < 0) addSmooth(mesh.triangles[t].corners[c]);
    }
    void addSmooth(int vertex) {
        if (addedIndex.empty()) addedIndex.assign(mesh.vertexCount, -1);
        if (addedIndex[size_t(vertex)] >= 0) return;
        addedIndex[size_t(vertex)] = int(mesh.normalCount + addedFrom.size());
        addedFrom.push_back(unsigned(vertex));
    }
    int cornerIndex(unsigned t, int c) const {
        int vertex = mesh.triangles[t].corners[c];
        if (!mesh.cornerNormals) return vertex;
        int n = mesh.cornerNormals[t].normals[c];
        return n >= 0 ? n : addedIndex[size_t(vertex)];
    }
    void write(OutBytes& out) const {
        if (!mesh.cornerNormals) {
            countLine(out, "", mesh.vertexNormals ? mesh.vertexCount : 0);
            for (unsigned i = 0; mesh.vertexNormals && i < mesh.vertexCount; ++i)
                vectorLine(out, storedNormal(mesh.vertexNormals[i]));
            return;
        }
        countLine(out, "", mesh.normalCount + unsigned(addedFrom.size()));
        for (unsigned n = 0; n < mesh.normalCount; ++n)
            vectorLine(out, storedNormal(mesh.normals[n]));
        for (unsigned vertex : addedFrom)
            vectorLine(out, storedNormal(mesh.vertexNormals[vertex]));
    }
};

void writeTriangles(OutBytes& out, const Mesh& mesh, const NormalSection& normals) {
    countLine(out, "", mesh.triangleCount);
    for (unsigned t = 0; t < mesh.triangleCount; ++t) {
        out.integer(kTriangleFlags);
        for (int corner : mesh.triangles[t].corners) {
            out.character(' ');
            out.integer(corner);
        }
        for (int c = 0; c < 3; ++c) {
            out.character(' ');
            out.integer(normals.cornerIndex(t, c));
        }
        out.character(' ');
        out.integer(kSmoothingGroup);
        out.character('\n');
    }
}

void writeMesh(OutBytes& out, const Mesh& mesh) {
    quotedName(out, mesh.name);
    out.character(' ');
    out.integer(kMeshFlags);
    out.character(' ');
    out.integer(mesh.materialIndex);
    out.character('\n');
    writeVertices(out, mesh);
    NormalSection normals(mesh);
    normals.write(out);
    writeTriangles(out, mesh, normals);
}

void colourLine(OutBytes& out, const float* colour) {
    reals(out, colour, 3);
    out.character(' ');
    out.real(kColourAlpha);
    out.character('\n');
}

void realLine(OutBytes& out, float value) {
    out.real(value);
    out.character('\n');
}

void writeMaterial(OutBytes& out, const Material& material, const WriteOptions& options) {
    std::string modelFolder = folderOf(options.modelPath),
                outputFolder = folderOf(options.outputPath);
    quotedName(out, material.name);
    out.character('\n');
    for (const float* colour :
         {material.ambient, material.diffuse, material.specular, material.emissive})
        colourLine(out, colour);
    realLine(out, material.shininess);
    realLine(out, material.transparency);
    for (const char* map : {material.textureName, material.alphaMapName}) {
        std::string name = writtenMapName(material, map, modelFolder, outputFolder);
        quotedName(out, name.c_str());
        out.character('\n');
    }
}

void writeKeys(OutBytes& out, const JointKey* keys, unsigned count) {
    countLine(out, "", count);
    for (unsigned k = 0; k < count; ++k) {
        out.real(keys[k].time);
        out.character(' ');
        vectorLine(out, keys[k].value);
    }
}

void writeJoint(OutBytes& out, const Model& model, const Joint& joint) {
    bool parented = joint.parent >= 0 && unsigned(joint.parent) < model.jointCount;
    quotedName(out, joint.name);
    out.character('\n');
    quotedName(out, parented ? model.joints[joint.parent].name : "");
    out.character('\n');
    out.integer(kJointFlags);
    const float rest[6] = {joint.position.x, joint.position.y, joint.position.z,
                           joint.angles.x,   joint.angles.y,   joint.angles.z};
    for (float value : rest) {
        out.character(' ');
        out.real(value);
    }
    out.character('\n');
    writeKeys(out, joint.positionKeys, joint.positionKeyCount);
    writeKeys(out, joint.rotationKeys, joint.rotationKeyCount);
}

// The bytes a model takes in text, roughly: each line at the length such lines usually have.
size_t expectedSize(const Model& model) {
    constexpr size_t kVertexLine = 64, kNormalLine = 36, kTriangleLine = 40, kKeyLine = 40,
                     kBlock = 512;
    size_t size = kBlock;
    for (unsigned m = 0; m < model.meshCount; ++m) {
        const Mesh& mesh = model.meshes[m];
        size += kBlock + mesh.vertexCount * (kVertexLine + kNormalLine) +
                mesh.normalCount * kNormalLine + mesh.triangleCount * kTriangleLine;
    }
    size += model.materialCount * kBlock;
    for (unsigned j = 0; j < model.jointCount; ++j)
        size += kBlock + (model.joints[j].positionKeyCount + model.joints[j].rotationKeyCount) *
                             size_t(kKeyLine);
    return size;
}

} // namespace

// The comment counts close the file, as the exporter ends it: this model carries no comments.
std::string writeTextModel(const Model& model, const WriteOptions& options, Report&) {
    OutBytes out;
    out.expect(expectedSize(model));
    out.literal("// MilkShape 3D ASCII\n\n");
    countLine(out, "Frames: ", model.frameCount);
    out.literal("Frame: 1\n\n");
    countLine(out, "Meshes: ", model.meshCount);
    for (unsigned m = 0; m < model.meshCount; ++m)
        writeMesh(out, model.meshes[m]);
    out.character('\n');
    countLine(out, "Materials: ", model.materialCount);
    for (unsigned m = 0; m < model.materialCount; ++m)
        writeMaterial(out, model.materials[m], options);
    out.character('\n');
    countLine(out, "Bones: ", model.jointCount);
    for (unsigned j = 0; j < model.jointCount; ++j)
        writeJoint(out, model, model.joints[j]);
    out.literal("GroupComments: 0\nMaterialComments: 0\nBoneComments: 0\nModelComment: 0\n");
    return out.finish();
}
