// A run that makes what its plan names without a display: the offscreen context made once for
// what is drawn, then each model's output made as its kind says, and what was met printed.
#include "steps.h"

int makeOutput(const Options& options, const RunPlan& plan) {
    if (!drawnOffscreen(plan.kind)) return makeEachOutput(options, plan);
    OffscreenContext context(options.side, options.side);
    if (!context.made()) {
        Report report;
        addProblem(report, "%s", context.problem.c_str());
        printReport(report, quietConsole(options));
        return 1;
    }
    return makeEachOutput(options, plan);
}
