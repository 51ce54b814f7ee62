// HighScores.cpp -- the high-score table: default table, "score.dat" image, entering a
// score and editing a name.
#include "game/rules/HighScores.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "game/rules/SettingsTable.h"
#include "platform/core/Errors.h"
#include "platform/core/Files.h"
#include "platform/core/Translation.h"

// TRANSLATORS: High-score screen, the name a new entry carries until the player types
// over it; at most 16 letters.
const char* const DefaultEntryName = TrNoop("Pelaaja");

namespace {

// Layout of one record in the file.
constexpr int NameOffset = 0;
constexpr int SpareOffset = 17;
constexpr int ScoreOffset = 20;

constexpr uint32_t DefaultTopScore = 4000;
constexpr uint32_t DefaultScoreStep = 400;

TEntryNameSource& EntryNameSource() {
    static TEntryNameSource source;
    return source;
}

} // namespace

void SetEntryNameSource(TEntryNameSource Source) {
    EntryNameSource() = std::move(Source);
}

std::string NewEntryName() {
    const TEntryNameSource& source = EntryNameSource();
    return source ? source() : Tr1252(DefaultEntryName);
}

void DefaultHighScores(THighScore (&Table)[HighScoreCount]) {
    for (int i = 0; i < HighScoreCount; ++i) {
        Table[i] = THighScore();
        SetName(Table[i], "Bot");
        Table[i].Score = DefaultTopScore - DefaultScoreStep * uint32_t(i);
    }
}

std::vector<uint8_t> HighScoresToBytes(const THighScore (&Table)[HighScoreCount]) {
    std::vector<uint8_t> bytes(HighScoreFileSize);
    for (int i = 0; i < HighScoreCount; ++i) {
        uint8_t* record = bytes.data() + i * HighScoreRecordSize;
        std::memcpy(record + NameOffset, Table[i].Name, sizeof Table[i].Name);
        std::memcpy(record + SpareOffset, Table[i].Spare, sizeof Table[i].Spare);
        for (int b = 0; b < 4; ++b)
            record[ScoreOffset + b] = uint8_t(Table[i].Score >> (8 * b));
    }
    return bytes;
}

bool HighScoresFromBytes(const std::vector<uint8_t>& Bytes, THighScore (&Table)[HighScoreCount]) {
    if (Bytes.size() < size_t(HighScoreFileSize)) return false;
    for (int i = 0; i < HighScoreCount; ++i) {
        const uint8_t* record = Bytes.data() + i * HighScoreRecordSize;
        std::memcpy(Table[i].Name, record + NameOffset, sizeof Table[i].Name);
        std::memcpy(Table[i].Spare, record + SpareOffset, sizeof Table[i].Spare);
        uint32_t score = 0;
        for (int b = 0; b < 4; ++b)
            score |= uint32_t(record[ScoreOffset + b]) << (8 * b);
        Table[i].Score = score;
    }
    return true;
}

THighScoreLoad LoadHighScores(const std::string& Path, THighScore (&Table)[HighScoreCount],
                              THighScoreDamage* Damage) {
    if (!FileExists(Path)) {
        DefaultHighScores(Table);
        return THighScoreLoad::Missing;
    }
    std::vector<uint8_t> bytes;
    std::string problem;
    try {
        // Only the table's bytes: a longer file is read only that far, so even a
        // terabyte of nothing costs 240 bytes.
        bytes = ReadFileHead(Path, HighScoreFileSize, nullptr);
        problem = Path + " holds " + std::to_string(bytes.size()) +
                  (bytes.size() == 1 ? " byte" : " bytes") + ", not the " +
                  std::to_string(HighScoreFileSize) + " of a high-score table";
    } catch (const EFileError& e) {
        bytes.clear(); // unreadable: treated like a short file below
        problem = e.what();
    }
    if (HighScoresFromBytes(bytes, Table)) return THighScoreLoad::Loaded;
    // A damaged table is the player's only copy: move it aside (beside any kept
    // before) so that saving does not overwrite it, and play on with the default table.
    DefaultHighScores(Table);
    const std::string keptAs = MoveAside(Path);
    if (Damage) *Damage = {problem, keptAs};
    return keptAs.empty() ? THighScoreLoad::CouldNotMove : THighScoreLoad::KeptAside;
}

void SaveHighScores(const std::string& Path, const THighScore (&Table)[HighScoreCount]) {
    SaveFileAtomic(Path, HighScoresToBytes(Table));
}

void HighScoresAsSaved(const TGameState& Game, THighScore (&Table)[HighScoreCount]) {
    std::copy(std::begin(Game.HighScores), std::end(Game.HighScores), std::begin(Table));
    const int entry = Game.EditIndex;
    if (entry >= 0 && entry < HighScoreCount && NameLength(Table[entry]) == 0)
        SetName(Table[entry], Tr1252(DefaultEntryName));
}

bool SyncHighScoreTable(TGameState& Game) {
    if (IsAssistedSpeed(Game.GameSpeed) == Game.AssistedTable) return false;
    for (int i = 0; i < HighScoreCount; ++i)
        std::swap(Game.HighScores[i], Game.OtherHighScores[i]);
    std::swap(Game.HighScoresOnDisk, Game.OtherHighScoresOnDisk);
    std::swap(Game.SaveHighScoresAllowed, Game.SaveOtherHighScoresAllowed);
    Game.AssistedTable = !Game.AssistedTable;
    return true;
}

void EnterScore(TGameState& Game, uint32_t S) {
    // The loop runs to the top without stopping: the new score climbs past every entry
    // it beats while each of those moves down one row.
    // The name is asked for once, and only for a score that enters.
    int row = -1;
    std::string name;
    for (int i = HighScoreCount - 1; i >= 0; --i) {
        if (S > Game.HighScores[i].Score) {
            if (row < 0) name = NewEntryName();
            if (i < HighScoreCount - 1) Game.HighScores[i + 1] = Game.HighScores[i];
            SetName(Game.HighScores[i], name);
            Game.HighScores[i].Score = S;
            Game.EditIndex = i;
            row = i;
        }
    }
    if (row >= 0) Game.Events.push_back(PlayEvent(peScoreEntered, row));
}

int NameLength(const THighScore& Entry) {
    return std::min<int>(Entry.Name[0], MaxNameLength);
}

std::string NameOf(const THighScore& Entry) {
    return std::string(reinterpret_cast<const char*>(Entry.Name + 1), size_t(NameLength(Entry)));
}

void SetName(THighScore& Entry, const std::string& Name) {
    const size_t length = std::min(Name.size(), size_t(MaxNameLength));
    Entry.Name[0] = uint8_t(length);
    std::memcpy(Entry.Name + 1, Name.data(), length);
}

bool AppendNameChar(THighScore& Entry, uint8_t C) {
    const int length = NameLength(Entry);
    if (length >= MaxNameLength) return false;
    Entry.Name[1 + length] = C;
    Entry.Name[0] = uint8_t(length + 1);
    return true;
}

bool DropNameChar(THighScore& Entry) {
    const int length = NameLength(Entry);
    if (length == 0) return false;
    Entry.Name[0] = uint8_t(length - 1);
    return true;
}
