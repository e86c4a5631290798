// A clip of the model: its animation played frame by frame, or one whole turn of it, each
// picture drawn offscreen exactly as the picture of that frame or that view is, and encoded or
// written as soon as it is drawn.
#include "steps.h"

#include <algorithm>
#include <cmath>

namespace {

// A turn about the vertical axis, the way the window spins: 72 pictures 5 degrees apart, 3 s.
constexpr unsigned kTurnPictures = 72;
constexpr double kTurnStepDeg = 5, kTurnRate = 24;
// WebP keeps a picture's duration in 24 bits of milliseconds.
constexpr double kLongestShownMs = (1 << 24) - 1;

// A damaged frame count could ask for billions of pictures: a clip holds an hour at 24 a second.
constexpr unsigned kMostPictures = 86400;
constexpr char kTooLong[] = "Model file has %u frames, more than a clip of %u pictures holds "
                            "(--frames A:B plays part of them): %s\n";

// The clip's pictures, numbered first to last: the animation's frames, or a turn's steps; and
// the view each starts from.
struct ClipPlan {
    bool turn;
    unsigned first, last;
    double rate;
    StartView view;
};

// A model whose joints move plays, unless --frame holds it at a pose; --frames is for a model
// that plays, and within its frames, which are known once it is read.
bool planClip(const Scene& scene, const Options& options, const char* model, ClipPlan& plan,
              Report& report, std::string& usage) {
    bool plays = animationPlays(scene) && options.frame <= 0;
    unsigned frames = scene.model.animation.frameCount;
    if (!holdsClipFrames(options, model, plays, frames, report, usage)) return false;
    plan = ClipPlan{.turn = !plays,
                    .first = 1,
                    .last = plays ? frames : kTurnPictures,
                    .rate = plays ? animationRate(scene) : kTurnRate,
                    .view = askedView(options)};
    if (plays && options.firstFrame) {
        plan.first = options.firstFrame;
        plan.last = options.lastFrame;
    }
    return true;
}

// With --fit, the view is fitted once to every picture the clip draws: the frames it plays, or
// the views of its turn.
FitSpan clipFitSpan(const Options& options) {
    return FitSpan{.clip = true,
                   .held = options.frame > 0,
                   .firstFrame = options.firstFrame,
                   .lastFrame = options.lastFrame,
                   .turnViews = kTurnPictures,
                   .turnStepDeg = kTurnStepDeg};
}

bool holdsPlan(const ClipPlan& plan, const char* model, Report& report) {
    if (plan.last - plan.first < kMostPictures) return true;
    addProblem(report, kTooLong, plan.last - plan.first + 1, kMostPictures, model);
    return false;
}

// The picture `index` from the start comes on at its share of the clip's time, rounded to the
// millisecond, so the clip keeps its rate however long it is; every picture shows for 1 ms at
// least and for no longer than WebP can say.
int startMs(const ClipPlan& plan, unsigned index) {
    double ms = std::round(index * 1000.0 / plan.rate);
    return int(std::clamp(ms, double(index), index * kLongestShownMs));
}

// Picture `number` of a turn is the picture of --yaw 5 (number - 1) degrees more than the --yaw
// asked for, its colour maps (number - 1) / 24 s on; of an animation, the picture of --frame
// number.
void drawClipPicture(Scene& scene, const ClipPlan& plan, unsigned number) {
    StartView view = plan.view;
    if (plan.turn)
        view.yawDeg = float(double(plan.view.yawDeg) + kTurnStepDeg * (number - 1));
    else
        view.frame = float(number);
    scene.camera.yawDeg = 0;
    scene.camera.pitchDeg = 0;
    startView(scene, view);
    if (plan.turn) scene.playback.mapSeconds = (number - 1) / kTurnRate;
    renderFrame(scene);
    glFinish();
}

bool drawPlannedClip(Scene& scene, const Options& options, const ClipPlan& plan, const char* output,
                     SinkKind kind, Report& report) {
    FrameSink sink;
    openSink(sink, kind, output, options.side, options.lossless);
    for (unsigned number = plan.first; number <= plan.last && !sink.failed; ++number) {
        drawClipPicture(scene, plan, number);
        addFrame(sink, number, startMs(plan, number - plan.first), report);
    }
    return closeSink(sink, startMs(plan, plan.last - plan.first + 1), report);
}

} // namespace

bool drawClip(Scene& scene, const Options& options, const RunPlan& runPlan, const char* model,
              const char* output, SinkKind sink, Report& report, std::string& usage) {
    const char* name = model ? model : kBuiltInModel;
    ClipPlan plan;
    if (!showForOutput(scene, options, model, report, usage, clipFitSpan(options)) ||
        !planClip(scene, options, name, plan, report, usage) || !holdsPlan(plan, name, report) ||
        !makeOutputFolders(runPlan, output, "clip", report))
        return false;
    setProjection(scene, options.side, options.side);
    return drawPlannedClip(scene, options, plan, output, sink, report);
}
