// Coordinates that are not finite, whichever reader met them: the text reader's sscanf reads
// "nan" and "inf", the binary reader takes any float's bits, and a glTF file's accessors and node
// transforms may hold either. Nothing drawn, framed or written from the records sees one after.
#include "finite.h"

#include "normals.h"

#include <cmath>

namespace {

constexpr char kNotFinite[] =
    "Coordinates that are not finite: %u triangles left out, %u normals, texture coordinates "
    "and joint places taken as 0: %s\n";

bool isFinite(const TexCoord& t) {
    return std::isfinite(t.u) && std::isfinite(t.v);
}

bool isFinite(const Vector3& v) {
    return isFinitePoint(v);
}

template <typename T> unsigned zeroNotFinite(T* values, unsigned count) {
    unsigned zeroed = 0;
    for (unsigned i = 0; values && i < count; ++i)
        if (!isFinite(values[i])) {
            values[i] = T{};
            ++zeroed;
        }
    return zeroed;
}

unsigned zeroNotFiniteKeys(JointKey* keys, unsigned count) {
    unsigned zeroed = 0;
    for (unsigned i = 0; keys && i < count; ++i)
        zeroed += zeroNotFinite(&keys[i].value, 1);
    return zeroed;
}

bool cornersPlaced(const Mesh& mesh, const Triangle& triangle) {
    for (int corner : triangle.corners)
        if (!isFinitePoint(mesh.vertices[corner])) return false;
    return true;
}

// The triangles kept move down in their order, each with its face normal and the file normals its
// corners name, so the smooth normals made again add the very face normals, in the very order, a
// file without the others would give. A vertex only those left out used keeps its place, drawn
// by nothing, and framing passes over it.
unsigned leaveOutUnplacedTriangles(Model& model, unsigned meshIndex) {
    Mesh& mesh = model.meshes[meshIndex];
    unsigned kept = 0;
    for (unsigned t = 0; t < mesh.triangleCount; ++t) {
        if (!cornersPlaced(mesh, mesh.triangles[t])) continue;
        mesh.triangles[kept] = mesh.triangles[t];
        if (mesh.faceNormals) mesh.faceNormals[kept] = mesh.faceNormals[t];
        if (mesh.cornerNormals) mesh.cornerNormals[kept] = mesh.cornerNormals[t];
        ++kept;
    }
    unsigned leftOut = mesh.triangleCount - kept;
    mesh.triangleCount = kept;
    if (leftOut > 0 && mesh.vertexNormals) computeVertexNormals(model, meshIndex);
    return leftOut;
}

// A file normal that is not finite was already no direction for the corners naming it, which take
// the smooth normal; as 0 it stays none.
unsigned zeroMeshCoordinates(Mesh& mesh) {
    return zeroNotFinite(mesh.texCoords, mesh.vertexCount) +
           zeroNotFinite(mesh.normals, mesh.normalCount);
}

// A joint's rest place and every key's value; a key's time that is not finite is the joint
// rules' to settle, before this.
unsigned zeroJointCoordinates(Joint& joint) {
    return zeroNotFinite(&joint.position, 1) + zeroNotFinite(&joint.angles, 1) +
           zeroNotFiniteKeys(joint.positionKeys, joint.positionKeyCount) +
           zeroNotFiniteKeys(joint.rotationKeys, joint.rotationKeyCount);
}

} // namespace

void keepFiniteCoordinates(Model& model, const char* path, Report& report) {
    unsigned leftOut = 0, zeroed = 0;
    for (unsigned i = 0; i < model.meshCount; ++i) {
        leftOut += leaveOutUnplacedTriangles(model, i);
        zeroed += zeroMeshCoordinates(model.meshes[i]);
    }
    for (unsigned j = 0; j < model.jointCount; ++j)
        zeroed += zeroJointCoordinates(model.joints[j]);
    if (leftOut > 0 || zeroed > 0) addProblem(report, kNotFinite, leftOut, zeroed, path);
}
