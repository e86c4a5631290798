// Where a model of the command line is said to be: below the folder it was found through, as a
// collection's own layout names it, and whose its lines are.
#include "cli.h"

std::string pathBelowFolder(const Options& options, size_t index) {
    const std::string& model = options.models[index];
    const std::string folder =
        index < options.foundThrough.size() ? options.foundThrough[index] : "";
    if (folder.empty() || model.compare(0, folder.size(), folder) != 0)
        return fileName(model.c_str());
    size_t start = folder.size();
    while (start < model.size() && model[start] == '/')
        ++start;
    return model.substr(start);
}

std::string lineOwner(const Options& options, size_t index) {
    return options.models.size() > 1 ? options.models[index] : "";
}
