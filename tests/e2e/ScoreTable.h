// ScoreTable.h -- "score.dat" images for the end-to-end runs: a start table and reading
// rows back from the file the program left.
#pragma once
#include <cstdint>
#include <string>

// The default table with 0 points in its last row, so that any game with a hit enters
// it: with the real building and its spawn points a scripted game scores tens to a few
// hundred points, fewer than the 400 of the default last row.
std::string TableWithLastRowZero();

uint32_t ScoreAt(const std::string& Table, int Row);
std::string NameAt(const std::string& Table, int Row);
