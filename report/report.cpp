// Lines added as they are met, and printed by the shell where they belong.
#include "report.h"

#include <cstdarg>
#include <cstdio>

namespace {

void add(Report& report, LineKind kind, const char* format, va_list arguments) {
    // The text is filled in at once, so the caller's arguments need not outlive the call; the
    // va_list is used up here and may only be ended afterwards.
    report.lines.push_back(ReportLine{kind, formattedList(format, arguments)});
}

// Null means the line is dropped, as progress is when quiet.
FILE* streamOf(LineKind kind, bool quiet) {
    if (kind == LineKind::notice) return stderr;
    if (kind == LineKind::progress) return quiet ? nullptr : stdout;
    return quiet ? stderr : stdout;
}

} // namespace

void addProgress(Report& report, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    add(report, LineKind::progress, format, arguments);
    va_end(arguments);
}

void addProblem(Report& report, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    add(report, LineKind::problem, format, arguments);
    va_end(arguments);
}

void addNotice(Report& report, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    add(report, LineKind::notice, format, arguments);
    va_end(arguments);
}

void addDamage(Report& report, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    add(report, LineKind::problem, format, arguments);
    va_end(arguments);
    // Kept apart from the lines, so it still holds after printReport has cleared them.
    report.damaged = true;
}

void printReport(Report& report, bool quiet, const std::string& owner) {
    for (const ReportLine& line : report.lines) {
        FILE* stream = streamOf(line.kind, quiet);
        if (!stream) continue;
        if (!owner.empty() && line.kind == LineKind::problem)
            fprintf(stream, "%s: ", owner.c_str());
        // Written as plain text, since a path already filled in may hold a percent sign; no
        // newline is added, so each format brings its own.
        fputs(line.text.c_str(), stream);
    }
    // A second call prints only lines added since, and progress dropped when quiet is gone too;
    // damaged and writeError stay.
    report.lines.clear();
}

std::string reportText(const Report& report) {
    std::string text;
    for (const ReportLine& line : report.lines)
        if (line.kind != LineKind::notice) text += line.text;
    // The lines stay in the report, so it can still be printed, and no owner is put before a
    // problem.
    return text;
}
