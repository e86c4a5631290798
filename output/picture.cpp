// A picture of the model: the window's first frame, drawn offscreen and written as a PNG.
#include "steps.h"

// The window's first frame: the same start-up, the same projection and the same frame, before any
// spin or drag, in the view asked for and the pose of frame 1 or of the frame asked for.
bool drawPicture(Scene& scene, const Options& options, const RunPlan& plan, const char* model,
                 const char* path, Report& report, std::string& usage) {
    int side = options.side;
    if (!showForOutput(scene, options, model, report, usage) ||
        !makeOutputFolders(plan, path, "picture", report))
        return false;
    startView(scene, askedView(options));
    setProjection(scene, side, side);
    renderFrame(scene);
    glFinish();
    FrameSink sink;
    openSink(sink, SinkKind::picture, path, side, false);
    addFrame(sink, 1, 0, report);
    return closeSink(sink, 0, report);
}
