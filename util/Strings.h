// Strings.h -- the number and word helpers the file readers share.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The power of two nearest V (texture sides; a tie rounds up; 0, 1, 2 and values above
// 32768 come back as they are).
uint16_t NearestPowerOfTwo(uint16_t V);
// "1.5" and "1,5" both read as 1.5; "" reads as 0; malformed text raises EConvertError.
double StrToFloatAnySep(const std::string& S);
// Splits S at spaces into Words (Words.size() entries, at least one; the last takes the
// rest of S with its spaces removed). Returns the number of words found.
int32_t SplitWords(const std::string& S, std::vector<std::string>& Words);
// Text from a file made fit to quote in a message: control bytes, DEL and the bytes
// Windows-1252 leaves undefined become "\xNN", and a backslash "\\"; every other
// byte (Windows-1252 letters such as E4 "a umlaut" included) stays as it is.
std::string PrintableText(std::string_view Text);
