// The model's moving part: the meshes that follow moving joints are taken out of the records, with
// the joints, and posed for each frame drawn. Everything a frame needs is allocated here, once.
#include "animation.h"

#include <cmath>
#include <cstdlib>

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

bool followsJoint(int joint, unsigned jointCount) {
    return joint >= 0 && unsigned(joint) < jointCount;
}

// Whether any vertex of the mesh follows a moving joint. A vertex naming a joint the file does
// not have stays where the file puts it, and the console says how many do.
bool meshMoves(const Model& model, unsigned meshIndex, const bool* jointMoves) {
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
    }
    if (missing > 0)
        printf("Mesh %u: %u vertices follow joints that do not exist\n", meshIndex, missing);
    return moves && mesh.triangleCount > 0;
}

// The mesh's arrays move to the animation; the records keep their counts for the console only.
bool takeMesh(Model& model, unsigned meshIndex, SkinnedMesh& skinned) {
    Mesh& mesh = model.meshes[meshIndex];
    skinned = SkinnedMesh{};
    skinned.vertices = static_cast<Vector3*>(calloc(mesh.vertexCount, sizeof(Vector3)));
    skinned.normals = static_cast<Vector3*>(calloc(mesh.vertexCount, sizeof(Vector3)));
    skinned.indices = static_cast<GLuint*>(calloc(size_t(mesh.triangleCount) * 3, sizeof(GLuint)));
    if (!skinned.vertices || !skinned.normals || !skinned.indices) {
        free(skinned.vertices);
        free(skinned.normals);
        free(skinned.indices);
        return false;
    }
    skinned.look = meshLook(model, meshIndex);
    skinned.vertexCount = mesh.vertexCount;
    skinned.indexCount = mesh.triangleCount * 3;
    for (unsigned t = 0; t < mesh.triangleCount; ++t)
        for (int c = 0; c < 3; ++c)
            skinned.indices[t * 3 + c] = GLuint(mesh.triangles[t].corners[c]);
    skinned.bindVertices = mesh.vertices;
    skinned.bindNormals = mesh.vertexNormals;
    skinned.texCoords = mesh.texCoords;
    skinned.joints = mesh.vertexJoints;
    mesh.vertices = mesh.vertexNormals = nullptr;
    mesh.texCoords = nullptr;
    mesh.vertexJoints = nullptr;
    mesh.moves = true;
    return true;
}

bool allocateTransforms(Animation& animation) {
    size_t count = animation.jointCount;
    animation.inverseRest = static_cast<Transform*>(calloc(count, sizeof(Transform)));
    animation.animated = static_cast<Transform*>(calloc(count, sizeof(Transform)));
    animation.skinning = static_cast<Transform*>(calloc(count, sizeof(Transform)));
    return animation.inverseRest && animation.animated && animation.skinning;
}

void takeJoints(Model& model, Animation& animation, bool* jointMoves) {
    animation.frameCount = model.frameCount;
    animation.jointCount = model.jointCount;
    animation.joints = model.joints;
    animation.jointMoves = jointMoves;
    model.joints = nullptr;
    model.jointCount = 0;
}

} // namespace

// Without a mesh that moves, the animation stays empty and the model is drawn wholly from its
// list, exactly as a model without joints.
void takeAnimation(Model& model, Animation& animation) {
    animation = Animation{};
    animation.posedFrame = NAN;
    bool* jointMoves = findMovingJoints(model);
    if (!jointMoves) return;
    unsigned moving = 0;
    bool* meshMoving = static_cast<bool*>(calloc(model.meshCount ? model.meshCount : 1, 1));
    for (unsigned i = 0; meshMoving && i < model.meshCount; ++i)
        moving += meshMoving[i] = meshMoves(model, i, jointMoves);
    if (moving > 0)
        animation.meshes = static_cast<SkinnedMesh*>(calloc(moving, sizeof(SkinnedMesh)));
    takeJoints(model, animation, jointMoves);
    if (animation.meshes && allocateTransforms(animation)) {
        for (unsigned i = 0; i < model.meshCount; ++i)
            if (meshMoving[i] && takeMesh(model, i, animation.meshes[animation.meshCount]))
                ++animation.meshCount;
        restTransforms(animation.joints, animation.jointCount, animation.inverseRest);
        for (unsigned j = 0; j < animation.jointCount; ++j)
            animation.inverseRest[j] = rigidInverse(animation.inverseRest[j]);
    }
    free(meshMoving);
    if (animation.meshCount == 0) releaseAnimation(animation);
}

// A frame already posed is not posed again, so a paused animation costs nothing.
void poseAnimation(Animation& animation, float frame) {
    if (frame == animation.posedFrame) return;
    poseJoints(animation.joints, animation.jointCount, frame, animation.inverseRest,
               animation.animated, animation.skinning);
    for (unsigned i = 0; i < animation.meshCount; ++i) {
        SkinnedMesh& mesh = animation.meshes[i];
        for (unsigned k = 0; k < mesh.vertexCount; ++k) {
            int joint = mesh.joints[k];
            if (followsJoint(joint, animation.jointCount) && animation.jointMoves[joint]) {
                const Transform& skinning = animation.skinning[joint];
                mesh.vertices[k] = transformPoint(skinning, mesh.bindVertices[k]);
                mesh.normals[k] = transformDirection(skinning, mesh.bindNormals[k]);
            } else {
                mesh.vertices[k] = mesh.bindVertices[k];
                mesh.normals[k] = mesh.bindNormals[k];
            }
        }
    }
    animation.posedFrame = frame;
}

void releaseAnimation(Animation& animation) {
    for (unsigned i = 0; i < animation.meshCount; ++i) {
        SkinnedMesh& mesh = animation.meshes[i];
        free(mesh.bindVertices);
        free(mesh.bindNormals);
        free(mesh.texCoords);
        free(mesh.joints);
        free(mesh.vertices);
        free(mesh.normals);
        free(mesh.indices);
    }
    for (unsigned j = 0; j < animation.jointCount; ++j)
        releaseJointKeys(animation.joints[j]);
    free(animation.meshes);
    free(animation.joints);
    free(animation.jointMoves);
    free(animation.inverseRest);
    free(animation.animated);
    free(animation.skinning);
    unsigned frames = animation.frameCount;
    animation = Animation{};
    animation.frameCount = frames;
    animation.posedFrame = NAN;
}
