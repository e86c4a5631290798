// A run that makes what its plan names without a display: the offscreen context made once for
// what is drawn, then each model's output made as its kind says, and what was met printed.
#include "steps.h"

// The context is made while the first model is read. Nothing can be drawn without one: the run
// ends with its one line, before anything the first model met is said and before any file is
// written, wherever the wait was.
int makeOutput(const Options& options, const RunPlan& plan) {
    if (!drawnOffscreen(plan.kind)) return makeEachOutput(options, plan);
    OffscreenContext context(options.side, options.side, OffscreenContext::Making::apart);
    int status = makeEachOutput(options, plan, [&context] { return context.takeCurrent(); });
    if (context.takeCurrent()) return status;
    Report report;
    addProblem(report, "%s", context.problem.c_str());
    printReport(report, quietConsole(options));
    return 1;
}
