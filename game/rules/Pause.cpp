// Pause.cpp -- pause, resume and the pause menu.
#include "game/rules/Pause.h"

#include "game/rules/ControlsScreen.h"
#include "platform/core/Clock.h"
#include "platform/core/Keys.h"

namespace {

void ChooseEntry(TGameState& Game) {
    Game.Events.push_back(PlayEvent(peMenuChosen, Game.PauseIndex));
    switch (Game.PauseIndex) {
    case piResume:
        ResumeGame(Game);
        break;
    case piControls:
        OpenControls(Game);
        break;
    case piEndGame:
        EndGameEarly(Game);
        break;
    }
}

void MoveEntry(TGameState& Game, int32_t Step) {
    Game.PauseIndex = (Game.PauseIndex + Step + PauseItemCount) % PauseItemCount;
    Game.Events.push_back(PlayEvent(peMenuMoved, Game.PauseIndex));
}

} // namespace

bool IsPauseKey(const TGameState& Game, uint16_t Key) {
    // The pad's Start is delivered as the Pause key, whatever the keys are bound to.
    return Key == VK_PAUSE || KeyDoes(Game.Bindings, gaPause, Key);
}

bool CanPause(const TGameState& Game) {
    return Game.GameScreen == gsPlay && !Game.FadeOut;
}

void PauseGame(TGameState& Game) {
    if (Game.Paused || !CanPause(Game)) return;
    Game.Paused = true;
    Game.PausedAt = GetTickCount();
    Game.PauseIndex = piResume;
    Game.ControlsOpen = false;
    Game.Events.push_back(PlayEvent(pePaused));
}

void ResumeGame(TGameState& Game) {
    if (!Game.Paused) return;
    Game.Paused = false;
    Game.ControlsOpen = false;
    // Wrap-safe: the difference of two counter values is taken modulo 2^32.
    Game.EndTime += GetTickCount() - Game.PausedAt;
    Game.Events.push_back(PlayEvent(peResumed));
}

void SuspendGame(TGameState& Game) {
    PauseGame(Game);
}

void EndGameEarly(TGameState& Game) {
    if (Game.Paused) {
        // The end comes now: the pause is over, and none of it is added to the clock.
        Game.Paused = false;
        Game.ControlsOpen = false;
        Game.Events.push_back(PlayEvent(peResumed));
    }
    // Not once the time has run out: the fade to the table is under way.
    if (!Game.GameEnded) Game.EndedEarly = true;
    Game.EndTime = GetTickCount(); // the next tick ends the game
}

void PauseKeyDown(TGameState& Game, uint16_t Key) {
    if (IsPauseKey(Game, Key)) {
        ResumeGame(Game);
    } else if (Game.ControlsOpen) {
        if (Key == VK_ESCAPE || Key == VK_RETURN) Game.ControlsOpen = false;
    } else if (Key == VK_ESCAPE) {
        EndGameEarly(Game);
    } else if (Key == VK_UP) {
        MoveEntry(Game, -1);
    } else if (Key == VK_DOWN) {
        MoveEntry(Game, 1);
    } else if (Key == VK_RETURN) {
        ChooseEntry(Game);
    }
}

uint32_t PlayClock(const TGameState& Game) {
    return Game.Paused ? Game.PausedAt : GetTickCount();
}
