// A run of the program from its command line to its exit status: the options and the plan they
// make, the models named, then what the plan makes: --info, the outputs, or the window. The window
// is handed in, as opening it is the one step that never returns, and the toolkit ends the process
// when there is no display.
#include "../listing/listing.h"
#include "../output/output.h"
#include "app.h"

#include <cstring>

namespace {

// A path that ends in a slash, or names a folder, is a folder of pictures.
bool namesFolder(const char* path) {
    return path[strlen(path) - 1] == '/' || isFolder(path);
}

int usageError(const std::string& line) {
    printUsageError(line);
    return 2;
}

} // namespace

int runBrontavel(int argc, char** argv, ShowWindow showWindow) {
    CommandLine line = parseArguments(argc, argv);
    if (line.request == Request::help) printUsage();
    if (line.request == Request::version) printVersion();
    if (line.request == Request::usageError) return usageError(line.usageError);
    if (line.request != Request::run) return 0;
    Options& options = line.options;
    RunPlan plan;
    std::string refused = planRun(options, options.output && namesFolder(options.output), plan);
    if (!refused.empty()) return usageError(refused);
    int status = 0;
    if (!takeModels(options, plan, line.named, status)) return status;
    if (plan.kind == RunKind::info) return printInfo(options);
    if (plan.kind == RunKind::window) return showWindow(argv[0], options, plan);
    return makeOutput(options, plan);
}
