// The outputs: pictures and clips drawn without a display, in an offscreen GL context, and written
// whole through one frame sink (a PNG, numbered PNGs, or an animated WebP); one model's or many.
#pragma once

#include "../cli/cli.h"
#include "../files/files.h"
#include "../scene/scene.h"
#include "webp_clip.h"

#include <EGL/egl.h>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

// A current GL context of the given size without any display: EGL on Mesa's surfaceless platform,
// drawing into a pbuffer with the window's depth buffer and an alpha channel. Released when it
// goes; `problem` says which step failed when none could be had. Made `apart`, it is made on a
// thread of its own, while the caller reads its first model: loading the driver takes about as
// long as reading a big model. It is current once `takeCurrent` has waited for it.
class OffscreenContext {
  public:
    enum class Making { here, apart };
    OffscreenContext(int width, int height, Making making = Making::here);
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;
    bool made() const { return problem.empty(); }
    // Whether the context is made and current in the calling thread; waits for one made apart.
    bool takeCurrent();
    std::string problem;

  private:
    bool open(int width, int height);
    bool makeCurrent();
    bool fail(const char* step);
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
    EGLSurface surface = EGL_NO_SURFACE;
    std::thread making;
    bool current = false;
};

// Where the frames drawn go: one picture, a numbered picture of each (the run of '#' in the path
// replaced by the frame's number), or an animated WebP of them all. Each frame is read from the GL
// as soon as it is drawn and written or encoded at once. What cannot be written is said in the
// report: "Cannot write picture: PATH: REASON" for each picture, "Cannot write clip: PATH: REASON"
// once for a clip, REASON the system's; a picture with nothing drawn in it is written and said to
// be empty.
enum class SinkKind { picture, numberedPictures, clip };
struct FrameSink {
    SinkKind kind;
    std::string path;
    int side;
    bool failed = false;
    WholeFile file;
    WebpClip clip;
    std::vector<std::string> written;
    std::vector<unsigned char> rows, rgba;
};
// A clip's file is made before the first frame is drawn, so an unwritable path costs no drawing.
bool openSink(FrameSink& sink, SinkKind kind, const char* path, int side, bool lossless);
// The frame in the current GL context's back buffer, as picture `number`, shown from startMs on.
bool addFrame(FrameSink& sink, unsigned number, int startMs, Report& report);
// The last picture shown until endMs; whether everything was written. A numbered picture that
// cannot be written takes the pictures before it away with it.
bool closeSink(FrameSink& sink, int endMs, Report& report);

// The frame in the current GL context's back buffer, width x height, as the first picture
// STEM-N.png (N from `number` on) that no file is named yet, the name taken first so that nothing
// is written over; `number` then names the next to try. Its path, or "" with "Cannot write
// picture: PATH: REASON" said.
std::string writeNextPicture(const std::string& stem, unsigned& number, int width, int height,
                             Report& report);

// The status of a run that makes what its plan names: the one model's (the built-in one without
// any) picture, clip, numbered pictures or glTF file, or a batch's file of every model; those
// drawn are drawn in one offscreen context.
int makeOutput(const Options& options, const RunPlan& plan);
