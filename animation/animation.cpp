// The model's moving part: the meshes that follow moving joints are taken out of the records, with
// the joints, and posed for each frame drawn. Everything a frame needs is allocated here, once.
#include "animation.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unordered_map>

namespace {

// A joint moves when it has keys or hangs from one that moves; parents come first.
bool* findMovingJoints(const Model& model) {
    bool* moves = static_cast<bool*>(calloc(model.jointCount ? model.jointCount : 1, sizeof(bool)));
    if (!moves) return nullptr;
    for (unsigned j = 0; j < model.jointCount; ++j) {
        const Joint& joint = model.joints[j];
        moves[j] = joint.positionKeyCount > 0 || joint.rotationKeyCount > 0 ||
                   (joint.parent >= 0 && moves[joint.parent]);
    }
    return moves;
}

// Whether a vertex weighted over several joints has one of them moving.
bool weightsMove(const VertexWeights& weights, const Model& model, const bool* jointMoves) {
    for (int s = 0; s < 4; ++s)
        if (weights.weights[s] > 0 && followsJoint(weights.joints[s], model.jointCount) &&
            jointMoves[weights.joints[s]])
            return true;
    return false;
}

// Whether any vertex of the mesh follows a moving joint, its own or one it is weighted over. A
// vertex naming a joint the file does not have stays where the file puts it, and the report says
// how many do.
bool meshMoves(const Model& model, unsigned meshIndex, const bool* jointMoves, Report& report) {
    const Mesh& mesh = model.meshes[meshIndex];
    if (!mesh.vertexJoints) return false;
    unsigned missing = 0;
    bool moves = false;
    for (unsigned k = 0; k < mesh.vertexCount; ++k) {
        int joint = mesh.vertexJoints[k];
        if (followsJoint(joint, model.jointCount))
            moves = moves || jointMoves[joint];
        else if (joint != -1)
            ++missing;
        if (mesh.vertexWeights)
            moves = moves || weightsMove(mesh.vertexWeights[k], model, jointMoves);
    }
    if (missing > 0)
        addProblem(report, "Mesh %u: %u vertices follow joints that do not exist\n", meshIndex,
                   missing);
    return moves && mesh.triangleCount > 0;
}

// The vertex arrays' entry of each corner: its vertex, or, where the file's normals are used, the
// pair of its vertex and the normal it names (-1 for the smooth one), so that a vertex whose
// corners carry different normals becomes one entry per normal. Entries are numbered in order of
// first use; the result is the number of entries.
unsigned numberCorners(const Mesh& mesh, unsigned* indices, unsigned* entryCorner) {
    std::unordered_map<uint64_t, unsigned> entries;
    if (mesh.cornerNormals) entries.reserve(size_t(mesh.vertexCount) * 2);
    unsigned count = 0;
    for (unsigned t = 0; t < mesh.triangleCount; ++t)
        for (int c = 0; c < 3; ++c) {
            unsigned corner = t * 3 + c, k = unsigned(mesh.triangles[t].corners[c]);
            if (!mesh.cornerNormals) {
                indices[corner] = k;
                continue;
            }
            uint64_t key = uint64_t(k) << 32 | uint32_t(mesh.cornerNormals[t].normals[c]);
            auto found = entries.emplace(key, count);
            if (found.second) entryCorner[count++] = corner;
            indices[corner] = found.first->second;
        }
    return mesh.cornerNormals ? count : mesh.vertexCount;
}

// A vertex's weights as the skinning takes them: the joints the model has, of some weight, first;
// a place left over names the first of them at no weight, so that a blend of four takes it as
// nothing (and a vertex of no joint at all names -1).
VertexWeights usableWeights(const VertexWeights& given, unsigned jointCount) {
    VertexWeights usable{{-1, -1, -1, -1}, {0, 0, 0, 0}};
    int n = 0;
    for (int s = 0; s < 4; ++s)
        if (given.weights[s] > 0 && followsJoint(given.joints[s], jointCount)) {
            usable.joints[n] = given.joints[s];
            usable.weights[n++] = given.weights[s];
        }
    for (int s = n; n > 0 && s < 4; ++s)
        usable.joints[s] = usable.joints[0];
    return usable;
}

// The bind pose of one entry: the vertex of the corner that first used it, with that corner's
// normal (or, without the file's normals, the vertex itself and its smooth normal).
void fillEntry(const Mesh& mesh, unsigned jointCount, unsigned entry, const unsigned* entryCorner,
               SkinnedMesh& out) {
    unsigned k = entry, t = 0;
    int c = 0;
    if (mesh.cornerNormals) {
        t = entryCorner[entry] / 3;
        c = int(entryCorner[entry] % 3);
        k = unsigned(mesh.triangles[t].corners[c]);
    }
    int n = mesh.cornerNormals ? mesh.cornerNormals[t].normals[c] : -1;
    out.bindVertices[entry] = mesh.vertices[k];
    out.bindNormals[entry] = n >= 0 ? mesh.normals[n] : mesh.vertexNormals[k];
    out.texCoords[entry] = mesh.texCoords[k];
    out.joints[entry] = mesh.vertexJoints[k];
    if (out.weights) out.weights[entry] = usableWeights(mesh.vertexWeights[k], jointCount);
}

void releaseSkinnedMesh(SkinnedMesh& mesh) {
    free(mesh.bindVertices);
    free(mesh.bindNormals);
    free(mesh.texCoords);
    free(mesh.joints);
    free(mesh.weights);
    free(mesh.vertices);
    free(mesh.normals);
    free(mesh.indices);
    mesh = SkinnedMesh{};
}

template <typename T> bool allocateEntries(T*& array, size_t count) {
    array = static_cast<T*>(calloc(count ? count : 1, sizeof(T)));
    return array != nullptr;
}

// The mesh becomes vertex arrays of the animation's own; the records keep it for the console only.
// The joints have left the records already: `jointCount` is the animation's.
bool takeMesh(Model& model, unsigned meshIndex, unsigned jointCount, SkinnedMesh& skinned) {
    Mesh& mesh = model.meshes[meshIndex];
    skinned = SkinnedMesh{};
    size_t corners = size_t(mesh.triangleCount) * 3;
    unsigned* entryCorner = static_cast<unsigned*>(calloc(corners, sizeof(unsigned)));
    if (!entryCorner || !allocateEntries(skinned.indices, corners)) {
        free(entryCorner);
        return false;
    }
    unsigned count = numberCorners(mesh, skinned.indices, entryCorner);
    bool allocated =
        allocateEntries(skinned.bindVertices, count) &&
        allocateEntries(skinned.bindNormals, count) && allocateEntries(skinned.texCoords, count) &&
        allocateEntries(skinned.joints, count) && allocateEntries(skinned.vertices, count) &&
        allocateEntries(skinned.normals, count) &&
        (!mesh.vertexWeights || allocateEntries(skinned.weights, count));
    if (allocated)
        for (unsigned e = 0; e < count; ++e)
            fillEntry(mesh, jointCount, e, entryCorner, skinned);
    free(entryCorner);
    if (!allocated) {
        releaseSkinnedMesh(skinned);
        return false;
    }
    skinned.meshIndex = meshIndex;
    skinned.vertexCount = count;
    skinned.indexCount = unsigned(corners);
    mesh.moves = true;
    return true;
}

bool allocateTransforms(Animation& animation) {
    size_t count = animation.jointCount;
    animation.inverseRest = static_cast<Transform*>(calloc(count, sizeof(Transform)));
    animation.animated = static_cast<Transform*>(calloc(count, sizeof(Transform)));
    animation.skinning = static_cast<Transform*>(calloc(count, sizeof(Transform)));
    // Columns are read four numbers at a time, from their own alignment.
    animation.columns = static_cast<SkinningColumns*>(
        aligned_alloc(alignof(SkinningColumns), (count ? count : 1) * sizeof(SkinningColumns)));
    return animation.inverseRest && animation.animated && animation.skinning && animation.columns;
}

void takeJoints(Model& model, Animation& animation, bool* jointMoves) {
    animation.frameCount = model.frameCount;
    animation.framesPerSecond = model.framesPerSecond;
    animation.jointCount = model.jointCount;
    animation.joints = model.joints;
    animation.jointMoves = jointMoves;
    model.joints = nullptr;
    model.jointCount = 0;
}

// What undoes each joint's rest transform, which a pose is measured from.
void takeInverseRest(Animation& animation) {
    restTransforms(animation.joints, animation.jointCount, animation.inverseRest);
    for (unsigned j = 0; j < animation.jointCount; ++j)
        animation.inverseRest[j] = rigidInverse(animation.inverseRest[j]);
}

// A bank keeps every joint, moving or not, as its skeleton is all that is drawn of it.
void takeBank(Model& model, Animation& animation, bool* jointMoves) {
    takeJoints(model, animation, jointMoves);
    animation.jointPlaces = static_cast<Vector3*>(calloc(animation.jointCount, sizeof(Vector3)));
    if (!animation.jointPlaces || !allocateTransforms(animation)) {
        releaseAnimation(animation);
        return;
    }
    takeInverseRest(animation);
}

} // namespace

// Without a mesh that moves, the animation stays empty and the model is drawn wholly from its
// list, exactly as a model without joints; an animation bank is its joints alone.
void takeAnimation(Model& model, Animation& animation, Report& report) {
    animation = Animation{};
    animation.posedFrame = NAN;
    bool* jointMoves = findMovingJoints(model);
    if (!jointMoves) return;
    if (isAnimationBank(model)) return takeBank(model, animation, jointMoves);
    unsigned moving = 0;
    bool* meshMoving = static_cast<bool*>(calloc(model.meshCount ? model.meshCount : 1, 1));
    for (unsigned i = 0; meshMoving && i < model.meshCount; ++i)
        moving += meshMoving[i] = meshMoves(model, i, jointMoves, report);
    if (moving > 0)
        animation.meshes = static_cast<SkinnedMesh*>(calloc(moving, sizeof(SkinnedMesh)));
    takeJoints(model, animation, jointMoves);
    if (animation.meshes && allocateTransforms(animation)) {
        for (unsigned i = 0; i < model.meshCount; ++i)
            if (meshMoving[i] &&
                takeMesh(model, i, animation.jointCount, animation.meshes[animation.meshCount]))
                ++animation.meshCount;
        takeInverseRest(animation);
    }
    free(meshMoving);
    if (animation.meshCount == 0) releaseAnimation(animation);
}

namespace {

// No move at all.
constexpr Transform kStill{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {0, 0, 0}};

bool followsMoving(const Animation& animation, int joint) {
    return followsJoint(joint, animation.jointCount) && animation.jointMoves[joint];
}

// The vertex's one joint carries it from the bind pose; a vertex whose joint stays keeps it.
void skinByJoint(const Animation& animation, SkinnedMesh& mesh, unsigned k, int joint,
                 bool normals) {
    if (!followsMoving(animation, joint)) {
        mesh.vertices[k] = mesh.bindVertices[k];
        if (normals) mesh.normals[k] = mesh.bindNormals[k];
        return;
    }
    const Transform& skinning = animation.skinning[joint];
    mesh.vertices[k] = transformPoint(skinning, mesh.bindVertices[k]);
    if (normals) mesh.normals[k] = transformDirection(skinning, mesh.bindNormals[k]);
}

// A joint that stays moves its vertices not at all, not even by its transform's rounding: its
// columns are those of no move (a vertex of one joint that stays is not carried at all).
void fillColumns(Animation& animation) {
    for (unsigned j = 0; j < animation.jointCount; ++j) {
        const Transform& t = animation.jointMoves[j] ? animation.skinning[j] : kStill;
        FourFloats* column = animation.columns[j].column;
        for (int c = 0; c < 3; ++c)
            column[c] = FourFloats{t.rotation[0][c], t.rotation[1][c], t.rotation[2][c], 0};
        column[3] = FourFloats{t.translation[0], t.translation[1], t.translation[2], 0};
    }
}

// The joints' transforms blended by the vertex's weights; the blend is a transform no longer
// rigid, so a turned normal is made as long as it was. Every vertex blends four, an unused place
// of no weight, so that the blend runs without a branch, a column of four numbers at a time.
void skinByWeights(const Animation& animation, SkinnedMesh& mesh, unsigned k, bool normals) {
    const VertexWeights& w = mesh.weights[k];
    const SkinningColumns* columns = animation.columns;
    const FourFloats *a = columns[w.joints[0]].column, *b = columns[w.joints[1]].column;
    const FourFloats *c = columns[w.joints[2]].column, *d = columns[w.joints[3]].column;
    float wa = w.weights[0], wb = w.weights[1], wc = w.weights[2], wd = w.weights[3];
    FourFloats m[4];
    for (int i = 0; i < 4; ++i)
        m[i] = wa * a[i] + wb * b[i] + wc * c[i] + wd * d[i];
    const Vector3& p = mesh.bindVertices[k];
    FourFloats q = m[0] * p.x + m[1] * p.y + m[2] * p.z + m[3];
    mesh.vertices[k] = Vector3{q[0], q[1], q[2]};
    if (!normals) return;
    const Vector3& n = mesh.bindNormals[k];
    q = m[0] * n.x + m[1] * n.y + m[2] * n.z;
    float was = n.x * n.x + n.y * n.y + n.z * n.z;
    float is = q[0] * q[0] + q[1] * q[1] + q[2] * q[2];
    float scale = is > 0 ? std::sqrt(was / is) : 0;
    mesh.normals[k] = Vector3{q[0] * scale, q[1] * scale, q[2] * scale};
}

// Each vertex that follows a moving joint carried from the bind pose to the pose of the joints'
// skinning transforms; with `normals`, its normal turned too. A vertex weighted wholly to one
// joint moves exactly as a vertex that follows that joint alone.
void skinMeshes(Animation& animation, bool normals) {
    for (unsigned i = 0; i < animation.meshCount; ++i) {
        SkinnedMesh& mesh = animation.meshes[i];
        for (unsigned k = 0; k < mesh.vertexCount; ++k) {
            if (!mesh.weights)
                skinByJoint(animation, mesh, k, mesh.joints[k], normals);
            else if (mesh.weights[k].weights[1] > 0)
                skinByWeights(animation, mesh, k, normals);
            else
                skinByJoint(animation, mesh, k, mesh.weights[k].joints[0], normals);
        }
    }
}

// A joint stands at its animated transform's origin.
void placeJoints(Animation& animation) {
    if (!animation.jointPlaces) return;
    for (unsigned j = 0; j < animation.jointCount; ++j) {
        const float(&t)[3] = animation.animated[j].translation;
        animation.jointPlaces[j] = Vector3{t[0], t[1], t[2]};
    }
}

} // namespace

// A frame already posed is not posed again, so a paused animation costs nothing.
void poseAnimation(Animation& animation, float frame) {
    if (frame == animation.posedFrame) return;
    poseJoints(animation.joints, animation.jointCount, frame, animation.inverseRest,
               animation.animated, animation.skinning);
    fillColumns(animation);
    skinMeshes(animation, true);
    placeJoints(animation);
    animation.posedFrame = frame;
}

// The normals are left as they were, so the arrays hold no frame's whole pose.
void posePlaces(Animation& animation, float frame) {
    poseJoints(animation.joints, animation.jointCount, frame, animation.inverseRest,
               animation.animated, animation.skinning);
    fillColumns(animation);
    skinMeshes(animation, false);
    placeJoints(animation);
    animation.posedFrame = NAN;
}

void releaseAnimation(Animation& animation) {
    for (unsigned i = 0; i < animation.meshCount; ++i)
        releaseSkinnedMesh(animation.meshes[i]);
    releaseJoints(animation.joints, animation.jointCount);
    free(animation.meshes);
    free(animation.jointMoves);
    free(animation.inverseRest);
    free(animation.animated);
    free(animation.skinning);
    free(animation.jointPlaces);
    free(animation.columns);
    unsigned frames = animation.frameCount;
    float rate = animation.framesPerSecond;
    animation = Animation{};
    animation.frameCount = frames;
    animation.framesPerSecond = rate;
    animation.posedFrame = NAN;
}
