// A clip of the model: its animation played frame by frame, or one whole turn of it, each
// picture drawn offscreen exactly as the picture of that frame or that view is, and encoded or
// written as soon as it is drawn.
#include "clip.h"
#include "viewer.h"

#include "../console/console.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

// A turn about the vertical axis, the way the window spins: 72 pictures 5 degrees apart, 3 s.
constexpr unsigned kTurnPictures = 72;
constexpr double kTurnStepDeg = 5, kTurnRate = 24;
// WebP keeps a picture's duration in 24 bits of milliseconds.
constexpr double kLongestShownMs = (1 << 24) - 1;

constexpr char kCannotWriteClip[] = "Cannot write clip: %s\n";
constexpr char kStill[] = "--frames %u:%u: %s does not move";
constexpr char kBeyond[] = "--frames %u:%u: %s has %u frames";
// A damaged frame count could ask for billions of pictures: a clip holds an hour at 24 a second.
constexpr unsigned kMostPictures = 86400;
constexpr char kTooLong[] = "Model file has %u frames, more than a clip of %u pictures holds "
                            "(--frames A:B plays part of them): %s\n";

// The clip's pictures, numbered first to last: the animation's frames, or a turn's steps.
struct ClipPlan {
    bool turn;
    unsigned first, last;
    double rate;
};

// --frames is for a model that plays, and within its frames, which are known once it is read.
bool playsFramesAsked(const Options& options, const char* model, bool plays) {
    if (!options.firstFrame) return true;
    unsigned first = options.firstFrame, last = options.lastFrame;
    if (plays && last <= animation.frameCount) return true;
    char line[4096];
    if (plays)
        snprintf(line, sizeof line, kBeyond, first, last, model, animation.frameCount);
    else
        snprintf(line, sizeof line, kStill, first, last, model);
    return modelLacks(options, line);
}

// A model whose joints move plays, unless --frame holds it at a pose. What it said as it was
// read was held until the frames asked for were known to be its own.
bool planClip(const Options& options, const char* model, ClipPlan& plan) {
    bool plays = animationPlays() && options.frame <= 0;
    if (!playsFramesAsked(options, model, plays)) return false;
    showHeldConsole();
    if (!plays)
        plan = ClipPlan{true, 1, kTurnPictures, kTurnRate};
    else if (options.firstFrame)
        plan = ClipPlan{false, options.firstFrame, options.lastFrame, animationRate()};
    else
        plan = ClipPlan{false, 1, animation.frameCount, animationRate()};
    return true;
}

bool holdsPlan(const ClipPlan& plan, const char* model) {
    if (plan.last - plan.first < kMostPictures) return true;
    sayProblem(kTooLong, plan.last - plan.first + 1, kMostPictures, model);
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
// asked for; of an animation, the picture of --frame number.
void drawClipPicture(const Options& options, const ClipPlan& plan, unsigned number) {
    Options picture = options;
    if (plan.turn)
        picture.yawDeg = float(double(options.yawDeg) + kTurnStepDeg * (number - 1));
    else
        picture.frame = float(number);
    viewState.yawDeg = 0;
    viewState.pitchDeg = 0;
    startView(picture);
    renderFrame();
    glFinish();
}

// The frame drawn, top row first, as the encoder takes it.
void readPicture(int side, std::vector<unsigned char>& rows, std::vector<unsigned char>& rgba) {
    size_t row = size_t(side) * 4;
    rows.resize(row * size_t(side));
    rgba.resize(rows.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, side, side, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    for (int y = 0; y < side; ++y)
        std::copy_n(&rows[size_t(side - 1 - y) * row], row, &rgba[size_t(y) * row]);
}

// The file is made before the first picture is drawn, so an unwritable path costs no drawing.
bool encodeClip(const Options& options, const ClipPlan& plan, const char* output) {
    int side = options.pictureSide;
    WholeFile file;
    WebpClip clip;
    bool made = openWholeFile(file, output) && startWebpClip(clip, side, options.lossless);
    std::vector<unsigned char> rows, rgba;
    for (unsigned number = plan.first; made && number <= plan.last; ++number) {
        drawClipPicture(options, plan, number);
        readPicture(side, rows, rgba);
        made = addWebpPicture(clip, rgba, side, startMs(plan, number - plan.first));
    }
    made = made && writeWebpClip(clip, startMs(plan, plan.last - plan.first + 1), file.out);
    releaseWebpClip(clip);
    made = finishWholeFile(file, made);
    if (!made) sayProblem(kCannotWriteClip, output);
    return made;
}

// A picture that cannot be written ends the clip, and takes the pictures before it away with it.
bool writeNumberedPictures(const Options& options, const ClipPlan& plan, const char* output) {
    std::vector<std::string> written;
    for (unsigned number = plan.first; number <= plan.last; ++number) {
        drawClipPicture(options, plan, number);
        std::string path = numberedName(output, number);
        if (!writePicture(path.c_str(), options.pictureSide, options.pictureSide)) {
            for (const std::string& earlier : written)
                unlink(earlier.c_str());
            return false;
        }
        written.push_back(path);
    }
    return true;
}

} // namespace

bool drawClip(const Options& options, const char* model, const char* output) {
    int side = options.pictureSide;
    ClipPlan plan;
    if (!planClip(options, model, plan) || !holdsPlan(plan, model)) return false;
    onReshape(side, side);
    return outputKind(options) == OutputKind::numberedPictures
               ? writeNumberedPictures(options, plan, output)
               : encodeClip(options, plan, output);
}

// The same start-up as the picture's: the model shown, its frame checked, the view set.
int makeClip(const Options& options) {
    if (!startOffscreen(options)) return 1;
    bool made = drawClip(options, onlyModelName(options), options.output);
    releaseOffscreenContext();
    return made ? 0 : 1;
}
