// The program's entry, its run from the command line, and what it runs before any window or
// picture: the models the command line names, and --info.
#pragma once

#include "../cli/cli.h"

// The models named, folders expanded, into the options, checked as far as they can be before any
// GL, and the plan's outputs named after them (or the window's first model found); false with
// the status the run ends with when none is left to run on.
bool takeModels(Options& options, RunPlan& plan, const std::vector<const char*>& named,
                int& status);
// The --info line of each model; 1 when any cannot be read.
int printInfo(const Options& options);

// The window shown on the options, until the program ends: runWindow, in the program itself.
using ShowWindow = int (*)(char* programName, const Options& options, const RunPlan& plan);
// The whole run of a command line, to the status the program exits with.
int runBrontavel(int argc, char** argv, ShowWindow showWindow);
