// The meshes that do not move, from the load to the frame: recorded into display lists, or held
// with their arrays and drawn from them until their lists are recorded. A picture of one frame
// draws them so and records no list, and a window shows its first frame before it records them:
// recording a big model's corners takes the GL several times as long as drawing them once.
#include "display_list.h"

#include <cstdlib>

namespace {

std::vector<MeshLook> stillLooks(const Model& model, Report& report) {
    std::vector<MeshLook> looks;
    for (unsigned i = 0; i < model.meshCount; ++i)
        looks.push_back(model.meshes[i].moves ? MeshLook{} : meshLook(model, i, report));
    return looks;
}

// The arrays the drawing reads are taken over from the records, which then release the rest.
Mesh takeDrawnArrays(Mesh& mesh) {
    Mesh held{};
    held.vertexCount = mesh.vertexCount;
    held.triangleCount = mesh.triangleCount;
    held.normalCount = mesh.normalCount;
    held.materialIndex = mesh.materialIndex;
    std::swap(held.vertices, mesh.vertices);
    std::swap(held.vertexNormals, mesh.vertexNormals);
    std::swap(held.texCoords, mesh.texCoords);
    std::swap(held.triangles, mesh.triangles);
    std::swap(held.normals, mesh.normals);
    std::swap(held.cornerNormals, mesh.cornerNormals);
    return held;
}

void freeDrawnArrays(Mesh& mesh) {
    free(mesh.vertices);
    free(mesh.vertexNormals);
    free(mesh.texCoords);
    free(mesh.triangles);
    free(mesh.normals);
    free(mesh.cornerNormals);
    mesh = Mesh{};
}

void recordLists(const Mesh* meshes, MeshLook* looks, unsigned count, bool seeThroughApart,
                 DrawnModel& drawn) {
    recordLayeredMeshes(meshes, looks, count, drawn.triangleLists);
    drawn.list = compileList(meshes, looks, count, false);
    if (seeThroughApart && holdsSeeThroughMesh(meshes, looks, count))
        drawn.seeThroughList = compileList(meshes, looks, count, true);
}

} // namespace

void compileModelList(const Model& model, DrawnModel& drawn, bool seeThroughApart, Report& report) {
    std::vector<MeshLook> looks = stillLooks(model, report);
    recordLists(model.meshes, looks.data(), model.meshCount, seeThroughApart, drawn);
}

void holdStillMeshes(Model& model, DrawnModel& drawn, bool seeThroughApart, Report& report) {
    HeldMeshes& held = drawn.held;
    for (unsigned i = 0; i < model.meshCount; ++i) {
        if (model.meshes[i].moves) continue;
        held.looks.push_back(meshLook(model, i, report));
        held.meshes.push_back(takeDrawnArrays(model.meshes[i]));
    }
    held.seeThroughApart = seeThroughApart;
    held.waiting = true;
}

void recordHeldMeshes(DrawnModel& drawn) {
    HeldMeshes& held = drawn.held;
    if (!held.waiting) return;
    recordLists(held.meshes.data(), held.looks.data(), unsigned(held.meshes.size()),
                held.seeThroughApart, drawn);
    releaseHeldMeshes(held);
}

void releaseHeldMeshes(HeldMeshes& held) {
    for (Mesh& mesh : held.meshes)
        freeDrawnArrays(mesh);
    held = HeldMeshes{};
}

// Until its lists are recorded, a model draws its held meshes as the lists would.
void drawStill(const DrawnModel& drawn, bool seeThrough) {
    const HeldMeshes& held = drawn.held;
    if (held.waiting) {
        if (!seeThrough || held.seeThroughApart)
            drawStillMeshes(held.meshes.data(), held.looks.data(), unsigned(held.meshes.size()),
                            seeThrough, Triangles::drawnNow);
        return;
    }
    GLuint list = seeThrough ? drawn.seeThroughList : drawn.list;
    if (list != 0) glCallList(list);
}

bool holdsStillSeeThrough(const DrawnModel& drawn) {
    const HeldMeshes& held = drawn.held;
    if (!held.waiting) return drawn.seeThroughList != 0;
    return held.seeThroughApart &&
           holdsSeeThroughMesh(held.meshes.data(), held.looks.data(), unsigned(held.meshes.size()));
}
