// One frame: the model's display list, beside the same triangles drawn from one vertex buffer
// with glDrawArrays, the GL's fastest path here, under the same state, view and textures.
#define GL_GLEXT_PROTOTYPES
#include "../scene/scene.h"
#include "bench.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

// The window's start-up on the built-in model of the given size: its GL state, the model in the
// built-in view, the projection of a 250-pixel side.
bool showBuiltIn(benchmark::State& state, Scene& scene, int triangles, bool recordLater = false) {
    ShowRequest request{.path = enterModelFolder(triangles)};
    request.builtIn = true;
    request.recordLater = recordLater;
    initGlState();
    Report report;
    if (showModel(scene, request, report) != LoadStatus::loaded) {
        state.SkipWithError(reportText(report).c_str());
        return false;
    }
    setProjection(scene, 250, 250);
    return true;
}

void BM_FrameList(benchmark::State& state) {
    Scene scene;
    if (!showBuiltIn(state, scene, int(state.range(0)))) return;
    for (auto _ : state) {
        renderFrame(scene);
        glFinish();
    }
    releaseShownModel(scene);
}

// The same frame before the list is recorded: the meshes drawn from the arrays they were read
// into, as a picture's one frame and the window's first are.
void BM_FrameHeld(benchmark::State& state) {
    Scene scene;
    if (!showBuiltIn(state, scene, int(state.range(0)), true)) return;
    for (auto _ : state) {
        renderFrame(scene);
        glFinish();
    }
    releaseShownModel(scene);
}

struct Corner {
    float u, v, nx, ny, nz, x, y, z;
};

struct MeshRange {
    GLint first;
    GLsizei count;
    GLuint texture;
    float diffuse[3], emission[4];
};

void BM_FrameVertexBuffer(benchmark::State& state) {
    Scene scene;
    if (!showBuiltIn(state, scene, int(state.range(0)))) return;
    glDeleteLists(scene.model.list, 1);
    scene.model.list = 0;
    Model model = readModelFile("enterprise.txt");
    std::vector<Corner> corners;
    std::vector<MeshRange> ranges;
    std::vector<GLuint> textures;
    for (unsigned m = 0; m < model.materialCount; ++m)
        if (model.materials[m].glTexture != 0) textures.push_back(model.materials[m].glTexture);
    for (unsigned i = 0; i < model.meshCount; ++i) {
        const Mesh& mesh = model.meshes[i];
        const Material& material = model.materials[mesh.materialIndex];
        ranges.push_back({GLint(corners.size()),
                          GLsizei(mesh.triangleCount * 3),
                          material.glTexture,
                          {material.diffuse[0], material.diffuse[1], material.diffuse[2]},
                          {material.emissive[0], material.emissive[1], material.emissive[2], 1}});
        for (unsigned t = 0; t < mesh.triangleCount; ++t)
            for (int k : mesh.triangles[t].corners)
                corners.push_back({mesh.texCoords[k].u, mesh.texCoords[k].v,
                                   mesh.vertexNormals[k].x, mesh.vertexNormals[k].y,
                                   mesh.vertexNormals[k].z, mesh.vertices[k].x, mesh.vertices[k].y,
                                   mesh.vertices[k].z});
    }
    Report report;
    freeModelData(model, report);
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(corners.size() * sizeof(Corner)), corners.data(),
                 GL_STATIC_DRAW);
    glInterleavedArrays(GL_T2F_N3F_V3F, 0, nullptr);
    const GLfloat lightPosition[4] = {20, 10, 0, 1};
    const Camera& camera = scene.camera;
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glLightfv(GL_LIGHT0, GL_POSITION, lightPosition);
        glPushMatrix();
        glTranslatef(0, 0, camera.zoomZ);
        glRotatef(camera.pitchDeg, 1, 0, 0);
        glRotatef(camera.yawDeg, 0, 1, 0);
        for (const MeshRange& range : ranges) {
            glBindTexture(GL_TEXTURE_2D, range.texture);
            glColor3fv(range.diffuse);
            glMaterialfv(GL_FRONT, GL_EMISSION, range.emission);
            glDrawArrays(GL_TRIANGLES, range.first, range.count);
        }
        glPopMatrix();
        glFinish();
    }
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glDeleteBuffers(1, &buffer);
    // The records' colour maps were made textures of their own, beside the scene's.
    if (!textures.empty()) glDeleteTextures(GLsizei(textures.size()), textures.data());
    releaseShownModel(scene);
}

} // namespace

BENCHMARK(BM_FrameList)->Apply(overModelSizes);
BENCHMARK(BM_FrameHeld)->Apply(overModelSizes);
BENCHMARK(BM_FrameVertexBuffer)->Apply(overModelSizes);
