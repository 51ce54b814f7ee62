// MathUtil.h -- all of util's small helpers at once: vectors and angles (Vectors.h), the
// file search (FileSearch.h), numbers and words (Strings.h). New code includes the one
// it needs.
#pragma once
#include "util/FileSearch.h"
#include "util/Strings.h"
#include "util/Vectors.h"
