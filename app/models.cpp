// The models the command line names, folders expanded, and what can be known of them before any
// GL: a list that holds none ends the run, and the window opens on the first that would load.
#include "../listing/listing.h"
#include "../model/load/load.h"
#include "app.h"

namespace {

constexpr char kNoModelFiles[] = "No model files in folder: %s\n";
constexpr char kModelsBelow[] =
    "No model files in folder, only in folders below it (-r reads them): %s\n";

// Each model before the first that would load says why it would not.
bool findShowable(const Options& options, RunPlan& plan) {
    bool quiet = quietConsole(options);
    for (size_t i = 0; i < options.models.size(); ++i) {
        Report report;
        LoadStatus status = checkModelFile(options.models[i].c_str(), wholeRead(), report);
        printReport(report, quiet, lineOwner(options, i));
        if (status == LoadStatus::loaded) {
            plan.firstShown = i;
            return true;
        }
    }
    return false;
}

} // namespace

// Pictures and --info find out what each model is as they read it, once; the window looks for its
// first before a display is looked for.
bool takeModels(Options& options, RunPlan& plan, const std::vector<const char*>& named,
                int& status) {
    ModelList list = listModels(named, options.recursive);
    options.models = list.models;
    options.foundThrough = list.foundThrough;
    std::string refused = checkModelCount(options, plan);
    if (!refused.empty()) {
        printUsageError(refused);
        status = 2;
        return false;
    }
    Report report;
    for (const EmptyFolder& folder : list.emptyFolders)
        addProblem(report, folder.modelsBelow ? kModelsBelow : kNoModelFiles, folder.path.c_str());
    printReport(report, quietConsole(options));
    status = 1;
    if (!named.empty() && options.models.empty()) return false;
    if (plan.kind == RunKind::window && !options.models.empty() && !findShowable(options, plan))
        return false;
    nameOutputs(options, plan);
    status = 0;
    return true;
}
