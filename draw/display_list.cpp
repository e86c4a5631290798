// The still meshes recorded into display lists, or drawn at once from their arrays before their
// lists are recorded: the opaque meshes into one list, and the see-through meshes of a model read
// with its transparency into another, drawn after them.
#include "display_list.h"

#include "../model/normals.h"
#include "triangle_arrays.h"

namespace {

// One begin/end pair holds the whole mesh: GL_TRIANGLES takes every three corners as a triangle
// of their own, so the triangles drawn are the very ones a pair per triangle would draw, while
// the GL records one primitive instead of one per triangle (half the compile time). Mesa records
// these calls faster than it records the same corners drawn from arrays inside a list.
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

void drawTriangles(const Mesh& mesh, const MeshLook& look, Triangles way) {
    if (look.triangleList != 0)
        glCallList(look.triangleList);
    else if (way == Triangles::drawnNow)
        drawTriangleArrays(mesh);
    else
        recordTriangles(mesh);
}

// A mesh of transparency 0 is drawn with its state but no triangles: blended at alpha 0 they
// would change no pixel. A mesh's layer is its triangles drawn again right after it.
void drawMesh(const Mesh& mesh, const MeshLook& look, Triangles way) {
    glPushAttrib(lookAttributes(look));
    applyLook(look);
    if (look.colour[3] > 0) drawTriangles(mesh, look, way);
    glPopAttrib();
    endLook(look);
    if (!beginLayer(look)) return;
    drawTriangles(mesh, look, way);
    endLayer();
}

} // namespace

void drawStillMeshes(const Mesh* meshes, const MeshLook* looks, unsigned count, bool seeThrough,
                     Triangles way) {
    for (unsigned i = 0; i < count; ++i)
        if (!meshes[i].moves && looks[i].seeThrough == seeThrough)
            drawMesh(meshes[i], looks[i], way);
}

// The triangle lists are recorded before the model's lists, as no list is recorded inside another.
void recordLayeredMeshes(const Mesh* meshes, MeshLook* looks, unsigned count,
                         std::vector<GLuint>& triangleLists) {
    for (unsigned i = 0; i < count; ++i) {
        if (meshes[i].moves || looks[i].layer == 0 || looks[i].colour[3] <= 0) continue;
        looks[i].triangleList = recordTriangleList(meshes[i]);
        triangleLists.push_back(looks[i].triangleList);
    }
}

GLuint compileList(const Mesh* meshes, const MeshLook* looks, unsigned count, bool seeThrough) {
    GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    drawStillMeshes(meshes, looks, count, seeThrough, Triangles::recorded);
    glEndList();
    return list;
}

bool holdsSeeThroughMesh(const Mesh* meshes, const MeshLook* looks, unsigned count) {
    for (unsigned i = 0; i < count; ++i)
        if (!meshes[i].moves && looks[i].seeThrough) return true;
    return false;
}
