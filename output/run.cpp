// A run that draws without a display: the offscreen context made once, then what --output names
// drawn into it, and what was met printed; or a glTF file of each model, which needs no context.
#include "steps.h"

namespace {

// The one model's picture, or its clip or numbered pictures; a model named that ends early or
// holds no triangles is drawn as far as it goes, and fails the run.
int drawOnlyModel(const Options& options) {
    Scene scene;
    Report report;
    std::string usage;
    const char* model = options.models.empty() ? nullptr : options.models[0].c_str();
    bool drawn = outputKind(options) == OutputKind::picture
                     ? drawPicture(scene, options, model, options.output, report, usage)
                     : drawClip(scene, options, model, options.output, report, usage);
    bool whole = drawnWhole(model, report);
    printReport(report, quietConsole(options));
    releaseShownModel(scene);
    if (!usage.empty()) printUsageError(usage);
    return !usage.empty() ? 2 : drawn && whole ? 0 : 1;
}

// The one model's glTF file, which needs no GL context; a named model damaged fails the run as
// its picture's does.
int convertOnlyModel(const Options& options) {
    Report report;
    const char* model = options.models.empty() ? nullptr : options.models[0].c_str();
    bool written = convertModel(options, model, options.output, report);
    bool whole = drawnWhole(model, report);
    printReport(report, quietConsole(options));
    return written && whole ? 0 : 1;
}

bool writesGltf(const Options& options) {
    OutputKind kind = outputKind(options);
    return options.glb || kind == OutputKind::binaryGltf || kind == OutputKind::jsonGltf;
}

} // namespace

int makeOutput(const Options& options) {
    if (writesGltf(options))
        return options.outputFolder ? makePictures(options) : convertOnlyModel(options);
    OffscreenContext context(options.pictureSide, options.pictureSide);
    if (!context.made()) {
        Report report;
        addProblem(report, "%s", context.problem.c_str());
        printReport(report, quietConsole(options));
        return 1;
    }
    return options.outputFolder ? makePictures(options) : drawOnlyModel(options);
}
