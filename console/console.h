// The console: the lines that report progress (each mesh read, each material, each mesh
// released) and the lines that report a problem. Quiet, progress is left out and each problem
// goes to standard error, so that a script sees only what is wrong; otherwise every line goes to
// standard output, as the viewer has always written it.
#pragma once

void setConsoleQuiet(bool quiet);
bool consoleQuiet();

void sayProgress(const char* format, ...) __attribute__((format(printf, 1, 2)));
void sayProblem(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Held, the lines are kept, in order, until they are shown or dropped: what a model says as it is
// read waits until the command line is known to be good, so a usage error found only once the
// model is read still prints nothing on standard output.
void holdConsole();
void showHeldConsole();
void dropHeldConsole();
