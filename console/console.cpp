// The console's settings, process-wide like the view: whether it is quiet, and whether what it
// says is held back for now.
#include "console.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

bool quiet = false;
bool holding = false;
// What was said while held, each line with the stream it goes to.
std::vector<std::pair<FILE*, std::string>> held;

void say(FILE* stream, const char* format, va_list arguments) {
    if (!holding) {
        vfprintf(stream, format, arguments);
        return;
    }
    char line[4096];
    vsnprintf(line, sizeof line, format, arguments);
    held.emplace_back(stream, line);
}

} // namespace

void setConsoleQuiet(bool on) {
    quiet = on;
}

bool consoleQuiet() {
    return quiet;
}

void sayProgress(const char* format, ...) {
    if (quiet) return;
    va_list arguments;
    va_start(arguments, format);
    say(stdout, format, arguments);
    va_end(arguments);
}

void sayProblem(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    say(quiet ? stderr : stdout, format, arguments);
    va_end(arguments);
}

// Whatever ends the process while the console is held still shows what it said.
void holdConsole() {
    static bool registered = false;
    if (!registered) atexit(showHeldConsole);
    registered = true;
    holding = true;
}

void showHeldConsole() {
    holding = false;
    for (const auto& line : held)
        fputs(line.second.c_str(), line.first);
    held.clear();
}

void dropHeldConsole() {
    holding = false;
    held.clear();
}
