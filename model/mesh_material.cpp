// The material a mesh names, looked up once for the drawing and the files written alike.
#include "model.h"

const Material* meshMaterial(const Model& model, unsigned meshIndex, Report& report) {
    int index = model.meshes[meshIndex].materialIndex;
    if (index >= 0 && unsigned(index) < model.materialCount) return &model.materials[index];
    if (index != -1)
        addProblem(report, "Mesh %i: material %i does not exist\n", int(meshIndex), index);
    return nullptr;
}
