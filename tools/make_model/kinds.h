// The kinds of model make_model writes, each with the files it makes.
#pragma once

#include <string>

// write takes DIR with its '/' and the argument after DIR (TRIANGLES or SIDE), or null where
// there is none; a kind that needs that argument is unknown without it.
struct Kind {
    const char* name;
    bool needsCount;
    void (*write)(const std::string& dir, const char* count);
};

// Null for a name that is no kind, or for a kind that needs its count given none.
const Kind* findKind(const std::string& name, const char* count);
const Kind* findBinaryKind(const std::string& name, const char* count);
