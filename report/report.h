// What a step met, as lines in the order it met them: the lines of progress (each mesh read, each
// material, each mesh released), the problems, and the notices. The readers, the drawing and the
// outputs only add lines; the shell prints them, so what is said and when stays its decision.
#pragma once

#include <cstdarg>
#include <string>
#include <vector>

// Printed, progress goes to standard output, or nowhere when quiet; a problem to standard output,
// or to standard error when quiet, so that a script sees only what is wrong; a notice always to
// standard error.
enum class LineKind { progress, problem, notice };

struct ReportLine {
    LineKind kind;
    std::string text;
};

// `damaged` is set with the problem that says a model file ends early or holds no triangles: what
// was read is still shown, and a run on a model the user named fails.
// `writeError` is the errno of the first output that could not be written, said in its line, so
// that a batch can tell a folder that takes no file at all from one file that failed.
struct Report {
    std::vector<ReportLine> lines;
    bool damaged = false;
    int writeError = 0;
};

void addProgress(Report& report, const char* format, ...) __attribute__((format(printf, 2, 3)));
void addProblem(Report& report, const char* format, ...) __attribute__((format(printf, 2, 3)));
void addNotice(Report& report, const char* format, ...) __attribute__((format(printf, 2, 3)));
// A problem that leaves the model damaged.
void addDamage(Report& report, const char* format, ...) __attribute__((format(printf, 2, 3)));

// The lines printed in order, and taken out of the report; each problem line begins with
// "OWNER: " when an owner is given, so that among many models it says whose it is.
void printReport(Report& report, bool quiet, const std::string& owner = "");
// The lines as one text, as they are printed without quiet on standard output (notices apart).
std::string reportText(const Report& report);

// A printf format filled in, whatever its length: for a line said now or kept to be said later.
std::string formatted(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string formattedList(const char* format, va_list arguments);
