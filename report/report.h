// What a step met, as lines in the order it met them: the lines of progress (each mesh read, each
// material, each mesh released), the problems, and the notices. The readers, the drawing and the
// outputs only add lines; the shell prints them, so what is said and when stays its decision.
#pragma once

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

struct Report {
    std::vector<ReportLine> lines;
};

void addProgress(Report& report, const char* format, ...) __attribute__((format(printf, 2, 3)));
void addProblem(Report& report, const char* format, ...) __attribute__((format(printf, 2, 3)));
void addNotice(Report& report, const char* format, ...) __attribute__((format(printf, 2, 3)));

// The lines printed in order, and taken out of the report.
void printReport(Report& report, bool quiet);
// The lines as one text, as they are printed without quiet on standard output (notices apart).
std::string reportText(const Report& report);
