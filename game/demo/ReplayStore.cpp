// ReplayStore.cpp -- the replays folder: names, links, pruning.
#include "game/demo/ReplayStore.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/core/Files.h"

namespace fs = std::filesystem;

// Saves finished games as files and ties them to rows of the high-score table through a small text
// index, in which line n belongs to row n. Keep drives the rest: it reads the old links, saves the
// new replay, shifts the links, writes the index and then prunes. The store holds no list in
// memory; the folder and the index are read again on each call, so what is on disk decides, and
// the index has to be written before pruning reads it.
const char* const ReplayFolderName = "replays";
const char* const ReplayIndexFileName = "score-replays.txt";

namespace {

// Ten lines of a score and a file name: far below this.
constexpr uint64_t MaxIndexBytes = 4096;

// A name this store may have given: no folder part, no hidden file, ".kdm" at the end.
bool ReplayName(const std::string& Name) {
    // The lower limit leaves at least one character before ".kdm" and keeps Size() - 4 from
    // wrapping below zero. With no slash or space allowed, a name read from the index stays inside
    // the folder and reads back as one word.
    if (Name.size() < 5 || Name.size() > 100 || Name[0] == '.') return false;
    if (Name.compare(Name.size() - 4, 4, ".kdm") != 0) return false;
    return std::all_of(Name.begin(), Name.end(), [](char C) {
        return (C >= '0' && C <= '9') || (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') ||
               C == '-' || C == '_' || C == '.';
    });
}

struct TKeptReplay {
    std::string Name;
    uint64_t Size = 0;
    fs::file_time_type Time;
};

// The replays in Folder, newest first: regular files with a replay's name only.
std::vector<TKeptReplay> ListReplays(const std::string& Folder) {
    std::vector<TKeptReplay> out;
    std::error_code ec;
    // A missing folder sets ec at once and gives an empty list; an error midway ends the walk with
    // what was found so far.
    for (fs::directory_iterator it(Folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code statError;
        // is_regular_file follows a symbolic link to its target, so links need the test of their
        // own.
        if (!ReplayName(name) || !it->is_regular_file(statError) || it->is_symlink(statError))
            continue;
        TKeptReplay r;
        r.Name = name;
        r.Size = it->file_size(statError);
        r.Time = it->last_write_time(statError);
        if (!statError) out.push_back(std::move(r));
    }
    // Equal file times fall back to the name, which starts with the date, so the order does not
    // depend on how the folder is listed.
    std::sort(out.begin(), out.end(), [](const TKeptReplay& A, const TKeptReplay& B) {
        return A.Time != B.Time ? A.Time > B.Time : A.Name > B.Name;
    });
    return out;
}

} // namespace

std::string ReplayFileName(const std::tm& When, uint32_t Score) {
    char text[64];
    // tm_year counts from 1900 and tm_mon from 0: 126 and 11 give "2026-12". The zero padding
    // makes names sort by date.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d_%02d-%02d-%02d_%u.kdm", When.tm_year + 1900,
                  When.tm_mon + 1, When.tm_mday, When.tm_hour, When.tm_min, When.tm_sec, Score);
    return text;
}

TReplayStore::TReplayStore(std::string SaveDir, uint64_t Cap)
    : FSaveDir(std::move(SaveDir)), FCap(Cap) {}

std::string TReplayStore::Folder() const {
    return FSaveDir + ReplayFolderName + "/";
}

std::string TReplayStore::IndexPath() const {
    return FSaveDir + ReplayIndexFileName;
}

TReplayLinks TReplayStore::Links(const THighScore (&Table)[HighScoreCount]) const {
    TReplayLinks links;
    if (!FileExists(IndexPath())) return links;
    std::vector<uint8_t> bytes;
    try {
        // An index that cannot be read costs only the links: the message goes to stderr and every
        // row comes back empty.
        bytes = ReadFileBytes(IndexPath(), MaxIndexBytes);
    } catch (const EFileError& e) {
        std::fprintf(stderr, "kelvaro: %s; the table's replays are not linked\n", e.what());
        return links;
    }
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    std::string line;
    for (int row = 0; row < HighScoreCount && std::getline(in, line); ++row) {
        std::istringstream fields(line);
        unsigned long score = 0;
        std::string name;
        // A "-" line fails to parse as a number and leaves its row empty, while the loop still
        // moves on to the next row. A line "1234 a.kdm" is likewise passed over once its row holds
        // 900.
        if (!(fields >> score >> name) || score != Table[row].Score || !ReplayName(name) ||
            !FileExists(Folder() + name))
            continue;
        links[size_t(row)] = name;
    }
    return links;
}

void TReplayStore::WriteLinks(const TReplayLinks& Links,
                              const THighScore (&Table)[HighScoreCount]) const {
    std::string text;
    for (int row = 0; row < HighScoreCount; ++row) {
        const std::string& name = Links[size_t(row)];
        // Rows without a replay still get a line, or the links below them would be read back one
        // row too high.
        text += name.empty() ? "-" : std::to_string(Table[row].Score) + " " + name;
        text += "\n";
    }
    SaveFileAtomic(IndexPath(), std::vector<uint8_t>(text.begin(), text.end()));
}

std::string TReplayStore::ReplayOfRow(const THighScore (&Table)[HighScoreCount], int Row) const {
    if (Row < 0 || Row >= HighScoreCount) return "";
    const std::string name = Links(Table)[size_t(Row)];
    return name.empty() ? "" : Folder() + name;
}

std::string TReplayStore::LatestReplay() const {
    const std::vector<TKeptReplay> kept = ListReplays(Folder());
    return kept.empty() ? "" : Folder() + kept.front().Name;
}

std::string TReplayStore::Keep(const TDemo& Recording, int32_t EnteredRow, const std::tm& When) {
    // The links as the table stood when the game began, before the score moved it.
    TReplayLinks links = Links(Recording.Start.HighScores);

    // Two games ending in one second (a fast test's) get "-2", "-3", ... before ".kdm".
    const std::string base = ReplayFileName(When, Recording.FinalScore);
    std::string name = base;
    // If "..._1234.kdm" is taken, "..._1234-2.kdm" is tried next, then "-3", always built from
    // base so that suffixes do not pile up.
    for (int n = 2; EntryExists(Folder() + name); ++n)
        name = base.substr(0, base.size() - 4) + "-" + std::to_string(n) + ".kdm";
    const std::string path = Folder() + name;
    std::string failure;
    std::error_code ec;
    fs::create_directories(Folder(), ec);
    try {
        // Thrown inside the try so that a folder that cannot be made takes the same path as a
        // failed save.
        if (ec) throw EFileError(Folder() + ": " + ec.message());
        SaveFileAtomic(path, DemoToBytes(Recording));
    } catch (const EFileError& e) {
        failure = e.what();
        // The emptied name leaves the entered row without a link, yet the rows below it still move
        // down with the table.
        name.clear();
    }

    if (EnteredRow >= 0 && EnteredRow < HighScoreCount) {
        // Runs from the bottom up so each link is copied before it is overwritten. With EnteredRow
        // 2, row 3 takes the old link of row 2, and the last row's old link drops out.
        for (int row = HighScoreCount - 1; row > EnteredRow; --row)
            links[size_t(row)] = links[size_t(row - 1)];
        links[size_t(EnteredRow)] = name;
        try {
            WriteLinks(links, Recording.FinalHighScores);
        } catch (const EFileError& e) {
            // The first failure is the one reported; a failed save is not hidden by a failed
            // index.
            if (failure.empty()) failure = e.what();
        }
    }
    // Prune reads the links back from the index, so it runs after WriteLinks and with the table
    // whose scores were just written there.
    Prune(Recording.FinalHighScores);
    if (!failure.empty()) throw EFileError(failure);
    return path;
}

void TReplayStore::Prune(const THighScore (&Table)[HighScoreCount]) {
    const TReplayLinks links = Links(Table);
    // Empty links match nothing here, since every name ListReplays returns is at least five
    // characters long.
    auto linked = [&](const std::string& Name) {
        return std::find(links.begin(), links.end(), Name) != links.end();
    };
    std::vector<TKeptReplay> kept = ListReplays(Folder());
    auto remove = [&](size_t I) {
        std::error_code ec;
        fs::remove(Folder() + kept[I].Name, ec);
        if (ec)
            std::fprintf(stderr, "kelvaro: %s%s: could not be removed: %s\n", Folder().c_str(),
                         kept[I].Name.c_str(), ec.message().c_str());
        // Dropped from the list even when the file could not be deleted; the loop below does not
        // advance after a removal and would otherwise try the same file for ever.
        kept.erase(kept.begin() + std::ptrdiff_t(I));
    };
    // Newest first: the last games are kept whatever they scored, older ones while an
    // entry needs them.
    for (size_t i = 0, seen = 0; i < kept.size(); ++seen) {
        // seen counts every replay looked at, while i stays put after a removal because the next
        // older one slides into its place.
        if (seen >= size_t(KeptRecentReplays) && !linked(kept[i].Name))
            remove(i);
        else
            ++i;
    }
    uint64_t total = 0;
    for (const TKeptReplay& r : kept)
        total += r.Size;
    // Oldest first: the unlinked, then (only when they alone are too much) the linked.
    for (const bool takeLinked : {false, true}) {
        // Walks from the oldest end, so an erase shifts only entries already passed, and stops
        // once total is no longer above FCap. With a cap of 100 and sizes 40, 50 and 30, newest
        // first and unlinked, the 30 goes and 90 remains. The cap outranks the recent-games rule:
        // even the newest unlinked replay can go here.
        for (size_t i = kept.size(); i-- > 0 && total > FCap;) {
            if (linked(kept[i].Name) != takeLinked) continue;
            total -= kept[i].Size;
            remove(i);
        }
    }
}
