// The folders above a batch's output, made as it is written.
#include "steps.h"

#include <cstring>

// Made once the model is known to be drawn, so that a run refused for what the model lacks leaves
// no folder behind; a folder that cannot be made costs no drawing.
bool makeOutputFolders(const RunPlan& plan, const char* path, const char* written, Report& report) {
    if (!plan.batch) return true;
    int error = makeFoldersAbove(path);
    if (error) addProblem(report, "Cannot write %s: %s: %s\n", written, path, strerror(error));
    return error == 0;
}
