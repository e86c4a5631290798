// Stands in for the reader's fast path at link time, so that every number line goes to sscanf:
// the plain reader, measured beside the fast one.
#include "../model/simple_scan.h"

bool scanSimpleLine(const char*, const char*, int*, float*) { return false; }
