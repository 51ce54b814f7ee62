// Pause.h -- holding the play still: the keys that pause and resume it, the pause
// menu's entries and keys, and the clock that stands still meanwhile.
//
// A pause is the player's input (a key, or the window or pad going away as the shell
// reports it), so a demo records it like any key and replays it exactly. While paused no
// tick runs: the craft, the flies, the smoke and the two-minute clock stand, and the
// end of the game moves on by the pause when it ends.
#pragma once
#include <cstdint>

#include "game/rules/GameState.h"

// The pause menu's entries, by PauseIndex.
enum : int32_t {
    piResume = 0,
    piControls = 1,
    piEndGame = 2,
    PauseItemCount = 3,
};

// Whether Key pauses the play, and resumes it when paused: the pause action's keys in the
// bindings (P and Pause unless rebound; the pad's Start arrives as Pause).
bool IsPauseKey(const TGameState& Game, uint16_t Key);

// The play can pause: on the play screen, not while its end fades out.
bool CanPause(const TGameState& Game);
// Pauses (pePaused) with the menu on its first entry; nothing when it cannot pause or
// is paused already.
void PauseGame(TGameState& Game);
// Resumes (peResumed): EndTime moves on by the time paused, the controls screen closes.
void ResumeGame(TGameState& Game);
// The window lost the focus or the pad went away: the play pauses, as by the pause key,
// but never resumes. The shell sends it only in the game with later additions; the rule
// itself does not ask, so a replay does exactly what the recording did.
void SuspendGame(TGameState& Game);

// The pause menu's keys, while paused: Up and Down walk it, Enter chooses, the pause keys
// resume, Escape ends the game as it does in play. While the controls screen is open,
// Escape and Enter close it and the pause keys resume.
void PauseKeyDown(TGameState& Game, uint16_t Key);

// The game ends at the next tick (Escape, and the pause menu's "Lopeta peli").
void EndGameEarly(TGameState& Game);

// The tick counter as the play sees it: standing at the pause's start while paused.
uint32_t PlayClock(const TGameState& Game);
