// The modeller's binary format, version 4, written from the records: the vertices of every mesh in
// one list, the triangles with the normal each corner is drawn with, a group for each mesh, the
// materials, the animation and its joints, then the optional sections the modeller writes after
// them.
#include "../normals.h"
#include "out_bytes.h"
#include "stored_normal.h"
#include "write.h"

#include <cmath>
#include <vector>

namespace {

constexpr char kBinaryId[] = "MS3D000000";
constexpr uint32_t kVersion = 4;
constexpr size_t kNameBytes = 32, kMapBytes = 128;
constexpr char kNamesCut[] =
    "Names cut to fit a binary model file: %u (at most 31 bytes, 127 for a map)\n";

// What the records do not keep is written as the modeller writes it for a model just made.
constexpr unsigned kFlags = 0, kSmoothingGroup = 1, kJointFlags = 8, kMaterialMode = 0;
constexpr float kColourAlpha = 1;
constexpr uint32_t kCommentsSubVersion = 1, kVertexExtrasSubVersion = 2, kJointExtrasSubVersion = 1,
                   kModelExtrasSubVersion = 1;
constexpr float kJointColour[3] = {1, 1, 1};
constexpr float kJointSize = 1, kAlphaReference = 0.5f;
constexpr uint32_t kTransparencyMode = 0;
// Sub-version 2 weighs a vertex's joints in hundredths.
constexpr int kWholeWeight = 100;

struct Writing {
    OutBytes out;
    const Model& model;
    const WriteOptions& options;
    unsigned namesCut = 0;
};

// A fixed-size text field, NUL-padded and always NUL-terminated, as the modeller's own readers
// take it: a longer name is cut at the start of a character, so no character is left half.
void textField(Writing& w, const char* text, size_t size) {
    size_t length = text ? strlen(text) : 0;
    if (length > size - 1) {
        ++w.namesCut;
        length = size - 1;
        while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
            --length;
    }
    char* at = w.out.room(size);
    memset(at, 0, size);
    if (length > 0) memcpy(at, text, length);
    w.out.used += size;
}

void vector3(OutBytes& out, const Vector3& v) {
    out.f32(v.x);
    out.f32(v.y);
    out.f32(v.z);
}

void signedByte(OutBytes& out, int value) {
    out.u8(value >= -128 && value <= 127 ? unsigned(value) : 0xFFu);
}

// The joint a vertex follows in the file's vertex record, which its extras weigh first: its own,
// or the heaviest of its weights when its own is not among them.
int ownJoint(const Mesh& mesh, unsigned vertex) {
    int own = mesh.vertexJoints ? mesh.vertexJoints[vertex] : -1;
    if (!mesh.vertexWeights) return own;
    const VertexWeights& weights = mesh.vertexWeights[vertex];
    for (int joint : weights.joints)
        if (joint >= 0 && joint == own) return own;
    return weights.joints[0];
}

// How many corners use each vertex, which the vertex record holds in one byte.
std::vector<unsigned char> vertexUses(const Mesh& mesh) {
    std::vector<unsigned char> uses(mesh.vertexCount, 0);
    for (unsigned t = 0; t < mesh.triangleCount; ++t)
        for (int corner : mesh.triangles[t].corners)
            if (uses[size_t(corner)] < 255) ++uses[size_t(corner)];
    return uses;
}

void writeVertices(Writing& w) {
    unsigned count = 0;
    for (unsigned m = 0; m < w.model.meshCount; ++m)
        count += w.model.meshes[m].vertexCount;
    w.out.u16(count);
    for (unsigned m = 0; m < w.model.meshCount; ++m) {
        const Mesh& mesh = w.model.meshes[m];
        std::vector<unsigned char> uses = vertexUses(mesh);
        for (unsigned i = 0; i < mesh.vertexCount; ++i) {
            w.out.u8(kFlags);
            vector3(w.out, mesh.vertices[i]);
            signedByte(w.out, ownJoint(mesh, i));
            w.out.u8(uses[i]);
        }
    }
}

// Each corner keeps the normal it is drawn with, and its vertex's texture coordinates; the
// triangle's vertex indices run over the one list of every mesh's vertices.
void writeTriangles(Writing& w) {
    unsigned count = 0;
    for (unsigned m = 0; m < w.model.meshCount; ++m)
        count += w.model.meshes[m].triangleCount;
    w.out.u16(count);
    unsigned firstVertex = 0;
    for (unsigned m = 0; m < w.model.meshCount; ++m) {
        const Mesh& mesh = w.model.meshes[m];
        for (unsigned t = 0; t < mesh.triangleCount; ++t) {
            const int* corners = mesh.triangles[t].corners;
            w.out.u16(kFlags);
            for (int c = 0; c < 3; ++c)
                w.out.u16(firstVertex + unsigned(corners[c]));
            for (int c = 0; c < 3; ++c)
                vector3(w.out, storedNormal(cornerNormal(mesh, t, c)));
            for (int c = 0; c < 3; ++c)
                w.out.f32(mesh.texCoords[corners[c]].u);
            for (int c = 0; c < 3; ++c)
                w.out.f32(mesh.texCoords[corners[c]].v);
            w.out.u8(kSmoothingGroup);
            w.out.u8(m);
        }
        firstVertex += mesh.vertexCount;
    }
}

// A mesh whose material the model does not have, or cannot name in a byte, has none.
void writeGroups(Writing& w) {
    w.out.u16(w.model.meshCount);
    unsigned firstTriangle = 0;
    for (unsigned m = 0; m < w.model.meshCount; ++m) {
        const Mesh& mesh = w.model.meshes[m];
        w.out.u8(kFlags);
        textField(w, mesh.name, kNameBytes);
        w.out.u16(mesh.triangleCount);
        for (unsigned t = 0; t < mesh.triangleCount; ++t)
            w.out.u16(firstTriangle + t);
        bool named =
            mesh.materialIndex >= 0 && unsigned(mesh.materialIndex) < w.model.materialCount;
        signedByte(w.out, named ? mesh.materialIndex : -1);
        firstTriangle += mesh.triangleCount;
    }
}

void colour(OutBytes& out, const float* rgb) {
    for (int channel = 0; channel < 3; ++channel)
        out.f32(rgb[channel]);
    out.f32(kColourAlpha);
}

void writeMaterials(Writing& w) {
    std::string modelFolder = folderOf(w.options.modelPath),
                outputFolder = folderOf(w.options.outputPath);
    w.out.u16(w.model.materialCount);
    for (unsigned m = 0; m < w.model.materialCount; ++m) {
        const Material& material = w.model.materials[m];
        textField(w, material.name, kNameBytes);
        for (const float* rgb :
             {material.ambient, material.diffuse, material.specular, material.emissive})
            colour(w.out, rgb);
        w.out.f32(material.shininess);
        w.out.f32(material.transparency);
        w.out.u8(kMaterialMode);
        for (const char* map : {material.textureName, material.alphaMapName})
            textField(w, writtenMapName(material, map, modelFolder, outputFolder).c_str(),
                      kMapBytes);
    }
}

// The seconds that the reader's multiplication by the rate gives back as the very frame: the
// quotient, or the float beside it when the quotient's rounding loses the frame.
float secondsOf(float frame, float rate) {
    float seconds = frame / rate;
    for (float candidate :
         {seconds, std::nextafter(seconds, -INFINITY), std::nextafter(seconds, INFINITY)})
        if (candidate * rate == frame) return candidate;
    return seconds;
}

void writeKeys(OutBytes& out, const JointKey* keys, unsigned count, float rate) {
    for (unsigned k = 0; k < count; ++k) {
        out.f32(secondsOf(keys[k].time, rate));
        vector3(out, keys[k].value);
    }
}

// The rate a text model plays at is the one its file is written with.
void writeJoints(Writing& w) {
    float rate = playingRate(w.model.framesPerSecond);
    w.out.f32(rate);
    w.out.f32(0);
    w.out.u32(w.model.frameCount);
    w.out.u16(w.model.jointCount);
    for (unsigned j = 0; j < w.model.jointCount; ++j) {
        const Joint& joint = w.model.joints[j];
        bool parented = joint.parent >= 0 && unsigned(joint.parent) < w.model.jointCount;
        w.out.u8(kJointFlags);
        textField(w, joint.name, kNameBytes);
        textField(w, parented ? w.model.joints[joint.parent].name : "", kNameBytes);
        vector3(w.out, joint.angles);
        vector3(w.out, joint.position);
        w.out.u16(joint.rotationKeyCount);
        w.out.u16(joint.positionKeyCount);
        writeKeys(w.out, joint.rotationKeys, joint.rotationKeyCount, rate);
        writeKeys(w.out, joint.positionKeys, joint.positionKeyCount, rate);
    }
}

// The weights in hundredths that sum to the whole: each rounded down, and the hundredths left
// given to those that lost the most.
void hundredths(const float* weights, int count, int* out) {
    int given = 0;
    for (int k = 0; k < count; ++k)
        given += out[k] = int(std::floor(weights[k] * kWholeWeight));
    for (; given < kWholeWeight && count > 0; ++given) {
        int most = 0;
        float mostLost = -1;
        for (int k = 0; k < count; ++k) {
            float lost = weights[k] * kWholeWeight - float(out[k]);
            if (lost > mostLost) {
                mostLost = lost;
                most = k;
            }
        }
        ++out[most];
    }
}

// Three joints after the vertex's own, and the weights of its own and of the first two of them
// (the last takes what they leave), then the extra word. A vertex of one joint weighs it whole.
void vertexExtra(OutBytes& out, const Mesh& mesh, unsigned vertex) {
    int own = ownJoint(mesh, vertex);
    int joints[3] = {-1, -1, -1}, weights[3] = {own >= 0 ? kWholeWeight : 0, 0, 0};
    if (mesh.vertexWeights) {
        const VertexWeights& vw = mesh.vertexWeights[vertex];
        int count = 0;
        while (count < 4 && vw.joints[count] >= 0)
            ++count;
        int inHundredths[4] = {0, 0, 0, 0};
        hundredths(vw.weights, count, inHundredths);
        int placed = 0;
        for (int k = 0; k < count; ++k) {
            if (vw.joints[k] == own) {
                weights[0] = inHundredths[k];
            } else if (placed < 3) {
                joints[placed] = vw.joints[k];
                if (placed < 2) weights[placed + 1] = inHundredths[k];
                ++placed;
            }
        }
    }
    for (int joint : joints)
        signedByte(out, joint);
    for (int weight : weights)
        out.u8(unsigned(weight));
    out.u32(0);
}

// No comments; every vertex's joints and weights; the joints' colours; the model's extra.
void writeExtras(Writing& w) {
    w.out.u32(kCommentsSubVersion);
    for (int list = 0; list < 4; ++list)
        w.out.u32(0);
    w.out.u32(kVertexExtrasSubVersion);
    for (unsigned m = 0; m < w.model.meshCount; ++m)
        for (unsigned i = 0; i < w.model.meshes[m].vertexCount; ++i)
            vertexExtra(w.out, w.model.meshes[m], i);
    w.out.u32(kJointExtrasSubVersion);
    for (unsigned j = 0; j < w.model.jointCount; ++j)
        for (float channel : kJointColour)
            w.out.f32(channel);
    w.out.u32(kModelExtrasSubVersion);
    w.out.f32(kJointSize);
    w.out.u32(kTransparencyMode);
    w.out.f32(kAlphaReference);
}

} // namespace

bool writeBinaryModel(const Model& model, const WriteOptions& options, std::string& bytes,
                      Report& report) {
    bytes.clear();
    std::string limit = binaryLimitProblem(model);
    if (!limit.empty()) {
        addProblem(report, "%s", limit.c_str());
        return false;
    }
    Writing w{OutBytes{}, model, options};
    w.out.text(kBinaryId, sizeof kBinaryId - 1);
    w.out.u32(kVersion);
    writeVertices(w);
    writeTriangles(w);
    writeGroups(w);
    writeMaterials(w);
    writeJoints(w);
    writeExtras(w);
    if (w.namesCut > 0) addNotice(report, kNamesCut, w.namesCut);
    bytes = w.out.finish();
    return true;
}
