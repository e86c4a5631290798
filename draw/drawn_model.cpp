// The load of a model into the GL: its file read into the records with its colour maps made
// textures, its extent and its moving part taken, the rest recorded into display lists, and the
// records released; and the release of all of it when another model takes its place.
#include "draw.h"

namespace {

// An animated map's textures are its frames', which the animated maps keep, shared among them.
void keepTextures(const Model& model, DrawnModel& drawn) {
    for (unsigned m = 0; m < model.materialCount; ++m) {
        if (model.materials[m].glTexture != 0 && model.materials[m].animatedMap == 0)
            drawn.textures.push_back(model.materials[m].glTexture);
        if (model.materials[m].layerTexture != 0)
            drawn.textures.push_back(model.materials[m].layerTexture);
    }
}

// Counted as --info counts them, before the joints leave the records.
void countRecords(const Model& model, DrawnModel& drawn) {
    for (unsigned i = 0; i < model.meshCount; ++i) {
        drawn.meshCount += model.meshes[i].triangleCount > 0;
        drawn.triangleCount += model.meshes[i].triangleCount;
    }
    drawn.jointCount = model.jointCount;
}

// The moving meshes' looks are taken before the list's, so their lines come first.
void takeMovingPart(Model& model, DrawnModel& drawn, Report& report) {
    takeAnimation(model, drawn.animation, report);
    for (unsigned i = 0; i < drawn.animation.meshCount; ++i)
        drawn.movingLooks.push_back(meshLook(model, drawn.animation.meshes[i].meshIndex, report));
}

} // namespace

ModelLoad builtInLoad() {
    return ModelLoad{.read = builtInRead()};
}

ModelLoad wholeLoad() {
    ModelLoad load{.read = wholeRead()};
    load.framed = true;
    return load;
}

LoadStatus buildModelList(DrawnModel& drawn, const char* path, const ModelLoad& load,
                          Report& report) {
    drawn = DrawnModel{};
    Model model{};
    ReadOptions read = load.read;
    // Asked once: the answer stands for the whole load.
    enum class Gl { unasked, ready, missing } gl = load.beforeGl ? Gl::unasked : Gl::ready;
    auto glReady = [&] {
        if (gl == Gl::unasked) gl = load.beforeGl() ? Gl::ready : Gl::missing;
        return gl == Gl::ready;
    };
    if (load.colourMaps) {
        ColourMapLoader textures = colourMapTextures(&drawn.animatedMaps);
        read.loadColourMap = [&glReady, textures](const ColourMapSource& source, Report& lines) {
            return glReady() ? textures(source, lines) : ColourMap{};
        };
    }
    LoadStatus status = loadModelFile(path, read, model, report);
    if (status != LoadStatus::loaded) return status;
    if (!glReady()) {
        freeModelData(model, report);
        return LoadStatus::noGl;
    }
    keepTextures(model, drawn);
    drawn.frameCount = model.frameCount;
    countRecords(model, drawn);
    // The rest pose's extent is taken before the moving meshes leave the records.
    if (load.framed) drawn.extent = computeExtent(model);
    if (read.joints) takeMovingPart(model, drawn, report);
    if (load.framed) drawn.extent = extentOverAnimation(model, drawn.animation, drawn.extent);
    if (load.fit)
        drawn.fitted =
            load.span.clip
                ? fitClipView(model, drawn.animation, drawn.extent.centre, load.view, load.span)
                : fitModelView(model, drawn.animation, drawn.extent.centre, load.view);
    if (load.recordLater)
        holdStillMeshes(model, drawn, read.transparency, report);
    else
        compileModelList(model, drawn, read.transparency, report);
    freeModelData(model, report);
    return status;
}

void releaseDrawnModel(DrawnModel& drawn) {
    if (drawn.list != 0) glDeleteLists(drawn.list, 1);
    if (drawn.seeThroughList != 0) glDeleteLists(drawn.seeThroughList, 1);
    for (GLuint list : drawn.triangleLists)
        glDeleteLists(list, 1);
    releaseHeldMeshes(drawn.held);
    if (!drawn.textures.empty())
        glDeleteTextures(GLsizei(drawn.textures.size()), drawn.textures.data());
    releaseAnimatedMaps(drawn.animatedMaps);
    releaseAnimation(drawn.animation);
    drawn = DrawnModel{};
}
