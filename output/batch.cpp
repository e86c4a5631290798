// Pictures of many models from one run: one offscreen context, and for each model the picture (or
// with --clip the clip) a run of its own would make, into the --output folder under the model's
// name.
#include "steps.h"

#include <cstdio>
#include <set>
#include <string>
#include <unistd.h>

namespace {

constexpr char kBuiltInPicture[] = "enterprise";

// The model's file name less its last extension; a leading dot starts no extension.
std::string pictureName(const std::string& model) {
    std::string name = fileName(model.c_str());
    size_t dot = name.rfind('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

// A name used before in this run takes the first of NAME-2, NAME-3, ... not yet used, so no
// picture of this run is written over.
std::vector<std::string> uniqueNames(const std::vector<std::string>& models) {
    std::vector<std::string> names;
    std::set<std::string> used;
    for (const std::string& model : models) {
        std::string base = model.empty() ? kBuiltInPicture : pictureName(model), name = base;
        for (unsigned n = 2; used.count(name); ++n)
            name = base + "-" + std::to_string(n);
        used.insert(name);
        names.push_back(name);
    }
    return names;
}

std::string outputPath(const Options& options, const std::string& name) {
    std::string path = options.output;
    if (path.back() != '/') path += '/';
    return path + name + (options.clips ? ".webp" : options.glb ? ".glb" : ".png");
}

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

// A model that fails is said and drawn no picture; the others are still drawn. Each model's lines
// are said once it is drawn, before the next one's progress.
int makePictures(const Options& options) {
    std::vector<std::string> models = options.models;
    if (models.empty()) models.push_back("");
    std::vector<std::string> names = uniqueNames(models);
    Progress progress;
    Scene scene;
    bool allDrawn = true;
    for (size_t i = 0; i < models.size(); ++i) {
        showProgress(progress, i, models.size(), fileName(models[i].c_str()));
        const char* model = models[i].empty() ? nullptr : models[i].c_str();
        std::string path = outputPath(options, names[i]), usage;
        Report report;
        bool drawn = options.glb ? convertModel(options, model, path.c_str(), report)
                     : options.clips
                         ? drawClip(scene, options, model, path.c_str(), report, usage)
                         : drawPicture(scene, options, model, path.c_str(), report, usage);
        releaseShownModel(scene);
        printReport(report, quietConsole(options));
        if (!usage.empty()) {
            printUsageError(usage);
            return 2;
        }
        allDrawn = drawn && allDrawn;
    }
    clearProgress(progress);
    return allDrawn ? 0 : 1;
}
