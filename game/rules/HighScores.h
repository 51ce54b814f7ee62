// HighScores.h -- the ten-entry high-score table: the default table, "score.dat" as the
// exact 240-byte image of the table, entering a finished game's score, and the name
// editing that the high-score screen's keys do.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/rules/GameState.h"

constexpr int HighScoreRecordSize = 24;
constexpr int HighScoreFileSize = HighScoreCount * HighScoreRecordSize; // 240 bytes

// The name a new entry carries until the player types over it, in the original ("Pelaaja").
extern const char* const DefaultEntryName;

// The name a new entry gets: DefaultEntryName in the language in force ("Player"), or
// what the source set here gives. A demo's recorder notes each name it hands out and
// its player hands the recorded ones back, so a replay types over the name the
// recording did whatever the language. An empty Source restores the translation.
using TEntryNameSource = std::function<std::string()>;
void SetEntryNameSource(TEntryNameSource Source);
std::string NewEntryName();

// Ten "Bot" entries scoring 4000 down to 400; every other byte 0.
void DefaultHighScores(THighScore (&Table)[HighScoreCount]);

// The file image, little-endian: per record the length byte, 16 name bytes, 3 spare
// bytes, then the score. Bytes are written back exactly as held.
std::vector<uint8_t> HighScoresToBytes(const THighScore (&Table)[HighScoreCount]);
// Reads the first 240 bytes; false (table untouched) when there are fewer.
bool HighScoresFromBytes(const std::vector<uint8_t>& Bytes, THighScore (&Table)[HighScoreCount]);

enum class THighScoreLoad {
    Loaded,       // read from the file
    Missing,      // no file: the default table
    KeptAside,    // too short or unreadable: default table, the file renamed to the first
                  // free name of Path + ".bad", ".bad.1", ...
    CouldNotMove, // too short or unreadable, and it could not be renamed either
};
// Fills Table from Path, or with the default table when the file is missing or bad.
// For a bad file, Damage (when given) receives what is wrong with it and, when it was
// kept aside, the name it was kept as.
struct THighScoreDamage {
    std::string Problem; // "<Path> holds 100 bytes, not the 240 ...", or the read error
    std::string KeptAs;  // empty when it could not be moved
};
THighScoreLoad LoadHighScores(const std::string& Path, THighScore (&Table)[HighScoreCount],
                              THighScoreDamage* Damage = nullptr);
// Replaces Path atomically (temporary file, then rename). EFileError naming the file.
void SaveHighScores(const std::string& Path, const THighScore (&Table)[HighScoreCount]);

// The table as it is saved: Game's, but an entry whose name is being typed and is
// still empty carries DefaultEntryName in the language in force. Whatever ends the program while a
// name is typed (a hang-up, a lost display, a kill), the entry is kept with the name as typed so
// far.
void HighScoresAsSaved(const TGameState& Game, THighScore (&Table)[HighScoreCount]);

// Enters a finished game's score: every entry it beats moves one row down, the new
// entry takes the highest row it beats with NewEntryName(), and EditIndex points at
// it. A score equal to an entry goes below it; one that beats nothing changes nothing.
// An entered score is an event (peScoreEntered).
void EnterScore(TGameState& Game, uint32_t S);

// The table in force made the one of GameSpeed's kind: the assisted speeds' own table
// or the full speed's, the other kept aside (OtherHighScores). Whether they changed
// places.
bool SyncHighScoreTable(TGameState& Game);

// The name as text. A length byte above 16 (a damaged file) reads as 16.
int NameLength(const THighScore& Entry);
std::string NameOf(const THighScore& Entry);
// Sets the length and the characters (at most 16); the bytes after them stay.
void SetName(THighScore& Entry, const std::string& Name);
// Adds one character if the name is shorter than 16; false when it is full.
bool AppendNameChar(THighScore& Entry, uint8_t C);
// Drops the last character if there is one (its byte stays behind the new length);
// false when the name was empty.
bool DropNameChar(THighScore& Entry);
