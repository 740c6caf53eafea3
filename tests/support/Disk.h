// Whole files, read and written without the code under test. Both throw when they cannot.
#pragma once

#include <string>

std::string loadFile(const std::string& path);
// Makes the folders on the way.
void saveFile(const std::string& path, const std::string& bytes);
