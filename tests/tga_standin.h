#pragma once

#include <vector>

// The bytes of the last checkerboard the reader uploaded.
extern std::vector<unsigned char> uploadedChecker;
