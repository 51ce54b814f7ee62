// IntroText.h -- the story the intro screen types out, line by line.
#pragma once
#include <string>
#include <vector>

// The intro as the game reads it: Windows-1252 bytes, every line ending in CR LF.
// "intro.txt" is the Finnish original; "intro.<lang>.txt" tells the same story in each
// language of IntroLanguages ("en", "sv", ...), in as many lines.
std::string IntroFileBytes();
std::vector<std::string> IntroLanguages();
// Throws std::runtime_error for a language that has no intro.
std::string TranslatedIntroFileBytes(const std::string& Language);

// Turns UTF-8 text into Windows-1252; throws std::runtime_error for a character that code
// page has no byte for, or for malformed UTF-8.
std::string Utf8ToWindows1252(const std::string& Text);
