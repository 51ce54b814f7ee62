// FileSearch.h -- finding files case-blind below a folder, the program's folder, and the
// program's '\'-separated data names as paths of this system.
#pragma once
#include <string>

// The first file named FileName (wildcards allowed, case ignored) in Folder, else in its
// sub-folders depth first; Found is left alone when Folder is empty, else set ("" when
// nothing matches).
void FindFileIn(const std::string& FileName, const std::string& Folder, std::string& Found);
// The program file's folder, ending in '/'.
std::string ExeFolder();

// The program's data names are written with '\' ("textures\laser.jpg"); this turns one
// into a path of this system.
std::string NativePath(const std::string& name);
