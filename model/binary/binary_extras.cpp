// The optional sections after a binary file's joints: comments, the vertices' extra joints and
// weights, the joints' colours and the model's extra. Only the vertices' joints and weights are
// kept, for what writes the model out (the drawing follows each vertex's own joint alone, as in
// text files); the rest are walked only so that a file cut short inside one says so. Each may be
// missing, and each begins with its sub-version: one not known here ends the reading, keeping
// everything read before it. A file cut short in them is whole where it matters, so it draws as
// it is and is not damaged: older files leave these sections out altogether, and many stop a few
// bytes into them.
#include "binary_sections.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr char kExtrasEndEarly[] = "Model file ends early, in its extras after the joints: %s\n";

// A count of (index, length, bytes) comments.
void skipCommentList(ByteCursor& c) {
    uint32_t count = get32le(c);
    for (uint32_t i = 0; i < count && !c.overrun; ++i) {
        get32le(c);
        skipBytes(c, get32le(c));
    }
}

// Sub-version 1: the group, material and joint comments, then the model's (a flag of 0 or 1,
// and then its length and bytes).
bool skipComments(ByteCursor& c, int32_t subVersion) {
    if (subVersion != 1) return false;
    for (int list = 0; list < 3; ++list)
        skipCommentList(c);
    if (getInt32(c) == 1) skipBytes(c, get32le(c));
    return true;
}

// The four joints of a vertex: its own, then the three more the section gives; their weights are
// the section's three and, for the last, what those leave of the whole. A joint the model does
// not have is dropped, and so is a joint of no weight; a joint named twice has both weights; the
// rest are scaled to sum 1, heaviest first. A vertex left without weight follows its own joint
// alone.
VertexWeights weighVertex(int own, const unsigned char* joints, const unsigned char* weights,
                          float whole, unsigned jointCount) {
    int slotJoints[4] = {own, int8_t(joints[0]), int8_t(joints[1]), int8_t(joints[2])};
    float slotWeights[4] = {float(weights[0]), float(weights[1]), float(weights[2]),
                            whole - weights[0] - weights[1] - weights[2]};
    VertexWeights kept{{-1, -1, -1, -1}, {0, 0, 0, 0}};
    int count = 0;
    float sum = 0;
    for (int s = 0; s < 4; ++s) {
        if (slotJoints[s] < 0 || unsigned(slotJoints[s]) >= jointCount || !(slotWeights[s] > 0))
            continue;
        sum += slotWeights[s];
        int at = 0;
        while (at < count && kept.joints[at] != slotJoints[s])
            ++at;
        if (at == count) kept.joints[count++] = slotJoints[s];
        kept.weights[at] += slotWeights[s];
    }
    if (count == 0) {
        bool known = own >= 0 && unsigned(own) < jointCount;
        return VertexWeights{{known ? own : -1, -1, -1, -1}, {known ? 1.0f : 0.0f, 0, 0, 0}};
    }
    int order[4] = {0, 1, 2, 3};
    std::stable_sort(order, order + count,
                     [&](int a, int b) { return kept.weights[a] > kept.weights[b]; });
    VertexWeights sorted{{-1, -1, -1, -1}, {0, 0, 0, 0}};
    for (int k = 0; k < count; ++k) {
        sorted.joints[k] = kept.joints[order[k]];
        sorted.weights[k] = kept.weights[order[k]] / sum;
    }
    return sorted;
}

bool weighsSeveral(const VertexWeights& weights) {
    return weights.joints[1] >= 0;
}

// Each mesh whose vertices include one weighted over several joints keeps every vertex's weights.
void keepMeshWeights(const std::vector<VertexWeights>& byVertex, const BinaryGeometry& geometry,
                     Model& model) {
    for (unsigned m = 0; m < model.meshCount && m < geometry.meshSources.size(); ++m) {
        Mesh& mesh = model.meshes[m];
        const std::vector<unsigned>& sources = geometry.meshSources[m];
        unsigned count = unsigned(std::min<size_t>(mesh.vertexCount, sources.size()));
        bool several = false;
        for (unsigned k = 0; k < count && !several; ++k)
            several = weighsSeveral(byVertex[sources[k]]);
        if (!several || count < mesh.vertexCount) continue;
        mesh.vertexWeights = allocArray<VertexWeights>(count);
        for (unsigned k = 0; mesh.vertexWeights && k < count; ++k)
            mesh.vertexWeights[k] = byVertex[sources[k]];
    }
}

// Per vertex three joints and three weights (of 255 in sub-version 1, of 100 after); from
// sub-version 2 one more word, from 3 another.
bool readVertexExtras(BinaryFile& file, int32_t subVersion, const BinaryGeometry& geometry,
                      Model& model) {
    if (subVersion < 1 || subVersion > 3) return false;
    ByteCursor& c = file.cursor;
    size_t size = 6 + 4 * size_t(subVersion - 1);
    size_t vertexCount = geometry.vertices.size();
    const unsigned char* bytes = takeBytes(c, size * vertexCount);
    if (!bytes || !file.options.joints) return true;
    float whole = subVersion == 1 ? 255 : 100;
    std::vector<VertexWeights> byVertex(vertexCount);
    for (size_t v = 0; v < vertexCount; ++v) {
        const unsigned char* record = bytes + size * v;
        byVertex[v] =
            weighVertex(geometry.vertices[v].joint, record, record + 3, whole, model.jointCount);
    }
    keepMeshWeights(byVertex, geometry, model);
    return true;
}

// Per joint, its colour in the modeller.
bool skipJointExtras(ByteCursor& c, int32_t subVersion, unsigned jointCount) {
    if (subVersion != 1) return false;
    skipBytes(c, size_t(12) * jointCount);
    return true;
}

// The joints' drawn size, a transparency mode and an alpha reference.
bool skipModelExtra(ByteCursor& c, int32_t subVersion) {
    if (subVersion != 1) return false;
    skipBytes(c, 12);
    return true;
}

} // namespace

void readBinaryExtras(BinaryFile& file, const BinaryGeometry& geometry, Model& model) {
    ByteCursor& c = file.cursor;
    for (int section = 0; section < 4 && bytesLeft(c) > 0; ++section) {
        int32_t subVersion = getInt32(c);
        bool known =
            !c.overrun && (section == 0   ? skipComments(c, subVersion)
                           : section == 1 ? readVertexExtras(file, subVersion, geometry, model)
                           : section == 2 ? skipJointExtras(c, subVersion, model.jointCount)
                                          : skipModelExtra(c, subVersion));
        if (c.overrun) {
            addProblem(file.report, kExtrasEndEarly, file.path);
            return;
        }
        if (!known) return;
    }
}
