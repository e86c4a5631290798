// What a binary model file can hold: its counts are 16-bit, so a model over one of them cannot be
// written at all.
#include "write.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr unsigned long kMostRecords = 65535;
// A group names its material, and a vertex its joints, in one signed byte.
constexpr unsigned long kMostNamedByByte = 128;
constexpr char kTooMany[] = "Too many %s for a binary model file: %lu (at most %lu)\n";

// Three kinds of figure share this record: totals over the model, the largest key count found on a
// single joint, and, in the two "named" fields, the highest index in use plus one, so that 0 means
// none is named.
struct Counts {
    unsigned long vertices = 0, triangles = 0, groups = 0, materials = 0, joints = 0,
                  positionKeys = 0, rotationKeys = 0, materialsNamed = 0, jointsNamed = 0;
};

// One more than the highest of the model's joints the vertex follows.
unsigned long jointsNamed(const Mesh& mesh, unsigned vertex, const Model& model) {
    // -1 stands for no joint, so a vertex that follows none ends up returning 0.
    long highest = mesh.vertexJoints ? mesh.vertexJoints[vertex] : -1;
    for (int k = 0; mesh.vertexWeights && k < 4; ++k)
        highest = std::max(highest, long(mesh.vertexWeights[vertex].joints[k]));
    // With 200 joints, a highest index of 127 gives 128, which still passes the signed byte's
    // limit, while 128 gives 129 and is refused.
    return highest >= 0 && (unsigned long)highest < model.jointCount ? highest + 1 : 0;
}

// The keys are counted per joint, the rest for the whole model.
Counts countRecords(const Model& model) {
    Counts counts;
    counts.groups = model.meshCount;
    counts.materials = model.materialCount;
    counts.joints = model.jointCount;
    for (unsigned m = 0; m < model.meshCount; ++m) {
        const Mesh& mesh = model.meshes[m];
        // The writer puts every mesh's vertices in one list under one count, so the sum matters:
        // two meshes of 40000 vertices make 80000 and are refused, though each alone would fit.
        counts.vertices += mesh.vertexCount;
        counts.triangles += mesh.triangleCount;
        // An index outside the model's materials is passed over, since writeGroups writes such a
        // group as having none.
        if (mesh.materialIndex >= 0 && unsigned(mesh.materialIndex) < model.materialCount)
            counts.materialsNamed =
                std::max(counts.materialsNamed, (unsigned long)mesh.materialIndex + 1);
        for (unsigned i = 0; i < mesh.vertexCount; ++i)
            counts.jointsNamed = std::max(counts.jointsNamed, jointsNamed(mesh, i, model));
    }
    // Each joint is written with its own two key counts, so the largest is kept rather than the
    // sum: two joints of 40000 position keys each pass.
    for (unsigned j = 0; j < model.jointCount; ++j) {
        const Joint& joint = model.joints[j];
        if (joint.positionKeyCount > counts.positionKeys)
            counts.positionKeys = joint.positionKeyCount;
        if (joint.rotationKeyCount > counts.rotationKeys)
            counts.rotationKeys = joint.rotationKeyCount;
    }
    return counts;
}

std::string tooMany(const char* what, unsigned long count, unsigned long most) {
    char line[128];
    snprintf(line, sizeof line, kTooMany, what, count, most);
    return line;
}

} // namespace

// Returns the message for the first limit exceeded, in the table's order, or an empty string when
// the model fits. writeBinaryModel calls it before it writes any record, and its 16-bit counts and
// vertex indices rely on the result.
std::string binaryLimitProblem(const Model& model) {
    Counts counts = countRecords(model);
    struct Check {
        const char* what;
        unsigned long count, most;
    };
    const Check checks[] = {{"vertices", counts.vertices, kMostRecords},
                            {"triangles", counts.triangles, kMostRecords},
                            {"groups", counts.groups, kMostRecords},
                            {"materials", counts.materials, kMostRecords},
                            {"joints", counts.joints, kMostRecords},
                            {"position keys of one joint", counts.positionKeys, kMostRecords},
                            {"rotation keys of one joint", counts.rotationKeys, kMostRecords},
                            {"materials named by a group", counts.materialsNamed, kMostNamedByByte},
                            {"joints named by a vertex", counts.jointsNamed, kMostNamedByByte}};
    for (const Check& check : checks)
        if (check.count > check.most) return tooMany(check.what, check.count, check.most);
    return std::string();
}
