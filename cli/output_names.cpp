// Where a batch writes each model in the --output folder: a model found through a folder named on
// the command line at its path below that folder, so a collection keeps its layout; a model named
// itself under its file name. The extension is the batch's kind's own.
#include "cli.h"

#include <set>

namespace {

constexpr char kBuiltInName[] = "enterprise";

// The path less the last extension of its file name; a leading dot starts no extension.
std::string withoutExtension(const std::string& path) {
    size_t name = path.rfind('/');
    name = name == std::string::npos ? 0 : name + 1;
    size_t dot = path.rfind('.');
    return dot == std::string::npos || dot <= name ? path : path.substr(0, dot);
}

std::string outputName(const Options& options, size_t index) {
    if (options.models.empty()) return kBuiltInName;
    return withoutExtension(pathBelowFolder(options, index));
}

} // namespace

std::string modelName(const char* model) {
    return model ? withoutExtension(fileName(model)) : kBuiltInName;
}

// So that no file of this run is written over: two models of one name in a folder, or named from
// two folders.
void nameOutputs(const Options& options, RunPlan& plan) {
    if (!plan.batch) return;
    std::string folder = options.output;
    if (folder.back() != '/') folder += '/';
    size_t count = options.models.empty() ? 1 : options.models.size();
    const char* extension = fileExtension(plan.kind);
    plan.outputs.clear();
    std::set<std::string> used;
    for (size_t i = 0; i < count; ++i) {
        std::string base = outputName(options, i), name = base;
        for (unsigned n = 2; used.count(name); ++n)
            name = base + "-" + std::to_string(n);
        used.insert(name);
        plan.outputs.push_back(folder + name + extension);
    }
}
