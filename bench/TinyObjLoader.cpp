// TinyObjLoader.cpp -- the implementation of tinyobjloader (a header-only library), the
// OBJ reader the w3d reader is measured against, built with the benchmarks' own flags.
#define TINYOBJLOADER_IMPLEMENTATION
#include "tiny_obj_loader.h"
