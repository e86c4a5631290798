// The moving part of a named model: its joints' arithmetic, and the meshes that follow them,
// posed at a frame into arrays that are drawn as they stand.
#pragma once

#include "../model/extent.h"
#include "../model/model.h"

// A turn and a move: p -> rotation . p + translation.
struct Transform {
    float rotation[3][3];
    float translation[3];
};

// Four numbers worked on at once (GCC's and Clang's vectors, which each machine's compiler makes
// its own instructions of).
typedef float FourFloats __attribute__((vector_size(16)));

// A skinning transform by columns of four numbers, the last of each unused: the three of its turn
// and its move, which a weighted vertex's blend takes four numbers at a time.
struct SkinningColumns {
    FourFloats column[4];
};

// A mesh that moves with the joints, taken out of the model's records (mesh `meshIndex` there): its
// bind pose, and the pose of the last frame posed, with the corners' indices into both. A mesh
// whose vertices are weighted over several joints keeps their `weights` (null otherwise, each
// vertex then following its one joint).
struct SkinnedMesh {
    unsigned vertexCount;
    Vector3* bindVertices;
    Vector3* bindNormals;
    TexCoord* texCoords;
    int* joints;
    VertexWeights* weights;
    Vector3* vertices;
    Vector3* normals;
    unsigned indexCount;
    unsigned* indices;
    unsigned meshIndex;
};

// The moving part of a model: its frames and their rate (0 for the text format's own), its joints,
// their transforms (allocated once, rewritten for each frame posed), and the meshes that follow
// them. jointMoves[j] tells a joint that has keys, or an ancestor with keys; the vertices that
// follow any other stay where the file puts them. An animation bank has no meshes: it keeps every
// joint, and `jointPlaces` holds where each one stands as last posed (null for any other model).
// `columns` holds each joint's skinning transform (no move for a joint that stays) for the
// vertices weighted over several joints.
struct Animation {
    unsigned frameCount;
    float framesPerSecond;
    unsigned jointCount;
    Joint* joints;
    bool* jointMoves;
    Transform* inverseRest;
    Transform* animated;
    Transform* skinning;
    SkinningColumns* columns;
    unsigned meshCount;
    SkinnedMesh* meshes;
    float posedFrame;
    Vector3* jointPlaces;
};

// A turn as a unit quaternion.
struct Quaternion {
    double w, x, y, z;
};

// The turns' arithmetic: no turn; the turn b followed by a; the dot product; q made unit length
// (no turn where it has no length); and q or -q, whichever lies on the side of `near`.
Quaternion identityQuaternion();
Quaternion quaternionProduct(const Quaternion& a, const Quaternion& b);
double quaternionDot(const Quaternion& a, const Quaternion& b);
Quaternion normalised(const Quaternion& q);
Quaternion onShorterArc(const Quaternion& q, const Quaternion& near);

// The skeleton's arithmetic.
Transform multiply(const Transform& a, const Transform& b);
Transform rigidInverse(const Transform& t);
Vector3 transformPoint(const Transform& t, const Vector3& v);
Vector3 transformDirection(const Transform& t, const Vector3& v);
void restTransforms(const Joint* joints, unsigned count, Transform* rest);
// A joint's rest place and turn relative to its parent; the turn of its angles, the one about x
// applied first, as a quaternion.
Transform localTransform(const Joint& joint);
Quaternion quaternionOf(const Vector3& angles);
// A joint's keys at a frame, relative to its rest: the position interpolated linearly, the turn
// along the shortest arc; before the first key the first holds, after the last the last.
Vector3 keyedPosition(const Joint& joint, float frame);
Quaternion keyedRotation(const Joint& joint, float frame);
// Each joint's animated transform at `frame`, and the skinning transform animated . inverse(rest)
// that carries a vertex following it from the bind pose to that frame's pose.
void poseJoints(const Joint* joints, unsigned count, float frame, const Transform* inverseRest,
                Transform* animated, Transform* skinning);

// Animation: the joints and the meshes that move with them taken out of the model (marked there
// as moving, so that the list leaves them out), and posed at a frame.
void takeAnimation(Model& model, Animation& animation, Report& report);
void poseAnimation(Animation& animation, float frame);
// The moving meshes' places alone at a frame, their normals not turned: for what needs only where
// the model lies.
void posePlaces(Animation& animation, float frame);
void releaseAnimation(Animation& animation);
// The vertices of the meshes that stay in the records (those that do not move), and those of the
// moving meshes as last posed: together, the model as a frame draws it.
template <typename Visit> void forEachStillVertex(const Model& model, Visit visit) {
    for (unsigned i = 0; i < model.meshCount; ++i)
        if (!model.meshes[i].moves)
            for (unsigned k = 0; k < model.meshes[i].vertexCount; ++k)
                visit(model.meshes[i].vertices[k]);
}

// A bank's joints stand for its vertices: what is drawn of it, and what its view holds.
template <typename Visit> void forEachPosedVertex(const Animation& animation, Visit visit) {
    for (unsigned i = 0; i < animation.meshCount; ++i)
        for (unsigned k = 0; k < animation.meshes[i].vertexCount; ++k)
            visit(animation.meshes[i].vertices[k]);
    if (animation.jointPlaces)
        for (unsigned j = 0; j < animation.jointCount; ++j)
            visit(animation.jointPlaces[j]);
}

// Whether posing the animation places anything: meshes that move, or a bank's joints.
bool posesPoints(const Animation& animation);
// Whether the animation has frames to play: meshes that move, or a bank's joints of which one
// moves, and two frames or more.
bool hasFramesToPlay(const Animation& animation);

// The whole frames from `first` to `last` whose poses a pass over them visits: each one to the
// last whose pose differs, or `count` of them evenly spread when there are too many to pose.
struct PosedFrames {
    unsigned first, last, count;
};
PosedFrames posedFrames(const Animation& animation, unsigned first, unsigned last);
float posedFrame(const PosedFrames& frames, unsigned index);

// The extent of a model whose meshes move, over every pose of its animation at a whole frame,
// with its still meshes; `still`, the rest pose's, when none moves. The poses are left unmade.
ModelExtent extentOverAnimation(const Model& model, Animation& animation, const ModelExtent& still);
