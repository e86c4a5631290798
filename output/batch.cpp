// Pictures of many models from one run: one offscreen context, and for each model the picture (or
// with --clip the clip) a run of its own would make, into the --output folder at the model's own
// path there.
#include "steps.h"

#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

// Progress on one line of a terminal, each model's over the last; nothing when standard error is
// a file or a pipe.
struct Progress {
    bool shown = isatty(STDERR_FILENO) == 1;
    size_t width = 0;
};

void showProgress(Progress& progress, size_t index, size_t count, const std::string& name) {
    if (!progress.shown) return;
    std::string line = std::to_string(index + 1) + "/" + std::to_string(count) + " " + name;
    size_t width = line.size();
    if (width < progress.width) line.append(progress.width - width, ' ');
    fprintf(stderr, "\r%s", line.c_str());
    fflush(stderr);
    progress.width = width > progress.width ? width : progress.width;
}

void clearProgress(const Progress& progress) {
    if (!progress.shown || progress.width == 0) return;
    fprintf(stderr, "\r%s\r", std::string(progress.width, ' ').c_str());
    fflush(stderr);
}

} // namespace

// A model that fails is said and drawn no picture; the others are still drawn, and a model that
// ends early or holds no triangles gets the picture of what it holds. Either fails the run. Each
// model's lines are said once it is drawn, before the next one's progress.
int makePictures(const Options& options) {
    std::vector<std::string> models = options.models;
    if (models.empty()) models.push_back("");
    std::vector<std::string> paths = batchOutputPaths(options, options.clips ? ".webp"
                                                               : options.glb ? ".glb"
                                                                             : ".png");
    Progress progress;
    Scene scene;
    bool allDrawn = true;
    for (size_t i = 0; i < models.size(); ++i) {
        const char* model = models[i].empty() ? nullptr : models[i].c_str();
        showProgress(progress, i, models.size(), model ? pathBelowFolder(options, i) : "");
        std::string usage;
        Report report;
        bool drawn = options.glb ? convertModel(options, model, paths[i].c_str(), report)
                     : options.clips
                         ? drawClip(scene, options, model, paths[i].c_str(), report, usage)
                         : drawPicture(scene, options, model, paths[i].c_str(), report, usage);
        releaseShownModel(scene);
        bool whole = drawnWhole(model, report);
        printReport(report, quietConsole(options), model ? lineOwner(options, i) : "");
        if (!usage.empty()) {
            printUsageError(usage);
            return 2;
        }
        allDrawn = drawn && whole && allDrawn;
    }
    clearProgress(progress);
    return allDrawn ? 0 : 1;
}
