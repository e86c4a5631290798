// The model shown, the one seam between the viewer and the loading of models: the window, its
// walk through the command line's models and the pictures call these three functions alone.
#include "viewer.h"

namespace {

constexpr char kBuiltInModel[] = "enterprise.txt";

// A named model is framed on its own: its centre and scale, and the camera distance with them.
void frameNamed() {
    viewState.framing = frameModel(drawnModel.extent);
    viewState.zoomZ = ViewState{}.zoomZ * viewState.framing.scale;
}

} // namespace

// The load says its own lines, the missing-model line among them.
bool showModel(const char* path) {
    releaseShownModel();
    if (buildModelList(drawnModel, path ? path : kBuiltInModel, path != nullptr) !=
        LoadStatus::loaded)
        return false;
    viewState.modelList = drawnModel.list;
    viewState.seeThroughList = drawnModel.seeThroughList;
    if (path) frameNamed();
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
