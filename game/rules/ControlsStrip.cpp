// ControlsStrip.cpp -- the first game's strip: what the player has done, and its fade.
#include "game/rules/ControlsStrip.h"

#include <cmath>

bool StripShown(const TGameState& Game) {
    return !Game.Classic && Game.GameScreen == gsPlay && Game.StripAlpha > 0 &&
           (!Game.ControlsLearnt || Game.StripTurned);
}

void StepControlsStrip(TGameState& Game, const TDXInputStates& States, float Lag) {
    if (Game.Classic) return;
    if (Game.ControlsLearnt) {
        // Learnt in this run: it fades; learnt before: it never showed (StripTurned is
        // false then, see StripShown).
        if (Game.StripTurned && Game.StripAlpha > 0)
            Game.StripAlpha = std::fmax(0.0f, Game.StripAlpha - Lag / StripFadeMs);
        return;
    }
    const TPlayer& p = Game.Player;
    if (std::fabs(p.YawRate) + std::fabs(p.PitchRate) >= StripTurnRate) Game.StripTurned = true;
    if (States.test(isUp)) Game.StripThrust = true;
    if (States.test(isButton1) || Game.MouseFire) Game.StripFired = true;
    if (Game.StripTurned && Game.StripThrust && Game.StripFired) Game.ControlsLearnt = true;
}
