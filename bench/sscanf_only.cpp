// Stands in for the reader's fast path at link time, so that every number line goes to sscanf:
// the viewer with the plain reader, whose start-up is timed beside the real one.
#include "../model/text/simple_scan.h"

bool scanSimpleLine(const char*, const char*, int*, float*) {
    return false;
}
