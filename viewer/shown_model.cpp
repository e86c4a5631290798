// The model shown, the one seam between the viewer and the loading of models: the window, its
// walk through the command line's models and the pictures call these three functions alone.
#include "viewer.h"

#include "../model/model.h"

#include <cstdio>
#include <string>

namespace {

constexpr char kBuiltInModel[] = "enterprise.txt";
constexpr char kFileNotFound[] = "File Not Found : %s\n";

// The file shown and whether it was named, for its frame count; empty when none is shown.
std::string shownPath;
bool shownNamed = false;

// The file is looked at before it is read, so that one which cannot be opened is said here and
// the load never has to end the process.
bool canOpen(const char* path) {
    FILE* stream = openModelFile(path);
    if (!stream) {
        printf(kFileNotFound, path);
        return false;
    }
    fclose(stream);
    return true;
}

// A named model is framed on its own: its centre and scale, and the camera distance with them.
void loadNamed(const char* path) {
    NamedModel named{{}, 0, &animation};
    buildModelList(viewState.modelList, path, &named);
    viewState.seeThroughList = named.seeThroughList;
    viewState.framing = frameModel(named.extent);
    viewState.zoomZ = ViewState{}.zoomZ * viewState.framing.scale;
}

} // namespace

bool showModel(const char* path) {
    releaseShownModel();
    if (!canOpen(path ? path : kBuiltInModel)) return false;
    if (path)
        loadNamed(path);
    else
        buildModelList(viewState.modelList, kBuiltInModel);
    shownPath = path ? path : kBuiltInModel;
    shownNamed = path != nullptr;
    return true;
}

unsigned shownFrameCount() {
    unsigned frames = 0;
    if (shownPath.empty() || !readFrameCount(shownPath.c_str(), frames, shownNamed)) return 0;
    return frames;
}

// Safe to call with nothing shown, and twice.
void releaseShownModel() {
    if (viewState.modelList != 0) glDeleteLists(viewState.modelList, 1);
    if (viewState.seeThroughList != 0) glDeleteLists(viewState.seeThroughList, 1);
    viewState.modelList = 0;
    viewState.seeThroughList = 0;
    releaseAnimation(animation);
    animation = Animation{};
    // textures: the materials' colour maps stay in the GL until the load hands back their names
    // to free here with glDeleteTextures.
    shownPath.clear();
    shownNamed = false;
}
