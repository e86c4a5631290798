// The model recorded into display lists: the opaque meshes into one, and the see-through meshes of
// a model read with its transparency into another, drawn after them.
#include "draw.h"

#include "../model/normals.h"

#include <vector>

namespace {

// One begin/end pair holds the whole mesh: GL_TRIANGLES takes every three corners as a triangle
// of their own, so the triangles drawn are the very ones a pair per triangle would draw, while
// the GL records one primitive instead of one per triangle (half the compile time).
void recordTriangles(const Mesh& mesh) {
    if (mesh.triangleCount == 0) return;
    glBegin(GL_TRIANGLES);
    for (unsigned t = 0; t < mesh.triangleCount; ++t) {
        for (int c = 0; c < 3; ++c) {
            int k = mesh.triangles[t].corners[c];
            glTexCoord2d(mesh.texCoords[k].u, mesh.texCoords[k].v);
            glNormal3fv(&cornerNormal(mesh, t, c).x);
            glVertex3fv(&mesh.vertices[k].x);
        }
    }
    glEnd();
}

// A mesh drawn twice, with its layer, has its triangles recorded once into a list of their own,
// which its drawings call: recording the triangles is most of a load.
GLuint recordTriangleList(const Mesh& mesh) {
    GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    recordTriangles(mesh);
    glEndList();
    return list;
}

void drawTriangles(const Mesh& mesh, const MeshLook& look) {
    if (look.triangleList != 0)
        glCallList(look.triangleList);
    else
        recordTriangles(mesh);
}

// A mesh of transparency 0 is recorded with its state but no triangles: blended at alpha 0 they
// would change no pixel. A mesh's layer is its triangles drawn again right after it.
void recordMesh(const Mesh& mesh, const MeshLook& look) {
    glPushAttrib(lookAttributes(look));
    applyLook(look);
    if (look.colour[3] > 0) drawTriangles(mesh, look);
    glPopAttrib();
    endLook(look);
    if (!beginLayer(look)) return;
    drawTriangles(mesh, look);
    endLayer();
}

// The triangle lists are recorded before the model's lists, as no list is recorded inside another.
void recordLayeredMeshes(const Model& model, std::vector<MeshLook>& looks,
                         std::vector<GLuint>& triangleLists) {
    for (unsigned i = 0; i < model.meshCount; ++i) {
        if (model.meshes[i].moves || looks[i].layer == 0 || looks[i].colour[3] <= 0) continue;
        looks[i].triangleList = recordTriangleList(model.meshes[i]);
        triangleLists.push_back(looks[i].triangleList);
    }
}

// The meshes of the list, in file order, whose see-through look is `seeThrough`.
GLuint compileList(const Model& model, const MeshLook* looks, bool seeThrough) {
    GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    for (unsigned i = 0; i < model.meshCount; ++i)
        if (!model.meshes[i].moves && looks[i].seeThrough == seeThrough)
            recordMesh(model.meshes[i], looks[i]);
    glEndList();
    return list;
}

} // namespace

// The see-through list is made only for a model that has such meshes in it; 0 otherwise.
void compileModelList(const Model& model, GLuint& listVariable, Report& report,
                      GLuint* seeThroughList, std::vector<GLuint>* triangleLists) {
    std::vector<MeshLook> looks;
    for (unsigned i = 0; i < model.meshCount; ++i)
        looks.push_back(model.meshes[i].moves ? MeshLook{} : meshLook(model, i, report));
    if (triangleLists) recordLayeredMeshes(model, looks, *triangleLists);
    listVariable = compileList(model, looks.data(), false);
    if (!seeThroughList) return;
    bool any = false;
    for (unsigned i = 0; i < model.meshCount; ++i)
        any = any || (!model.meshes[i].moves && looks[i].seeThrough);
    *seeThroughList = any ? compileList(model, looks.data(), true) : 0;
}
