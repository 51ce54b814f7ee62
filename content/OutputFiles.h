// OutputFiles.h -- where the generator puts what it makes.
#pragma once
#include <string>

// Writes Bytes to Path, replacing the file; throws std::runtime_error naming the file.
void WriteFileBytes(const std::string& Path, const std::string& Bytes);
// Creates Folder and its parents when missing; throws std::runtime_error naming it.
void MakeFolder(const std::string& Folder);
