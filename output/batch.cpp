// The outputs of a run, one model's after another's: the one model's (or the built-in one's), or
// a batch's file of every model, each the file a run of its own would make, at the path the plan
// names; with a batch, its progress on a terminal.
#include "steps.h"

#include <cerrno>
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

// A named model that ends early or holds no triangles is drawn, or written, as far as it goes,
// and fails the run; the built-in model never does.
bool drawnWhole(const char* model, const Report& report) {
    return !model || !report.damaged;
}

// An output that could not be written for want of the right to write in its folder, a filesystem
// mounted read-only, or room on the disk or in the user's quota: every other model's output
// would fail alike, after being drawn for nothing. Any other error (a folder where the file should
// be, a name too long) is this file's alone.
bool refusesEveryFile(int writeError) {
    return writeError == EACCES || writeError == EROFS || writeError == ENOSPC ||
           writeError == EDQUOT;
}

} // namespace

// A model that fails is said and gets no output; the others are still made, and a model that
// ends early or holds no triangles gets the output of what it holds. Either fails the run. Each
// model's lines are said once its output is made, before the next one's progress; a model that
// lacks what the command line asks ends the run there, and so does an output that shows no other
// could be written, with its one line.
int makeEachOutput(const Options& options, const RunPlan& plan) {
    std::vector<std::string> models = options.models;
    if (models.empty()) models.push_back("");
    Progress progress;
    progress.shown = progress.shown && plan.batch;
    Scene scene;
    bool allMade = true;
    for (size_t i = 0; i < models.size(); ++i) {
        const char* model = models[i].empty() ? nullptr : models[i].c_str();
        showProgress(progress, i, models.size(), model ? pathBelowFolder(options, i) : "");
        std::string usage;
        Report report;
        bool made =
            makeModelOutput(scene, options, plan, model, plan.outputs[i].c_str(), report, usage);
        releaseShownModel(scene);
        bool whole = drawnWhole(model, report);
        printReport(report, quietConsole(options), model ? lineOwner(options, i) : "");
        if (!usage.empty()) {
            printUsageError(usage);
            return 2;
        }
        allMade = made && whole && allMade;
        if (refusesEveryFile(report.writeError)) break;
    }
    clearProgress(progress);
    return allMade ? 0 : 1;
}
