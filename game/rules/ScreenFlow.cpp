// ScreenFlow.cpp -- fades, screen transitions and NewGame.
#include "game/rules/ScreenFlow.h"

#include "game/rules/HighScores.h"
#include "game/rules/Settings.h"
#include "game/rules/SettingsTable.h"
#include "game/rules/Simulation.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"

namespace {

// Drives the overlay's opacity frame by frame and changes the screen when a fade-out reaches full
// black. FadeStep then calls ApplyTransition, which asks FadeLeadsTo for the destination and
// closes the form, starts a game or just switches screens. GameScreen and MenuIndex must still
// hold the old choice at that moment.
constexpr float PlayerStartEnergy = 100.0f;
const TVector3 PlayerStartPosition = {10, 26, -6};

// The craft starts looking along -x: its own x axis is world +z, its up is world +y and
// its forward axis world -x.
TMatrix4 PlayerStartOrientation() {
    TMatrix4 m;
    // Each row is one axis, and the third is the cross product of the first two, so this is a pure
    // rotation without mirroring; an edited row must keep that.
    const float rows[16] = {0, 0, 1, 0, 0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 0, 1};
    for (int i = 0; i < 16; ++i)
        m[i] = rows[i];
    return m;
}

} // namespace

void EnterIntro(TGameState& Game) {
    // Built before GameScreen is overwritten, so the event's From is the screen being left.
    Game.Events.push_back(ScreenEvent(Game.GameScreen, gsIntro));
    Game.GameScreen = gsIntro;
    Game.FadeIn = true;
    Game.FadeAlpha = 1.0f;
}

bool FadeStep(TGameState& Game, TGameHost& Host) {
    // A fade-in takes precedence: while both flags are set, the fade-out waits until the fade-in
    // has finished.
    if (Game.FadeIn) {
        Game.FadeAlpha = float(double(Game.FadeAlpha) - FadeStepPerFrame);
        if (!(Game.FadeAlpha > 0)) {
            Game.FadeAlpha = 0;
            Game.FadeIn = false;
        }
    } else if (Game.FadeOut) {
        Game.FadeAlpha = float(double(Game.FadeAlpha) + FadeStepPerFrame);
        if (Game.FadeAlpha >= 1) {
            Game.FadeAlpha = 1;
            Game.FadeOut = false;
            // Set before the transition, so the new screen starts under a fully black overlay and
            // clears from there.
            Game.FadeIn = true;
            ApplyTransition(Game, Host);
            return true;
        }
    }
    return false;
}

TFadeEnd FadeLeadsTo(const TGameState& Game) {
    TFadeEnd end;
    end.Screen = Game.GameScreen;
    switch (Game.GameScreen) {
    case gsIntro:
        end.Screen = gsMenu;
        break;
    case gsPlay:
        end.Screen = gsStats;
        break;
    case gsStats:
        end.Screen = gsMenu;
        break;
    case gsMenu:
        if (Game.MenuIndex == miStartGame) {
            end.Screen = gsPlay;
            end.NewGame = true;
        } else if (Game.MenuIndex == miHighScores) {
            end.Screen = gsStats;
        } else if (Game.MenuIndex == miQuit) {
            end.Quit = true;
        }
        // The two settings entries change nothing.
        break;
    }
    return end;
}

void ApplyTransition(TGameState& Game, TGameHost& Host) {
    const TFadeEnd end = FadeLeadsTo(Game);
    const TGameScreen from = Game.GameScreen;
    // The ending's texts belong to the table shown after the game, not to a later visit.
    if (from == gsStats) Game.GameEnded = false;
    if (end.Quit)
        Host.CloseMainForm();
    else if (end.NewGame)
        NewGame(Game, Host);
    else
        Game.GameScreen = end.Screen;
    // NewGame sets GameScreen itself and appends no event, so this one comparison covers both
    // branches; quitting or a settings entry leaves the screen equal and adds nothing.
    if (Game.GameScreen != from) Game.Events.push_back(ScreenEvent(from, Game.GameScreen));
}

void NewGame(TGameState& Game, TGameHost& Host) {
    if (Game.Resolution != Game.AppliedResolution) {
        Game.AppliedResolution = Game.Resolution;
        const TDisplayMode mode = DisplayModeOf(Game.Resolution);
        Host.ChangeDisplayMode(mode.Width, mode.Height);
    }
    // Seeded before the flies are spawned, so random numbers drawn for them come from the new
    // seed.
    Randomize();
    Game.GameScreen = gsPlay;

    TPlayer& p = Game.Player;
    p.Orientation = PlayerStartOrientation();
    p.Energy = PlayerStartEnergy;
    p.Position = PlayerStartPosition;
    p.Firing = false;
    p.Velocity = TVector3();
    p.YawRate = 0;
    p.PitchRate = 0;
    p.RollRate = 0;

    Game.MouseFire = false;
    Game.FireLatched = false;
    Game.FirePressed = false;
    Game.FireKeyHeld = false;
    Game.PlaySpeed = GameSpeedFactor(Game.GameSpeed);
    SyncHighScoreTable(Game); // its score goes to the table of its speed
    Game.SimulationCredit = 0;
    Game.FlyCount = 0;
    for (int i = 0; i < StartFlyCount; ++i)
        SpawnFly(Game);
    // Taken after the mode change and the spawning, so neither uses up play time. A counter at
    // 4294960000 gives 112704 modulo 2^32.
    Game.EndTime = GetTickCount() + GameDurationMs; // wraps like the counter itself
    Game.Score = 0;
    // Cleared directly: ResumeGame would move EndTime on and append peResumed.
    Game.Paused = false;
    Game.ControlsOpen = false;
    Game.GameEnded = false;
    Game.EndedEarly = false;
    Game.ScoreEntered = false;
}
