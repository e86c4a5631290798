// Every file make_model writes goes out whole, or the program stops saying which could not.
#pragma once

#include <string>

void save(const std::string& path, const std::string& bytes);
