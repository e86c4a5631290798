// The window: the toolkit's double-buffered window on the models the command line names, its
// handlers and its walk through the models. The handlers' steps are plain functions of the
// window's state, so that they can be driven without the toolkit.
#pragma once

#include "../cli/cli.h"
#include "../scene/scene.h"

#include <string>
#include <vector>

// A drag under way: 0 none, 1 rotating (left button), 2 zooming (right button), and the pointer
// at the press or the last step, in window pixels.
struct Drag {
    int mode = 0;
    int lastX = 0;
    int lastY = 0;
};

// Everything the window's handlers work on: the command line, the scene shown, the drag, whether
// texturing is on, the side w restores, which of the command line's models is shown, whether the
// overlay of its facts is, and the number its next screenshot tries first.
struct Window {
    const Options* options = nullptr;
    const char* programName = "brontavel";
    Scene scene;
    Drag drag;
    bool texturing = true;
    int side = 250;
    size_t shown = 0;
    bool overlay = false;
    unsigned nextScreenshot = 1;
};

// The window opened and its loop run, on the built-in model or the command line's from the plan's
// first shown; the status the run ends with when it cannot start. The loop never returns: Escape
// ends the process.
int runWindow(char* programName, const Options& options, const RunPlan& plan);

// The handlers' steps. Releasing either button ends any drag, whichever button started it; a drag
// turns one degree, or moves one unit of the view's scale nearer, per pixel, and says whether the
// view moved; the idle spin turns a tenth of a degree.
void pressButton(Drag& drag, int button, int state, int x, int y);
bool dragTo(Drag& drag, Camera& camera, int x, int y);
void spin(Camera& camera);
// A key's own change of the window's state, and what the toolkit must then do. The built-in view
// takes only its own keys (Escape, 1, f, w and space); a model named takes the tools too: . and ,
// step a frame, ] and [ change the speed, s asks for a screenshot, l turns the wireframe on and
// off, i the overlay.
enum class KeyAction { none, quit, fullScreen, restoreSize, screenshot, retitle };
KeyAction pressKey(Window& window, unsigned char key);

// The tools' steps. The animation paused at the next whole frame after the one shown (direction 1)
// or the one before (-1), round from the last to the first, as --frame poses it; nothing for a
// model without frames to play.
void stepFrame(Scene& scene, int direction);
// The playback twice as fast (direction 1) or half as fast (-1), from 1/8 to 8 times its rate.
void changeSpeed(Scene& scene, int direction);
// The frame as the window shows it, without the overlay, drawn into the current context's back
// buffer of width x height and written into the working folder as the first of NAME-1.png,
// NAME-2.png, ... (NAME the model's file name less its extension) that no file is named yet. Its
// name is said in the report; "" when it could not be written.
std::string takeScreenshot(Window& window, int width, int height, Report& report);
// The overlay's lines: the model's name, its meshes, triangles and joints, and its frame.
std::vector<std::string> overlayLines(const Window& window);

// The window's title for the model at index of the list: "Brontavel - NAME" (NAME its path below
// the folder it was found through, or its file name), with "(3/17)" after it when the list holds
// several; "Brontavel" for the built-in view.
std::string windowTitle(const Options& options, size_t index);
// The title of the model shown, with its speed after it when that is not 1: "Brontavel - NAME at
// 2x speed", "... at 1/4 speed".
std::string shownTitle(const Window& window);

// The walk through the command line's models: the first that can be shown from `start` on, in
// `direction` (1 on, -1 back), round from the last to the first; each model's lines said as it is
// read. `none` when no model can be shown, `usageError` (its line in `usage`) when the one model
// lacks what the command line asks of it.
enum class Walk { shown, none, usageError };
Walk showFrom(Window& window, size_t start, int direction, std::string& usage);
// The next model of the walk (direction 1) or the one before (-1).
Walk stepModels(Window& window, int direction, std::string& usage);
