// StringList.h -- text files as lists of lines (the class library's string list).
#pragma once
#include <string>
#include <vector>

// Lines of a text file, which may end in CR LF, LF or CR; bytes are kept as they are
// (Windows-1252). A final line break does not add an empty line. EFileError naming
// the file when it does not exist or cannot be read.
std::vector<std::string> LoadStringList(const std::string& path);
// The same split, on text already in memory.
std::vector<std::string> SplitLines(const std::string& text);
