// The program's entry and what it runs before any window or picture: the models the command line
// names, and --info.
#pragma once

#include "../cli/cli.h"

// The models named, folders expanded, into the options, checked as far as they can be before any
// GL; false with the status the run ends with when none is left to run on.
bool takeModels(Options& options, const std::vector<const char*>& named, int& status);
// The --info line of each model; 1 when any cannot be read.
int printInfo(const Options& options);
