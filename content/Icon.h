// Icon.h -- the game's application icon (content/IconDesign.h) as the desktop wants it:
// PNG images at the sizes of the hicolor theme's fixed-size folders, and one SVG for its
// scalable folder.
#pragma once
#include "content/Image.h"

#include <string>

// The sizes the generator paints, in pixels a side.
constexpr int IconSizes[] = {48, 64, 128, 256};

// The files the generator writes beside the game's data; installing puts them among the
// desktop's application icons. "kelvaro-icon-48.png", ..., "kelvaro-icon.svg".
std::string IconPngFileName(int Size);
inline const std::string IconSvgFileName = "kelvaro-icon.svg";

// The icon painted at Size x Size pixels, RGBA.
TImage PaintIcon(int Size);
// The icon as an SVG document with a Size x Size view box.
std::string IconSvg(int Size);
