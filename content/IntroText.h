// IntroText.h -- the story the intro screen types out, line by line.
#pragma once
#include <string>

// The intro as the game reads it: Windows-1252 bytes, every line ending in CR LF.
// "intro.txt" is the Finnish original; "intro.en.txt" tells the same story in English
// in as many lines.
std::string IntroFileBytes();
std::string EnglishIntroFileBytes();

// Turns UTF-8 text into Windows-1252; throws std::runtime_error for a character that code
// page has no byte for, or for malformed UTF-8.
std::string Utf8ToWindows1252(const std::string& Text);
