// Bytes spelled as numbers, and a whole file written at once: what every fixture writer's caller
// needs around the bytes it makes.
#pragma once

#include <initializer_list>
#include <string>

std::string bytesOf(std::initializer_list<int> values);

// False when the file cannot be made or written whole; errno says why.
bool writeFile(const std::string& path, const std::string& bytes);
