// ScreenFlowTest.cpp -- fades of 20 frames, the screen changes when a fade-out
// completes, and NewGame.
#include <gtest/gtest.h>

#include "game/rules/Controls.h"
#include "game/rules/ScreenFlow.h"
#include "game/rules/Simulation.h"
#include "support/GameTestSupport.h"

namespace {

// Key sends a press through FormKeyDown, so what it does depends on GameScreen, and a fade then
// moves one frame for each FadeStep call.
class ScreenFlow : public GameTest {
protected:
    void Key(uint16_t K, TShiftState Shift = 0) { FormKeyDown(Game, K, Shift); }
    // Steps frames until a running fade-in is over.
    void FinishFadeIn() {
        // A whole fade-in takes 20 steps, so the limit of 100 is reached only if FadeIn never
        // clears; the test's own checks then fail instead of the loop hanging.
        for (int frames = 0; Game.FadeIn && frames < 100; ++frames)
            FadeStep(Game, Host);
    }
};

TEST_F(ScreenFlow, IntroFadesInOverTwentyFrames) {
    EnterIntro(Game);
    EXPECT_EQ(Game.GameScreen, gsIntro);
    EXPECT_EQ(Game.FadeAlpha, 1.0f);
    // Opacity runs from 1 down to 0 in 20 steps of 0.05. After 19 of them some is left and FadeIn
    // must still be set; the step after the loop clears the flag and leaves exactly 0, with no
    // rounding remainder.
    for (int frame = 1; frame < 20; ++frame) {
        FadeStep(Game, Host);
        EXPECT_TRUE(Game.FadeIn) << "frame " << frame;
        EXPECT_GT(Game.FadeAlpha, 0.0f);
    }
    FadeStep(Game, Host);
    EXPECT_FALSE(Game.FadeIn);
    EXPECT_EQ(Game.FadeAlpha, 0.0f);
}

TEST_F(ScreenFlow, FadeOutTakesTwentyFramesThenTheNextScreenFadesIn) {
    EnterIntro(Game);
    FinishFadeIn();
    Key(VK_SPACE);
    // FadeStep returns true on the step that completes a fade-out. Steps 1 to 19 return false and
    // keep the intro; step 20 changes the screen and in the same call starts the next fade-in at
    // full opacity.
    for (int frame = 1; frame < 20; ++frame) {
        EXPECT_FALSE(FadeStep(Game, Host));
        EXPECT_EQ(Game.GameScreen, gsIntro);
    }
    EXPECT_TRUE(FadeStep(Game, Host));
    EXPECT_EQ(Game.GameScreen, gsMenu);
    EXPECT_TRUE(Game.FadeIn);
    EXPECT_FALSE(Game.FadeOut);
    EXPECT_EQ(Game.FadeAlpha, 1.0f);
}

TEST_F(ScreenFlow, EscapeDuringTheIntroFadeInFadesOutFromWhereItWas) {
    EnterIntro(Game);
    FadeStep(Game, Host);
    FadeStep(Game, Host); // opacity 0.9
    // Escape turns the fade round at its current opacity: 0.9 goes to 0.95 on the first step and
    // reaches 1 on the second, so the menu comes after 2 frames and not 20.
    Key(VK_ESCAPE);
    EXPECT_FALSE(Game.FadeIn);
    EXPECT_TRUE(Game.FadeOut);
    EXPECT_FALSE(FadeStep(Game, Host));
    EXPECT_TRUE(FadeStep(Game, Host));
    EXPECT_EQ(Game.GameScreen, gsMenu);
}

TEST_F(ScreenFlow, MenuEnterDuringAFadeInFinishesItFromZeroThenFadesOut) {
    Game.GameScreen = gsMenu;
    Game.FadeIn = true;
    // Enter on the menu does not turn the fade round as Escape on the intro does. It drops the
    // opacity from 0.5 to 0 with FadeIn still set; the next step ends the fade-in and sets
    // FadeOut, which then takes its own 20 frames.
    Game.FadeAlpha = 0.5f;
    Key(VK_RETURN); // entry 0
    EXPECT_TRUE(Game.FadeIn);
    EXPECT_EQ(Game.FadeAlpha, 0.0f);
    FadeStep(Game, Host);
    EXPECT_FALSE(Game.FadeIn);
    EXPECT_TRUE(Game.FadeOut);
    int frames = 0;
    while (Game.GameScreen == gsMenu && frames < 100) {
        FadeStep(Game, Host);
        ++frames;
    }
    EXPECT_EQ(frames, 20);
    EXPECT_EQ(Game.GameScreen, gsPlay);
}

struct TTransitionCase {
    TGameScreen Screen;
    int32_t MenuIndex;
    TGameScreen Next;
    int Closes;
};

class Transition : public ScreenFlow, public ::testing::WithParamInterface<TTransitionCase> {};

TEST_P(Transition, WhenTheFadeOutCompletes) {
    const TTransitionCase& c = GetParam();
    Game.GameScreen = c.Screen;
    Game.MenuIndex = c.MenuIndex;
    Game.FadeOut = true;
    // One step of 0.05 takes 0.96 past 1, so a single FadeStep call completes the fade-out.
    Game.FadeAlpha = 0.96f;
    EXPECT_TRUE(FadeStep(Game, Host));
    EXPECT_EQ(Game.GameScreen, c.Next);
    EXPECT_EQ(Host.Closes, c.Closes);
    EXPECT_TRUE(Game.FadeIn);
}

INSTANTIATE_TEST_SUITE_P(Table, Transition,
                         ::testing::Values(TTransitionCase{gsIntro, 0, gsMenu, 0},
                                           TTransitionCase{gsPlay, 0, gsStats, 0},
                                           TTransitionCase{gsStats, 0, gsMenu, 0},
                                           TTransitionCase{gsMenu, 0, gsPlay, 0},
                                           TTransitionCase{gsMenu, 1, gsMenu, 0},
                                           TTransitionCase{gsMenu, 2, gsMenu, 0},
                                           TTransitionCase{gsMenu, 3, gsStats, 0},
                                           TTransitionCase{gsMenu, 4, gsMenu, 1}));

// The selection at the moment the fade completes decides, not the one Enter was for.
TEST_F(ScreenFlow, MenuSelectionChangedDuringTheFadeOut) {
    const struct {
        int Downs;
        TGameScreen Next;
    } cases[] = {{3, gsStats}, {1, gsMenu}, {2, gsMenu}, {0, gsPlay}};
    for (const auto& c : cases) {
        Game.GameScreen = gsMenu;
        Game.MenuIndex = miStartGame;
        // The previous case ends with a fade-in running. Were it left on, Enter would first spend
        // a frame finishing it, and the 10 + 10 steps below would stop one short of the screen
        // change.
        Game.FadeIn = false;
        Key(VK_RETURN);
        for (int i = 0; i < 10; ++i)
            FadeStep(Game, Host);
        // Pressed at frame 10 of 20: three presses move the selection from entry 0 to entry 3, so
        // the fade ends on gsStats although Enter was pressed on entry 0.
        for (int i = 0; i < c.Downs; ++i)
            Key(VK_DOWN);
        for (int i = 0; i < 10; ++i)
            FadeStep(Game, Host);
        EXPECT_EQ(Game.GameScreen, c.Next) << c.Downs << " times down";
    }
}

TEST_F(ScreenFlow, DisplayModeSwitchesOnlyWhenTheResolutionChanged) {
    Game.Resolution = Game.AppliedResolution = 2;
    NewGame(Game, Host);
    EXPECT_TRUE(Host.DisplayModes.empty());

    // NewGame compares Resolution with AppliedResolution, asks the host for 640x480 and records 0
    // as applied, so the repeated call below adds no second mode.
    Game.Resolution = 0;
    NewGame(Game, Host);
    ASSERT_EQ(Host.DisplayModes.size(), 1u);
    EXPECT_EQ(Host.DisplayModes[0], std::make_pair(640, 480));
    EXPECT_EQ(Game.AppliedResolution, 0);

    NewGame(Game, Host);
    EXPECT_EQ(Host.DisplayModes.size(), 1u);

    Game.Resolution = 2;
    NewGame(Game, Host);
    ASSERT_EQ(Host.DisplayModes.size(), 2u);
    EXPECT_EQ(Host.DisplayModes[1], std::make_pair(1024, 768));
}

TEST_F(ScreenFlow, NewGameStartState) {
    NewGame(Game, Host);
    const TPlayer& p = Game.Player;
    EXPECT_EQ(Game.GameScreen, gsPlay);
    EXPECT_EQ(Game.FlyCount, 21);
    EXPECT_EQ(p.Energy, 100.0f);
    EXPECT_EQ(p.Position.x, 10.0f);
    EXPECT_EQ(p.Position.y, 26.0f);
    EXPECT_EQ(p.Position.z, -6.0f);
    const TVector3 forward = MatrixAxis(p.Orientation, 2);
    EXPECT_EQ(forward.x, -1.0f);
    EXPECT_EQ(forward.y, 0.0f);
    EXPECT_EQ(forward.z, 0.0f);
    EXPECT_EQ(MatrixAxis(p.Orientation, 1).y, 1.0f);
    EXPECT_EQ(MatrixAxis(p.Orientation, 0).z, 1.0f);
    EXPECT_EQ(p.Orientation[15], 1.0f);
    EXPECT_EQ(Game.EndTime, Clock.Now + 120000u);
    EXPECT_EQ(Game.Score, 0u);
    for (int i = 0; i < Game.FlyCount; ++i) {
        EXPECT_GE(Game.Flies[i].Health, 80.0f);
        EXPECT_LE(Game.Flies[i].Health, 119.0f);
        EXPECT_FALSE(Game.Flies[i].Moving);
    }
}

TEST_F(ScreenFlow, SecondGameResetsAllButTheSmoke) {
    NewGame(Game, Host);
    TPlayer& p = Game.Player;
    p.Energy = 12;
    p.Position = {1, 2, 3};
    p.Velocity = {4, 5, 6};
    p.YawRate = p.PitchRate = p.RollRate = 0.5f;
    p.Firing = true;
    Game.MouseFire = true;
    Game.Score = 1234;
    Game.FlyCount = 3;
    AddSmoke(Game, 1, 1, 1, 0.6f);
    AddSmoke(Game, 2, 2, 2, 0.6f);
    // Moves the clock on, so that an EndTime kept from the first game would be 5000 too low and
    // fail the check.
    Clock.Now += 5000;

    NewGame(Game, Host);
    EXPECT_EQ(Game.FlyCount, 21);
    EXPECT_EQ(p.Energy, 100.0f);
    EXPECT_EQ(p.Position.x, 10.0f);
    EXPECT_EQ(p.Velocity.y, 0.0f);
    EXPECT_EQ(p.YawRate, 0.0f);
    EXPECT_EQ(p.RollRate, 0.0f);
    EXPECT_FALSE(p.Firing);
    EXPECT_FALSE(Game.MouseFire);
    EXPECT_EQ(Game.Score, 0u);
    EXPECT_EQ(Game.EndTime, Clock.Now + 120000u);
    EXPECT_EQ(Game.SmokeCount, 2);
}

TEST_F(ScreenFlow, ResetGivesTheValuesBeforeStartUp) {
    NewGame(Game, Host);
    // Both are moved off their reset values, which differ: MenuIndex goes back to 0 but EditIndex
    // to -1, as no name is being edited.
    Game.MenuIndex = 3;
    Game.EditIndex = 4;
    Game.Reset();
    EXPECT_EQ(Game.GameScreen, gsPlay);
    EXPECT_FALSE(Game.FadeIn);
    EXPECT_EQ(Game.FadeAlpha, 0.0f);
    EXPECT_EQ(Game.MenuIndex, 0);
    EXPECT_EQ(Game.EditIndex, -1);
    EXPECT_EQ(Game.FlyCount, 0);
    EXPECT_EQ(Game.Player.Energy, 0.0f);
    EXPECT_EQ(Game.IntroScroll, 0.0f);
}

} // namespace
