// The model an output draws, shown as a run of its own shows it, and what the command line asks
// of it checked before anything it said is printed.
#include "steps.h"

bool holdsAsk(const Options& options, const std::string& lack, Report& report, std::string& usage) {
    if (lack.empty()) return true;
    if (lacksAreUsageErrors(options)) {
        usage = lack;
        report.lines.clear();
    } else {
        addProblem(report, "%s\n", lack.c_str());
    }
    return false;
}

// Every model starts from the state a run of its own starts in: the GL state as at start-up, a
// fresh scene, and nothing of the model before left in the GL.
bool showForOutput(Scene& scene, const Options& options, const char* model, Report& report,
                   std::string& usage, const FitSpan& fitSpan) {
    initGlState();
    releaseShownModel(scene);
    scene = Scene{};
    const char* path = model ? model : kBuiltInModel;
    StartView view{options.yawDeg, options.pitchDeg, options.frame};
    ShowRequest request{path, !model, !options.noMaps, options.fit, view, fitSpan};
    if (showModel(scene, request, report) != LoadStatus::loaded) return false;
    std::string lack = lackedStartFrame(options, path, scene.model.frameCount);
    return holdsAsk(options, lack, report, usage);
}
