// The frame sink: each frame drawn goes at once into its picture, its numbered picture, or the
// clip's encoder, so that only the encoded clip grows with its length.
#include "steps.h"

#include <algorithm>
#include <unistd.h>

namespace {

// The frame drawn, top row first, as the encoder takes it.
void readFrame(FrameSink& sink) {
    int side = sink.side;
    size_t row = size_t(side) * 4;
    readFramePixels(side, side, sink.rows);
    sink.rgba.resize(sink.rows.size());
    // readFramePixels gives the bottom row first, so row y is copied from row side - 1 - y: with a
    // side of 4, row 0 comes from row 3.
    for (int y = 0; y < side; ++y)
        std::copy_n(&sink.rows[size_t(side - 1 - y) * row], row, &sink.rgba[size_t(y) * row]);
}

bool addNumberedPicture(FrameSink& sink, unsigned number, Report& report) {
    std::string path = numberedName(sink.path.c_str(), number);
    if (!writePicture(path.c_str(), sink.side, sink.side, report)) return false;
    // Noted only once written, so that closeSink removes just the pictures this sink made: when
    // the third fails, the first two are listed.
    sink.written.push_back(path);
    return true;
}

bool closeClip(FrameSink& sink, int endMs, Report& report) {
    // After a failed frame nothing is assembled, but the encoder is still released and the file
    // still finished, with made false.
    bool made = !sink.failed && writeWebpClip(sink.clip, endMs, sink.file.out);
    releaseWebpClip(sink.clip);
    made = finishWholeFile(sink.file, made);
    if (!made) addCannotWrite(report, "clip", sink.path.c_str(), sink.file.error);
    return made;
}

} // namespace

bool openSink(FrameSink& sink, SinkKind kind, const char* path, int side, bool lossless) {
    sink.kind = kind;
    sink.path = path;
    sink.side = side;
    // Only a clip opens its file here, and starts no encoder without it; writePicture opens one
    // for each picture.
    if (kind == SinkKind::clip)
        sink.failed = !openWholeFile(sink.file, path) || !startWebpClip(sink.clip, side, lossless);
    return !sink.failed;
}

bool addFrame(FrameSink& sink, unsigned number, int startMs, Report& report) {
    // The first failure sticks: later frames are skipped, and a picture's failure is said once.
    if (sink.failed) return false;
    bool added = false;
    switch (sink.kind) {
    case SinkKind::picture:
        added = writePicture(sink.path.c_str(), sink.side, sink.side, report);
        break;
    case SinkKind::numberedPictures:
        added = addNumberedPicture(sink, number, report);
        break;
    case SinkKind::clip:
        readFrame(sink);
        added = addWebpPicture(sink.clip, sink.rgba, sink.side, startMs);
        break;
    }
    sink.failed = !added;
    return added;
}

bool closeSink(FrameSink& sink, int endMs, Report& report) {
    if (sink.kind == SinkKind::clip) return closeClip(sink, endMs, report);
    // A numbered set is kept whole or not at all; a single picture lists nothing in written.
    if (sink.failed)
        for (const std::string& earlier : sink.written)
            unlink(earlier.c_str());
    return !sink.failed;
}
