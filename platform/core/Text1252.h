// Text1252.h -- the program's texts are single-byte Windows-1252; these turn them into
// Unicode for the system's text interfaces.
#pragma once
#include <cstdint>
#include <string>

// Maps a Windows-1252 byte to its Unicode code point (undefined codes map to themselves).
uint32_t Cp1252ToUnicode(uint8_t c);
// The same text as UTF-8 (window titles, message boxes, JSON).
std::string Cp1252ToUtf8(const std::string& text);
