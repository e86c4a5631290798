// What the command line asks of a model that only the model, once read, can say it holds: the
// frame to start at, and the frames a clip plays.
#include "cli.h"

#include <cstdio>

namespace {

constexpr char kLacksFrame[] = "--frame %s: %s has %u frame%s";
constexpr char kStill[] = "--frames %u:%u: %s does not move";
constexpr char kBeyond[] = "--frames %u:%u: %s has %u frames";
// A line names the model's path, which may be long; the line stops at this many bytes.
constexpr size_t kLongestLine = 4096;

// Frame 1 is every model's, whether it has frames or not.
std::string lackedStartFrame(const Options& options, const char* model, unsigned frames) {
    if (options.frame <= 0 || options.frame <= (frames > 1 ? frames : 1)) return "";
    char line[kLongestLine];
    snprintf(line, sizeof line, kLacksFrame, options.frameText ? options.frameText : "", model,
             frames, frames == 1 ? "" : "s");
    return line;
}

// --frames is for a model that plays, and within its frames.
std::string lackedClipFrames(const Options& options, const char* model, bool plays,
                             unsigned frames) {
    unsigned first = options.firstFrame, last = options.lastFrame;
    if (!first || (plays && last <= frames)) return "";
    char line[kLongestLine];
    if (plays)
        snprintf(line, sizeof line, kBeyond, first, last, model, frames);
    else
        snprintf(line, sizeof line, kStill, first, last, model);
    return line;
}

// With one model (or the built-in one) a lack is a usage error, and what the model said as it was
// read is not printed; among several it is one line, said after the model's own.
bool holdsAsk(const Options& options, const std::string& lack, Report& report, std::string& usage) {
    if (lack.empty()) return true;
    if (options.models.size() <= 1) {
        usage = lack;
        report.lines.clear();
    } else {
        addProblem(report, "%s\n", lack.c_str());
    }
    return false;
}

} // namespace

bool holdsStartFrame(const Options& options, const char* model, unsigned frames, Report& report,
                     std::string& usage) {
    return holdsAsk(options, lackedStartFrame(options, model, frames), report, usage);
}

bool holdsClipFrames(const Options& options, const char* model, bool plays, unsigned frames,
                     Report& report, std::string& usage) {
    return holdsAsk(options, lackedClipFrames(options, model, plays, frames), report, usage);
}
