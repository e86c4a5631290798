// The viewer shell: its process-wide view state, start-up, frame and input handlers.
#pragma once

#include "../draw/draw.h"

#include <GL/gl.h>

// The view fitted to a model: its centre is moved to the origin, and every length of the built-in
// view (the camera distance, the near and far planes, the light's place, a pixel of zoom drag) is
// scaled by `scale`. The built-in view is scale 1 about the origin.
struct Framing {
    Vector3 centre;
    float scale;
};

struct ViewState {
    float yawDeg = 0;
    float pitchDeg = 0;
    float zoomZ = -25.5f;
    int dragMode = 0; // 0 no drag, 1 rotating (left button), 2 zooming (right button)
    int lastX = 0;
    int lastY = 0;
    int texturingOn = 1;
    GLuint modelList = 0;
    GLuint seeThroughList =
        0; // a named model's see-through meshes, drawn after the rest; 0 for none
    Framing framing{{0, 0, 0}, 1};
    // The animation's pose: the frame drawn, whether it plays, and the toolkit's time in
    // milliseconds at the last frame drawn (-1 before the first, or after a pause).
    float frame = 1;
    bool playing = true;
    int clockMs = -1;
};

extern ViewState viewState;
// The model shown, in the GL; and its moving part, empty for a model without moving joints, and
// always for the built-in "enterprise.txt".
extern DrawnModel drawnModel;
extern Animation& animation;

// What the command line asks for: a model (null for the built-in "enterprise.txt"), a picture
// file to draw into instead of the window, and the view and pose to start in.
struct Options {
    const char* model = nullptr;
    const char* output = nullptr;
    int pictureSide = 250;
    float frame = 0;  // the pose asked for with --frame; 0 when none is
    float yawDeg = 0; // --yaw and --pitch: the start view's turn, as a left drag's
    float pitchDeg = 0;
    bool fit = false;    // --fit: the picture framed tightly at its own view
    bool noMaps = false; // --no-maps: every material in its own colours, no colour map loaded
};

// Prints the usage or the version and exits where the command line asks.
Options parseArguments(int argc, char** argv);
// The usage on standard error, and exit status 2.
[[noreturn]] void usageError();
// A pose asked for beyond the frames of the model shown is a usage error.
void checkFrame(const Options& options);
int runWindow(char* programName, const Options& options);
// The window's first frame drawn without a display and written as a PNG; the process's status.
int makePicture(const Options& options);
// A current GL context of the given size without any display; false, said on the console, when
// none can be had.
bool makeOffscreenContext(int width, int height);
void releaseOffscreenContext();
// The current frame as a PNG of 8-bit RGBA at path, written whole or not at all.
bool writePicture(const char* path, int width, int height);

// Without a model path, "enterprise.txt" in the built-in view; with one, that model, framed. A
// missing model ends the process with status 1. A picture's options may ask for the model
// without colour maps, and for the view fitted to it (which the built-in view is too).
void initRenderState(const char* modelPath = nullptr, const Options* picture = nullptr);
// After the start-up: the view turned and the pose set as the command line asks.
void startView(const Options& options);
Framing frameModel(const ModelExtent& extent);
// The load a picture's options ask for (the window's own without them), and the framing of the
// view fitted in it.
ModelLoad modelLoad(const char* modelPath, const Options* picture);
Framing fittedFraming(const DrawnModel& drawn);
// One frame into the current GL context's back buffer; the window's drawFrame swaps after it.
void renderFrame();
void drawFrame();
void onReshape(int width, int height);

void onMouse(int button, int state, int x, int y);
void onMotion(int x, int y);
void onIdle();
void onKeyboard(unsigned char key, int x, int y);
// Moves the animation on by the time since the last frame drawn, at the file's rate (24 frames a
// second for a text file, which stores none), from frame 1 to the last and round again.
void advanceAnimation(int elapsedMs);
// Whether the model has an animation to play: moving joints and two frames or more. Without
// frames the pose stays at frame 1, no clock runs and the space bar does nothing.
bool animationPlays();
