// The viewer shell: its process-wide view state, start-up, frame and input handlers.
#pragma once

#include "../draw/draw.h"

#include <GL/gl.h>
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

// The model the viewer reads when none is named, from the working directory.
constexpr char kBuiltInModel[] = "enterprise.txt";

// The built-in view's lengths, which a framing scales: the camera 25.5 units from the model's
// origin, a 45-degree field of view, the near and far planes at 1 and 2000.
constexpr float kCameraDistance = 25.5f;
constexpr double kFieldOfView = 45.0, kNearPlane = 1.0, kFarPlane = 2000.0;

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
    float zoomZ = -kCameraDistance;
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
    // The window's side, which w restores: 250, or --size.
    int windowSide = 250;
};

extern ViewState viewState;
// The model shown, in the GL; and its moving part, empty for a model without moving joints, and
// always for the built-in "enterprise.txt".
extern DrawnModel drawnModel;
extern Animation& animation;

// What the command line asks for: the models (each folder named replaced by the model files in
// it; none for the built-in "enterprise.txt"), a picture file or folder to draw into instead of
// the window, and the view and pose to start in.
struct Options {
    std::vector<std::string> models;
    const char* output = nullptr;
    bool outputFolder = false; // --output names a folder: a picture per model goes into it
    size_t firstModel = 0;     // the window's first model that is a regular file
    int pictureSide = 250;
    int windowSide = 250; // --size sizes the window too
    bool quiet = false;   // -q: the lines of progress left out, problems on standard error
    bool info = false;    // --info: a line on each model, no window, no picture
    float frame = 0;      // the pose asked for with --frame; 0 when none is
    const char* frameText = nullptr;
    float yawDeg = 0; // --yaw and --pitch: the start view's turn, as a left drag's
    float pitchDeg = 0;
    bool fit = false;      // --fit: the picture framed tightly at its own view
    bool noMaps = false;   // --no-maps: every material in its own colours, no colour map loaded
    bool lossless = false; // --lossless: a clip's every frame exact
    bool clips = false;    // --clip: a clip of each model into the --output folder, not a picture
    const char* framesText = nullptr;
    unsigned firstFrame = 0, lastFrame = 0; // --frames A:B; 0 when not asked for
};

// What --output names: a folder of pictures (a name ending in '/' or an existing folder), one
// picture (FILE.png), a picture of every frame of a clip (a FILE.png whose name holds a run of
// '#', replaced by the frame's number), a clip (FILE.webp), or nothing the program writes.
enum class OutputKind { folder, picture, numberedPictures, clip, unknown };
OutputKind outputKind(const Options& options);
// A usage error for an output that cannot be written or options that do not go with it; takes
// --frames into firstFrame and lastFrame.
void checkOutputRequest(Options& options);
// The path with its run of '#' replaced by number, zero-padded to the run's length.
std::string numberedName(const char* path, unsigned number);

// Prints the help, the version or the missing-model lines and exits where the command line asks.
Options parseArguments(int argc, char** argv);
// The models named, folders expanded, into the options, checked as far as they can be before
// any GL.
void takeModels(Options& options, const std::vector<const char*>& named);
void printUsage();
// One line on standard error naming what is wrong, then where help is; exit status 2.
[[noreturn]] void usageError(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The --info line of each model; 1 when any cannot be read.
int printInfo(const Options& options);
int runWindow(char* programName, const Options& options);
// The window's first frame drawn without a display and written as a PNG; the process's status.
int makePicture(const Options& options);
bool startOffscreen(const Options& options);
// The one model of a picture or a clip: its path, null for the built-in one; and its name as the
// console says it.
const char* onlyModel(const Options& options);
const char* onlyModelName(const Options& options);
// The same for every model, each into a picture of its own in the --output folder (or, with
// --clip, a clip of its own), from one offscreen context; 1 when any model failed.
int makePictures(const Options& options);
// A clip of the model into --output: an animated WebP, or a numbered PNG of each of its
// pictures; its animation played, or one whole turn. The process's status.
int makeClip(const Options& options);
// The clip of the model shown, in the current offscreen context, into output: numbered pictures
// when --output asks for them, else an animated WebP. False, said, when it cannot be made.
bool drawClip(const Options& options, const char* model, const char* output);
// A current GL context of the given size without any display; false, said on the console, when
// none can be had.
bool makeOffscreenContext(int width, int height);
void releaseOffscreenContext();
// The current frame as a PNG of 8-bit RGBA at path, written whole or not at all.
bool writePicture(const char* path, int width, int height);
// A file written whole or not at all: opened under a hidden temporary name beside path, then
// closed and renamed to path when `written` and every write went well, or removed. Whether the
// file is in place; false from openWholeFile when no file can be made there.
struct WholeFile {
    std::string path;
    std::string temporary;
    FILE* out = nullptr;
};
bool openWholeFile(WholeFile& file, const char* path);
bool finishWholeFile(WholeFile& file, bool written);

// The GL state every frame is drawn in, as at start-up, whatever was drawn before.
void initGlState();
// The GL state, then without a model path "enterprise.txt" in the built-in view, with one that
// model, framed; false, with its console line said, when it cannot be shown.
bool initRenderState(const char* modelPath = nullptr, const Options* picture = nullptr);
// The model shown: read, framed and made into GL objects in the current context, the previous
// one released first; false, with its console line said, when it cannot be shown. Null is the
// built-in "enterprise.txt" in the built-in view. A picture's options may ask for the model
// without colour maps, and for the view fitted to it (which the built-in view is too).
bool showModel(const char* path, const Options* picture = nullptr);
// The frames of the model shown (its header's, or a binary file's total; 0 for none).
unsigned shownFrameCount();
// Frees the shown model's display lists, textures and moving part.
void releaseShownModel();

// After the start-up: the view turned and the pose set as the command line asks.
void startView(const Options& options);
// The pose alone: frame 1 playing, or paused at --frame F.
void startPose(const Options& options);
// Whether the model shown has the frame --frame asks for. One model (or the built-in one) that
// lacks it is a usage error; among several, the one that lacks it says so in one line.
bool holdsStartFrame(const Options& options, const char* model);
// What the command line asks of a model that the model lacks, once it is read: with one model a
// usage error, the model's held lines dropped; among several, the model's line, said. False.
bool modelLacks(const Options& options, const char* line);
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
// Right arrow or Page Down: the next model of the command line; Left arrow or Page Up: the one
// before; round from the last to the first and back.
void onSpecialKey(int key, int x, int y);
// The window's walk starts on the first model that can be shown from options.firstModel on;
// false when none can. The model shown, of options.models.
bool startModelWalk(const Options& options);
size_t walkedModel();
// The window's title for the model at index of the list: "Brontavel - NAME", with "(3/17)"
// after it when the list holds several; "Brontavel" for the built-in view.
std::string windowTitle(const Options& options, size_t index);

// The models the command line names, each folder replaced by its model files in natural name
// order; the folders that held none, to be said.
struct ModelList {
    std::vector<std::string> models;
    std::vector<std::string> emptyFolders;
};
ModelList listModels(const std::vector<const char*>& named);
// Names in natural order: runs of digits compared as numbers, so "car2" comes before "car10".
bool naturalLess(const std::string& a, const std::string& b);
// The part of a path after its last slash.
const char* fileName(const char* path);
// Whether the path names a folder (or a link to one).
bool isFolder(const char* path);
// Moves the animation on by the time since the last frame drawn, at the file's rate (24 frames a
// second for a text file, which stores none), from frame 1 to the last and round again.
void advanceAnimation(int elapsedMs);
// Whether the model has an animation to play: moving joints and two frames or more. Without
// frames the pose stays at frame 1, no clock runs and the space bar does nothing.
bool animationPlays();
// The rate the animation plays at, in frames a second: the file's own, or 24 for a text file.
double animationRate();
