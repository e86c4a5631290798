// The load of a model into the GL: its file read into the records with its colour maps made
// textures, its extent and its moving part taken, the rest recorded into display lists, and the
// records released; and the release of all of it when another model takes its place.
#include "draw.h"

namespace {

void keepTextures(const Model& model, DrawnModel& drawn) {
    for (unsigned m = 0; m < model.materialCount; ++m)
        if (model.materials[m].textureId != 0)
            drawn.textures.push_back(model.materials[m].textureId);
}

// The moving meshes' looks are taken before the list's, so their lines come first.
void takeMovingPart(Model& model, DrawnModel& drawn) {
    takeAnimation(model, drawn.animation);
    for (unsigned i = 0; i < drawn.animation.meshCount; ++i)
        drawn.movingLooks.push_back(meshLook(model, drawn.animation.meshes[i].meshIndex));
}

} // namespace

LoadStatus buildModelList(DrawnModel& drawn, const char* path, bool named) {
    return buildModelList(drawn, path, ModelLoad{named});
}

LoadStatus buildModelList(DrawnModel& drawn, const char* path, const ModelLoad& load) {
    drawn = DrawnModel{};
    Model model{};
    ReadOptions read{load.named, load.colourMaps ? loadColourMapTexture : nullptr};
    LoadStatus status = loadModelFile(path, read, model);
    if (status != LoadStatus::loaded) return status;
    keepTextures(model, drawn);
    drawn.frameCount = model.frameCount;
    if (load.named) {
        drawn.extent = computeExtent(model);
        takeMovingPart(model, drawn);
        drawn.extent = extentOverAnimation(model, drawn.animation, drawn.extent);
    }
    if (load.fit)
        drawn.fitted = fitModelView(model, drawn.animation, drawn.extent.centre, load.view);
    compileModelList(model, drawn.list, load.named ? &drawn.seeThroughList : nullptr);
    freeModelData(model);
    return status;
}

void releaseDrawnModel(DrawnModel& drawn) {
    if (drawn.list != 0) glDeleteLists(drawn.list, 1);
    if (drawn.seeThroughList != 0) glDeleteLists(drawn.seeThroughList, 1);
    if (!drawn.textures.empty())
        glDeleteTextures(GLsizei(drawn.textures.size()), drawn.textures.data());
    releaseAnimation(drawn.animation);
    drawn = DrawnModel{};
}
