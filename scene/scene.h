// The scene: the model drawn, the camera it is seen from and the playback of its animation, as one
// value that the window, a picture and a clip each own; its framing, and the render of a frame.
#pragma once

#include "../draw/draw.h"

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

// The turn and the distance the model is seen at, and its framing.
struct Camera {
    float yawDeg = 0;
    float pitchDeg = 0;
    float zoomZ = -kCameraDistance;
    Framing framing{{0, 0, 0}, 1};
};

// The animation's pose: the frame drawn, the time the animated colour maps are at (in seconds),
// whether both play, the toolkit's time in milliseconds at the last frame drawn (-1 before the
// first, or after a pause), and how many times as fast as their rate both play.
struct Playback {
    float frame = 1;
    double mapSeconds = 0;
    bool playing = true;
    int clockMs = -1;
    double speed = 1;
};

// What a frame is drawn on: transparent black, as the window and a picture are by default, or an
// opaque colour asked for.
struct Background {
    GLfloat red = 0, green = 0, blue = 0, alpha = 0;
};
// The opaque background of a colour of 8 bits a channel.
Background opaqueBackground(unsigned char red, unsigned char green, unsigned char blue);

// The model in the GL (its moving part empty for a model without moving joints, and always for
// the built-in "enterprise.txt"), how it is seen, what it is drawn on, and whether its triangles
// are drawn as their edges alone, unlit and untextured in each mesh's colour.
struct Scene {
    DrawnModel model;
    Camera camera;
    Playback playback;
    Background background;
    bool wireframe = false;
    // What makes the GL ready before an output's first model needs it, and whether it could: the
    // context, made on a thread of its own while that model is read, made current. Empty where the
    // GL is ready from the start, as in the window.
    std::function<bool()> readyGl = nullptr;
};

// The view a scene starts in: turned as a left drag turns it, and posed at `frame` (0 for none
// asked: frame 1, playing).
struct StartView {
    float yawDeg = 0;
    float pitchDeg = 0;
    float frame = 0;
};

// The model a scene shows: a file handed over, read whole and framed, or the built-in model, read
// the built-in way in the built-in view; with or without its colour maps, and for a picture with
// the view fitted to it at the start view's turn and pose, or for a clip to every picture of the
// clip `fitSpan` names. With `recordLater`, its still meshes are drawn from their arrays until
// recordShownLists records them: a picture's one frame records no list at all.
struct ShowRequest {
    const char* path;
    bool builtIn = false;
    bool colourMaps = true;
    bool fit = false;
    StartView view{};
    FitSpan fitSpan{};
    float framesPerSecond = 0; // the animation's rate in place of the file's; 0 keeps the file's
    bool recordLater = false;
    std::function<bool()> beforeGl = nullptr; // run right before the load's first GL call
};

// The GL state every frame is drawn in, as at start-up, whatever was drawn before.
void initGlState();
// The model shown: read, framed and made into GL objects in the current context, the one before
// released first; the camera keeps its turn, the framing and the playback start afresh. What the
// load met goes into the report.
LoadStatus showModel(Scene& scene, const ShowRequest& request, Report& report);
// The model's display lists, textures and moving part freed; safe with nothing shown, and twice.
void releaseShownModel(Scene& scene);
// The lists of a model shown with `recordLater` recorded, once its first frame is shown; nothing
// once they are.
void recordShownLists(Scene& scene);

// The view turned and the pose set as the start view asks.
void startView(Scene& scene, const StartView& view);
// The pose alone: frame 1 playing, or paused at a frame asked for; the colour maps at the time of
// that frame when the model moves, else at their start.
void startPose(Scene& scene, float frame);

Framing frameModel(const ModelExtent& extent);
// The framing of the view fitted in the load, or the model's own when it could not be fitted.
Framing fittedFraming(const DrawnModel& drawn);

// One frame into the current GL context's back buffer; the window swaps after it.
void renderFrame(Scene& scene);
// The viewport and the projection of a surface of the given size, for the scene's framing.
void setProjection(const Scene& scene, int width, int height);

// Whether the model has an animation to play: moving joints and two frames or more. Without
// frames the pose stays at frame 1, no clock runs and the space bar does nothing.
bool animationPlays(const Scene& scene);
// The rate the animation plays at, in frames a second: the file's own, or 24 for a text file.
double animationRate(const Scene& scene);
// Whether the model has anything that plays: an animation, or colour maps that change with time.
bool playbackRuns(const Scene& scene);
// Moves the animation on by the time since the last frame drawn, at the file's rate times the
// playback's speed, from frame 1 to the last and round again; and the colour maps' time on by as
// much.
void advanceAnimation(Scene& scene, int elapsedMs);
