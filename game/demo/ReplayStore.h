// ReplayStore.h -- the folder of kept games ("replays/" beside "score.dat"): each game
// saved as a replay named by its date, time and score; the replay behind each
// high-score entry linked from "score-replays.txt" beside "score.dat" (which keeps its
// own bytes); the last 20 games and every linked one kept, the folder held under 50 MB
// by removing the oldest replays no entry needs first.
#pragma once
#include <array>
#include <cstdint>
#include <ctime>
#include <string>

#include "game/demo/DemoFile.h"

constexpr int KeptRecentReplays = 20;
constexpr uint64_t ReplayFolderCap = uint64_t(50) << 20;
extern const char* const ReplayFolderName;    // "replays"
extern const char* const ReplayIndexFileName; // "score-replays.txt"

// "2026-12-18_13-05-09_1234.kdm": local date and time the game ended, then its score.
std::string ReplayFileName(const std::tm& When, uint32_t Score);

// Per row of the table, the file name of its game's replay; "" where it has none.
using TReplayLinks = std::array<std::string, HighScoreCount>;

class TReplayStore {
public:
    // SaveDir: the folder of "score.dat", ending in '/'. Cap: the folder's size limit.
    explicit TReplayStore(std::string SaveDir, uint64_t Cap = ReplayFolderCap);

    std::string Folder() const; // SaveDir + "replays/"
    std::string IndexPath() const;

    // Keeps a finished game: the replay saved atomically as a new file, its link at
    // EnteredRow (the row its score took; -1: none) with the rows below moved down as
    // the table moved them, then the folder pruned for the table the game left.
    // Returns the replay's path; EFileError naming the file when it could not be saved
    // (the links and the pruning are still done).
    std::string Keep(const TDemo& Recording, int32_t EnteredRow, const std::tm& When);

    // The links that hold for Table: an entry's link counts only while the row still has
    // the score it was made with and the file is there.
    TReplayLinks Links(const THighScore (&Table)[HighScoreCount]) const;
    // Full path of Row's replay; "" when it has none.
    std::string ReplayOfRow(const THighScore (&Table)[HighScoreCount], int Row) const;
    // The newest replay's full path; "" when there is none.
    std::string LatestReplay() const;

    // Removes what is kept no longer: every replay but the 20 newest and those Table
    // links; then, while the folder is above its cap, the oldest unlinked ones, and the
    // oldest linked ones only when nothing else is left. Other files are left alone.
    void Prune(const THighScore (&Table)[HighScoreCount]);

private:
    void WriteLinks(const TReplayLinks& Links, const THighScore (&Table)[HighScoreCount]) const;

    std::string FSaveDir;
    uint64_t FCap;
};
