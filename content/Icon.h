// Icon.h -- the game's application icon: a fly caught in a laser beam on a round patch
// of sky, square, with a transparent surround.
#pragma once
#include "content/Image.h"

#include <string>

// The file the generator writes beside the game's data; installing puts it among the
// desktop's application icons.
inline const std::string IconFileName = "kelvaro-icon.png";
constexpr int IconSize = 256;

TImage PaintIcon();
