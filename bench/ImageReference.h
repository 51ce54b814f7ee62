// ImageReference.h -- PNG and JPEG files decoded by libpng and libjpeg alone, into 8-bit
// RGB rows: the yardstick the texture loaders are measured against.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// RGB pixels, rows top first; throws std::runtime_error naming the file on failure.
std::vector<uint8_t> ReferenceDecodePng(const std::string& Path, int& Width, int& Height);
std::vector<uint8_t> ReferenceDecodeJpeg(const std::string& Path, int& Width, int& Height);
