// ScreenCues.cpp -- the sounds of the screens: the intro typing, the menu, name entry,
// and the end of a game's time.
#include <cstring>

#include "game/draw/ScreenTexts.h"
#include "game/sound/GameSounds.h"

namespace {

constexpr int WarningSeconds = 10; // the last seconds of a game tick

// Characters the intro shows now (spaces type silently).
int TypedChars(const TGameState& Game) {
    int count = 0;
    for (size_t i = 0; i < Game.IntroLines.size(); ++i) {
        if (float(i) + 2 > Game.IntroScroll) break; // lines below have not started
        for (char c : TypedIntroLine(Game.IntroLines[i], int(i), Game.IntroScroll))
            count += c != ' ';
    }
    return count;
}

// Whole seconds left in a game, rounded up; 0 once the time is out.
int SecondsLeft(const TGameState& Game, uint32_t Now) {
    const int32_t remaining = int32_t(Game.EndTime - Now); // wrap-safe
    return remaining > 0 ? (remaining + 999) / 1000 : 0;
}

bool SameName(const THighScore& A, const THighScore& B) {
    return A.Name[0] == B.Name[0] && std::memcmp(A.Name + 1, B.Name + 1, A.Name[0]) == 0;
}

} // namespace

void TGameSounds::ScreenCues(const TGameState& Game, uint32_t Now) {
    if (!FSeen.Valid) return;
    IntroTyping(Game);
    MenuCues(Game);
    NameEntryCues(Game);
    EndOfGameCues(Game, Now);
}

void TGameSounds::IntroTyping(const TGameState& Game) {
    if (Game.GameScreen != gsIntro || FSeen.Screen != gsIntro) return;
    const int typed = TypedChars(Game);
    if (typed > FSeen.TypedChars) {
        // A little variety from the count itself (never the game's random generator).
        const float pitch = 0.94f + 0.04f * float(typed * 7 % 4);
        Play2D(snTypeTick, 0.35f, pitch);
    }
}

void TGameSounds::MenuCues(const TGameState& Game) {
    if (Game.GameScreen != gsMenu || FSeen.Screen != gsMenu) return;
    if (Game.MenuIndex != FSeen.MenuIndex) Play2D(snMenuMove, 0.5f);
    const bool chosen = Game.InvMouse != FSeen.InvMouse || Game.Resolution != FSeen.Resolution ||
                        (Game.FadeOut && !FSeen.FadeOut);
    if (chosen) Play2D(snMenuChoose, 0.6f);
    // A changed volume is heard at once, at the new level.
    if (Game.Volume != FSeen.Volume) Play2D(snMenuMove, 0.8f);
}

void TGameSounds::NameEntryCues(const TGameState& Game) {
    if (Game.GameScreen != gsStats || FSeen.Screen != gsStats) return;
    if (Game.EditIndex >= 0 && Game.EditIndex == FSeen.EditIndex &&
        !SameName(Game.HighScores[Game.EditIndex], FSeen.EditedName))
        Play2D(snKeyClick, 0.6f);
    if (Game.EditIndex < 0 && FSeen.EditIndex >= 0) Play2D(snMenuChoose, 0.6f); // named
}

void TGameSounds::EndOfGameCues(const TGameState& Game, uint32_t Now) {
    if (Game.GameScreen == gsPlay && FSeen.Screen == gsPlay) {
        const int left = SecondsLeft(Game, Now);
        if (!Game.FadeOut && left > 0 && left <= WarningSeconds && left != FSeen.SecondsLeft)
            Play2D(snWarningTick, 0.7f, left <= 3 ? 1.25f : 1.0f);
        if (Game.FadeOut && !FSeen.FadeOut) Play2D(snTimeUp, 0.9f);
    }
    // The table, with a new row being named: the score made it.
    if (Game.GameScreen == gsStats && FSeen.Screen == gsPlay && Game.EditIndex >= 0)
        Play2D(snFanfare, 0.9f);
}

void TGameSounds::Remember(const TGameState& Game, uint32_t Now) {
    FSeen.Valid = true;
    FSeen.Screen = Game.GameScreen;
    FSeen.FadeOut = Game.FadeOut;
    FSeen.MenuIndex = Game.MenuIndex;
    FSeen.InvMouse = Game.InvMouse;
    FSeen.Resolution = Game.Resolution;
    FSeen.Volume = Game.Volume;
    FSeen.EditIndex = Game.EditIndex;
    if (Game.EditIndex >= 0 && Game.EditIndex < HighScoreCount)
        FSeen.EditedName = Game.HighScores[Game.EditIndex];
    FSeen.TypedChars = Game.GameScreen == gsIntro ? TypedChars(Game) : 0;
    FSeen.SecondsLeft = SecondsLeft(Game, Now);
    FSeen.Score = Game.Score;
    FSeen.Velocity = Game.Player.Velocity;
    FSeen.Flies = RecordFlies(Game);
}
