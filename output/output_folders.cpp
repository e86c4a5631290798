// The folders above a batch's output, made as it is written, a file of the run opened there, and
// the line for any output that cannot be written.
#include "steps.h"

#include <cstring>

namespace {

constexpr char kCannotWrite[] = "Cannot write %s: %s: %s\n";

} // namespace

void addCannotWrite(Report& report, const char* written, const char* path, int error) {
    addProblem(report, kCannotWrite, written, path, strerror(error));
    if (report.writeError == 0) report.writeError = error;
}

// Made once the model is known to be drawn, so that a run refused for what the model lacks leaves
// no folder behind; a folder that cannot be made costs no drawing.
bool makeOutputFolders(const RunPlan& plan, const char* path, const char* written, Report& report) {
    if (!plan.batch) return true;
    int error = makeFoldersAbove(path);
    if (error) addCannotWrite(report, written, path, error);
    return error == 0;
}

bool openOutputFile(const RunPlan& plan, const char* path, const char* written, WholeFile& file,
                    Report& report) {
    if (!makeOutputFolders(plan, path, written, report)) return false;
    if (openWholeFile(file, path)) return true;
    addCannotWrite(report, written, path, file.error);
    return false;
}
