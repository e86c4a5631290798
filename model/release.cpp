// The model's records released once what they hold has been drawn or taken.
#include "model.h"

#include <cstdio>
#include <cstdlib>

// Frees the heap blocks that the model's meshes, materials and joints own, the inner blocks before
// the arrays, since the pointers to them live in those arrays. Joints go through releaseJoints,
// which hands each one's keys to releaseJointKeys.
void freeModelData(Model& model, Report& report) {
    for (unsigned i = 0; i < model.meshCount; ++i) {
        Mesh& mesh = model.meshes[i];
        free(mesh.vertices);
        free(mesh.triangles);
        free(mesh.texCoords);
        free(mesh.faceNormals);
        free(mesh.vertexNormals);
        free(mesh.vertexJoints);
        free(mesh.normals);
        free(mesh.cornerNormals);
        free(mesh.vertexWeights);
        free(mesh.name);
        mesh = Mesh{};
        addProgress(report, "freed mesh %i\n", int(i));
    }
    for (unsigned i = 0; i < model.materialCount; ++i) {
        free(model.materials[i].textureName);
        free(model.materials[i].alphaMapName);
        free(model.materials[i].embeddedImage);
        free(model.materials[i].name);
    }
    releaseJoints(model.joints, model.jointCount);
    free(model.meshes);
    free(model.materials);
    model.meshes = nullptr;
    model.materials = nullptr;
}

// Both arguments are references, so the caller's own pointer and count are cleared and a second
// call finds nothing to free.
void releaseJoints(Joint*& joints, unsigned& count) {
    for (unsigned j = 0; j < count; ++j) {
        releaseJointKeys(joints[j]);
        free(joints[j].name);
    }
    free(joints);
    joints = nullptr;
    count = 0;
}

// The joint record itself stays, now without keys; the null pointers let a later releaseJoints
// pass over it harmlessly.
void releaseJointKeys(Joint& joint) {
    free(joint.positionKeys);
    free(joint.rotationKeys);
    joint.positionKeys = joint.rotationKeys = nullptr;
    joint.positionKeyCount = joint.rotationKeyCount = 0;
}
