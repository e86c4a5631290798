// The models the command line names: a folder stands for the model files directly in it, or with
// -r for those in it and in every folder below it. A folder of none without -r is looked below,
// so that a folder of folders of models can say that -r would find them.
#include "listing.h"

// A file named is taken whatever it is: whether it can be shown is found out when it is.
ModelList listModels(const std::vector<const char*>& named, bool recursive) {
    ModelList list;
    for (const char* path : named) {
        if (!isFolder(path)) {
            list.models.push_back(path);
            list.foundThrough.push_back("");
            continue;
        }
        std::vector<std::string> models =
            recursive ? walkFolder(path) : readFolder(path, false).models;
        if (models.empty())
            list.emptyFolders.push_back(EmptyFolder{path, !recursive && holdsModelsBelow(path)});
        list.models.insert(list.models.end(), models.begin(), models.end());
        list.foundThrough.insert(list.foundThrough.end(), models.size(), path);
    }
    return list;
}
