// A fast path for the reader's number lines: what the exporter writes (plain decimals and blanks)
// is converted directly, exactly as sscanf would store it; anything else is left to sscanf.
#pragma once

// Converts the first fields of a line, as `kinds` describes them in order: 'i' a decimal integer
// as "%i" reads it (no leading 0, at most 9 digits), 'f' a decimal real as "%f" reads it (no
// exponent, at most 30 digits before the point), each after blanks and ending at a blank or the
// end of the line. What follows the last of them is not looked at: a scan stores each field
// before it reads the next, so later fields cannot change these. On success every field is
// stored, integers into `ints` and reals into `floats` in their order, and true is returned;
// otherwise nothing is stored and the caller scans the line with sscanf.
bool scanSimpleLine(const char* line, const char* kinds, int* ints, float* floats);
