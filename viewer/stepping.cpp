// The window's walk through the command line's models: one shown at a time, the next or the one
// before on a key, round from the last to the first; a model that cannot be shown is passed by.
#include "viewer.h"

#include <GL/glut.h>
#include <cstdlib>

namespace {

struct ModelWalk {
    const Options* options = nullptr;
    size_t shown = 0;
};

ModelWalk walk;

// A model starts as at start-up, but for the view's turn, the texturing and a drag under way:
// framed on its own, at the zoom of its framing, at frame 1 playing or paused at --frame F.
void startAfresh() {
    const ViewState fresh;
    viewState.zoomZ = fresh.zoomZ;
    viewState.framing = fresh.framing;
    viewState.frame = fresh.frame;
    viewState.playing = fresh.playing;
    viewState.clockMs = fresh.clockMs;
}

bool showListed(size_t index) {
    const char* model = walk.options->models[index].c_str();
    startAfresh();
    if (!showModel(model)) return false;
    if (!holdsStartFrame(*walk.options, model)) {
        releaseShownModel();
        return false;
    }
    startPose(*walk.options);
    return true;
}

// The models from `start` on in `direction`, each tried once, the first that can be shown shown.
bool showFrom(size_t start, int direction) {
    size_t count = walk.options->models.size();
    for (size_t k = 0; k < count; ++k) {
        size_t index = direction > 0 ? (start + k) % count : (start + count - k) % count;
        if (showListed(index)) {
            walk.shown = index;
            return true;
        }
    }
    return false;
}

// The projection follows the new framing's near and far planes, and the title the new model.
void stepModels(int direction) {
    size_t count = walk.options->models.size();
    size_t next = (direction > 0 ? walk.shown + 1 : walk.shown + count - 1) % count;
    if (!showFrom(next, direction)) exit(1);
    onReshape(glutGet(GLUT_WINDOW_WIDTH), glutGet(GLUT_WINDOW_HEIGHT));
    glutSetWindowTitle(windowTitle(*walk.options, walk.shown).c_str());
    glutPostRedisplay();
}

} // namespace

bool startModelWalk(const Options& options) {
    walk.options = &options;
    return showFrom(options.firstModel, 1);
}

size_t walkedModel() {
    return walk.shown;
}

void onSpecialKey(int key, int, int) {
    switch (key) {
    case GLUT_KEY_RIGHT:
    case GLUT_KEY_PAGE_DOWN:
        stepModels(1);
        break;
    case GLUT_KEY_LEFT:
    case GLUT_KEY_PAGE_UP:
        stepModels(-1);
        break;
    default:
        break;
    }
}
