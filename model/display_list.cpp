// The model recorded into one display list, and the records released once it is.
#include "model.h"

#include <cstdlib>

namespace {

// One begin/end pair holds the whole mesh: GL_TRIANGLES takes every three corners as a triangle
// of their own, so the triangles drawn are the very ones a pair per triangle would draw, while
// the GL records one primitive instead of one per triangle (half the compile time).
void recordTriangles(const Mesh& mesh) {
    if (mesh.triangleCount == 0) return;
    glBegin(GL_TRIANGLES);
    for (unsigned t = 0; t < mesh.triangleCount; ++t) {
        for (int k : mesh.triangles[t].corners) {
            glTexCoord2d(mesh.texCoords[k].u, mesh.texCoords[k].v);
            glNormal3fv(&mesh.vertexNormals[k].x);
            glVertex3fv(&mesh.vertices[k].x);
        }
    }
    glEnd();
}

} // namespace

// A mesh without a material (the exporter writes -1) is drawn untextured in white.
MeshLook meshLook(const Model& model, unsigned meshIndex) {
    int index = model.meshes[meshIndex].materialIndex;
    if (index >= 0 && unsigned(index) < model.materialCount) {
        const Material& m = model.materials[index];
        return MeshLook{m.textureId,
                        {m.diffuse[0], m.diffuse[1], m.diffuse[2]},
                        {m.emissive[0], m.emissive[1], m.emissive[2], 1.0f}};
    }
    if (index != -1) printf("Mesh %i: material %i does not exist\n", int(meshIndex), index);
    return MeshLook{0, {1, 1, 1}, {0, 0, 0, 1}};
}

void applyLook(const MeshLook& look) {
    glBindTexture(GL_TEXTURE_2D, look.texture);
    glColor3fv(look.colour);
    glMaterialfv(GL_FRONT, GL_EMISSION, look.emission);
}

void compileModelList(const Model& model, GLuint& listVariable) {
    listVariable = glGenLists(1);
    glNewList(listVariable, GL_COMPILE);
    for (unsigned i = 0; i < model.meshCount; ++i) {
        if (model.meshes[i].moves) continue;
        glPushAttrib(GL_CURRENT_BIT);
        applyLook(meshLook(model, i));
        recordTriangles(model.meshes[i]);
        glPopAttrib();
    }
    glEndList();
}

void freeModelData(Model& model) {
    for (unsigned i = 0; i < model.meshCount; ++i) {
        Mesh& mesh = model.meshes[i];
        free(mesh.vertices);
        free(mesh.triangles);
        free(mesh.texCoords);
        free(mesh.faceNormals);
        free(mesh.vertexNormals);
        free(mesh.vertexJoints);
        mesh = Mesh{};
        printf("freed mesh %i\n", int(i));
    }
    for (unsigned i = 0; i < model.materialCount; ++i)
        free(model.materials[i].textureName);
    for (unsigned j = 0; j < model.jointCount; ++j)
        releaseJointKeys(model.joints[j]);
    free(model.joints);
    model.joints = nullptr;
    free(model.meshes);
    free(model.materials);
    model.meshes = nullptr;
    model.materials = nullptr;
}
