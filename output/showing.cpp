// The model an output draws, shown as a run of its own shows it, and what the command line asks
// of it checked before anything it said is printed.
#include "steps.h"

StartView askedView(const Options& options) {
    return StartView{
        .yawDeg = options.yawDeg, .pitchDeg = options.pitchDeg, .frame = options.frame};
}

// Every model starts from the state a run of its own starts in: the GL state as at start-up, a
// fresh scene, and nothing of the model before left in the GL. The GL state is set when the load
// first needs the GL, once the file is read up to its colour maps. A picture draws one frame, so
// its model's meshes are drawn from their arrays and never recorded; a clip records them first.
bool showForOutput(Scene& scene, const Options& options, const char* model, Report& report,
                   std::string& usage, const FitSpan& fitSpan) {
    releaseShownModel(scene);
    std::function<bool()> readyGl = std::move(scene.readyGl);
    scene = Scene{};
    scene.readyGl = std::move(readyGl);
    const Rgb& colour = options.backgroundColour;
    if (options.background)
        scene.background = opaqueBackground(colour.red, colour.green, colour.blue);
    const char* path = model ? model : kBuiltInModel;
    ShowRequest request{.path = path,
                        .builtIn = !model,
                        .colourMaps = !options.noMaps,
                        .fit = options.fit,
                        .view = askedView(options),
                        .fitSpan = fitSpan,
                        .framesPerSecond = options.framesPerSecond,
                        .recordLater = !fitSpan.clip,
                        .beforeGl = [&scene] {
                            if (scene.readyGl && !scene.readyGl()) return false;
                            initGlState();
                            return true;
                        }};
    if (showModel(scene, request, report) != LoadStatus::loaded) return false;
    return holdsStartFrame(options, path, scene.model.frameCount, report, usage);
}
