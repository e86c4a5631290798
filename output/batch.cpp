// The outputs of a run, one model's after another's: the one model's (or the built-in one's), or
// a batch's file of every model, each the file a run of its own would make, at the path the plan
// names; with a batch, its progress on a terminal.
#include "steps.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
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

// One model's output as it is made, and once it is, what is said of it.
struct ModelOutput {
    bool made = false;
    Report report;
    std::string usage;
    bool done = false;
};

const char* modelAt(const std::vector<std::string>& models, size_t i) {
    return models[i].empty() ? nullptr : models[i].c_str();
}

ModelOutput makeOutput(Scene& scene, const Options& options, const RunPlan& plan,
                       const std::vector<std::string>& models, size_t i) {
    ModelOutput output;
    output.made = makeModelOutput(scene, options, plan, modelAt(models, i), plan.outputs[i].c_str(),
                                  output.report, output.usage);
    releaseShownModel(scene);
    output.done = true;
    return output;
}

// What a model's lines leave of the run: it goes on, or it ends with a usage error, or with an
// output that shows no other could be written.
enum class AfterModel { goOn, usageEnds, writeEnds };

AfterModel sayOutput(const Options& options, const std::vector<std::string>& models, size_t i,
                     ModelOutput& output, bool& allMade) {
    const char* model = modelAt(models, i);
    bool whole = drawnWhole(model, output.report);
    printReport(output.report, quietConsole(options), model ? lineOwner(options, i) : "");
    if (!output.usage.empty()) {
        printUsageError(output.usage);
        return AfterModel::usageEnds;
    }
    allMade = output.made && whole && allMade;
    return refusesEveryFile(output.report.writeError) ? AfterModel::writeEnds : AfterModel::goOn;
}

// The models a few threads make at once, each taking the next not yet taken; the first that lacks
// what the command line asks, or whose output shows no other could be written, stops them taking
// more.
struct SharedBatch {
    std::mutex lock;
    std::condition_variable madeOne;
    std::vector<ModelOutput> outputs;
    size_t next = 0;
    bool stopped = false;
};

void makeInTurn(SharedBatch& batch, const Options& options, const RunPlan& plan,
                const std::vector<std::string>& models) {
    Scene scene;
    for (;;) {
        size_t i;
        {
            std::lock_guard<std::mutex> hold(batch.lock);
            if (batch.stopped || batch.next == models.size()) return;
            i = batch.next++;
        }
        ModelOutput output = makeOutput(scene, options, plan, models, i);
        {
            std::lock_guard<std::mutex> hold(batch.lock);
            batch.stopped = batch.stopped || !output.usage.empty() ||
                            refusesEveryFile(output.report.writeError);
            batch.outputs[i] = std::move(output);
        }
        batch.madeOne.notify_all();
    }
}

// Each model's lines are said in the models' order, once it is made, whatever the threads finish
// first; the progress names the model whose lines come next.
int makeOutputsAtOnce(const Options& options, const RunPlan& plan,
                      const std::vector<std::string>& models, Progress& progress) {
    constexpr unsigned kMostThreads = 4;
    SharedBatch batch;
    batch.outputs.resize(models.size());
    unsigned threads = std::min<unsigned>(
        {std::max(std::thread::hardware_concurrency(), 1u), kMostThreads, unsigned(models.size())});
    std::vector<std::thread> makers;
    for (unsigned t = 0; t < threads; ++t)
        makers.emplace_back(makeInTurn, std::ref(batch), std::cref(options), std::cref(plan),
                            std::cref(models));
    bool allMade = true;
    AfterModel after = AfterModel::goOn;
    for (size_t i = 0; i < models.size() && after == AfterModel::goOn; ++i) {
        showProgress(progress, i, models.size(), pathBelowFolder(options, i));
        ModelOutput output;
        {
            std::unique_lock<std::mutex> hold(batch.lock);
            batch.madeOne.wait(hold, [&] { return batch.outputs[i].done; });
            output = std::move(batch.outputs[i]);
        }
        after = sayOutput(options, models, i, output, allMade);
    }
    for (std::thread& maker : makers)
        maker.join();
    if (after == AfterModel::usageEnds) return 2;
    clearProgress(progress);
    return allMade ? 0 : 1;
}

} // namespace

// A model that fails is said and gets no output; the others are still made, and a model that
// ends early or holds no triangles gets the output of what it holds. Either fails the run. Each
// model's lines are said once its output is made, before the next one's progress; a model that
// lacks what the command line asks ends the run there, and so does an output that shows no other
// could be written, with its one line. A batch of outputs made apart is made a few models at a
// time.
int makeEachOutput(const Options& options, const RunPlan& plan,
                   const std::function<bool()>& readyGl) {
    std::vector<std::string> models = options.models;
    if (models.empty()) models.push_back("");
    Progress progress;
    progress.shown = progress.shown && plan.batch;
    if (plan.batch && models.size() > 1 && madeApart(plan.kind))
        return makeOutputsAtOnce(options, plan, models, progress);
    Scene scene;
    scene.readyGl = readyGl;
    bool allMade = true;
    for (size_t i = 0; i < models.size(); ++i) {
        const char* model = modelAt(models, i);
        showProgress(progress, i, models.size(), model ? pathBelowFolder(options, i) : "");
        ModelOutput output = makeOutput(scene, options, plan, models, i);
        if (i == 0 && readyGl && !readyGl()) return 1;
        AfterModel after = sayOutput(options, models, i, output, allMade);
        if (after == AfterModel::usageEnds) return 2;
        if (after == AfterModel::writeEnds) break;
    }
    clearProgress(progress);
    return allMade ? 0 : 1;
}
