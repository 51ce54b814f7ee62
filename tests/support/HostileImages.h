// HostileImages.h -- image files whose headers declare more than any texture can be, each
// with the reason the readers must give for refusing it before they take its memory.
// One table for every place that reads images: the texture loaders and the model tool.
#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "support/ImageWriters.h"

struct THostileImage {
    std::string FileName; // with the extension that chooses the reader
    TBytes Bytes;
    std::string Why; // part of the refusal's message
};
void PrintTo(const THostileImage& Image, std::ostream* os);

std::vector<THostileImage> HostileImages();
