// The models the command line names, folders expanded, and what can be known of them before any
// GL: a list that holds none ends the run, and the window opens on the first that would load.
#include "viewer.h"

#include "../console/console.h"

#include <cstdlib>

namespace {

constexpr char kSeveralModels[] = "several models need a folder for --output (DIR/), not '%s'";
constexpr char kNoModelFiles[] = "No model files in folder: %s\n";

// Each model before the first that would load says why it would not; a list without any ends the
// run before a window or a display is looked for.
size_t firstShowable(const std::vector<std::string>& models) {
    for (size_t i = 0; i < models.size(); ++i)
        if (checkModelFile(models[i].c_str(), true) == LoadStatus::loaded) return i;
    exit(1);
}

} // namespace

// Pictures and --info find out what each model is as they read it, once.
void takeModels(Options& options, const std::vector<const char*>& named) {
    ModelList list = listModels(named);
    options.models = list.models;
    if (options.output && !options.outputFolder && options.models.size() > 1)
        usageError(kSeveralModels, options.output);
    for (const std::string& folder : list.emptyFolders)
        sayProblem(kNoModelFiles, folder.c_str());
    if (!named.empty() && options.models.empty()) exit(1);
    if (!options.output && !options.info && !options.models.empty())
        options.firstModel = firstShowable(options.models);
}
