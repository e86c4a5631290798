// The model shown, the one seam between the viewer and the loading of models: the window, its
// walk through the command line's models and the pictures call these three functions alone.
#include "viewer.h"

namespace {

// A named model is framed on its own, or fitted to a picture's view when it asks for that: its
// centre and scale, and the camera distance with them.
void frameShown(const ModelLoad& load) {
    viewState.framing = load.fit ? fittedFraming(drawnModel) : frameModel(drawnModel.extent);
    viewState.zoomZ = ViewState{}.zoomZ * viewState.framing.scale;
}

} // namespace

// The load says its own lines, the missing-model line among them.
bool showModel(const char* path, const Options* picture) {
    releaseShownModel();
    ModelLoad load = modelLoad(path, picture);
    if (buildModelList(drawnModel, path ? path : kBuiltInModel, load) != LoadStatus::loaded)
        return false;
    viewState.modelList = drawnModel.list;
    viewState.seeThroughList = drawnModel.seeThroughList;
    if (path || load.fit) frameShown(load);
    return true;
}

unsigned shownFrameCount() {
    return drawnModel.frameCount;
}

// Safe to call with nothing shown, and twice.
void releaseShownModel() {
    releaseDrawnModel(drawnModel);
    viewState.modelList = 0;
    viewState.seeThroughList = 0;
}
