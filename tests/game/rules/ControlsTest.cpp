// ControlsTest.cpp -- the key-down handler on every screen, name entry, the mouse
// rules and the key bindings.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/rules/Controls.h"
#include "game/rules/HighScores.h"
#include "game/rules/Simulation.h"
#include "support/GameTestSupport.h"

namespace {

// Feeds keys, mouse moves, wheel and buttons straight into the input rules and checks what they
// change in the shared Game state. Each test puts Game on a screen first, because the key handler
// picks its meaning from the screen, the menu entry and whether a name is being edited. Effects
// that come later, such as closing or ending a game, appear only after the test runs FadeStep or
// GameLoop itself. SetUp fills the score table so that an entered score lands in a known row.
class Controls : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        DefaultHighScores(Game.HighScores);
    }
    void Key(uint16_t K, TShiftState Shift = 0) { FormKeyDown(Game, K, Shift); }
    void OnMenu(int32_t Index) {
        Game.GameScreen = gsMenu;
        Game.MenuIndex = Index;
    }
    // The high-score screen after a game that entered row EditIndex.
    void NamingAfterScore(uint32_t Score) {
        Game.GameScreen = gsStats;
        EnterScore(Game, Score);
        // An ASSERT here leaves only this helper, not the test that called it. EditIndex is -1
        // while no name is being edited.
        ASSERT_GT(Game.EditIndex, -1);
    }
    // Needs a row under edit: once Enter or Escape has set EditIndex to -1, tests read the row by
    // its number instead.
    std::string EditedName() const { return NameOf(Game.HighScores[Game.EditIndex]); }
};

struct TMenuMoveCase {
    int32_t From;
    uint16_t Key;
    int32_t To;
};

class MenuMove : public Controls, public ::testing::WithParamInterface<TMenuMoveCase> {};

// The menu has entries 0 to 4: Up from 0 goes to 4 and Down from 4 goes to 0. The letter W is not
// a movement key and leaves the entry alone.
TEST_P(MenuMove, Wraps) {
    OnMenu(GetParam().From);
    Key(GetParam().Key);
    EXPECT_EQ(Game.MenuIndex, GetParam().To);
    EXPECT_FALSE(Game.FadeOut);
}

INSTANTIATE_TEST_SUITE_P(Table, MenuMove,
                         ::testing::Values(TMenuMoveCase{0, VK_UP, 4}, TMenuMoveCase{4, VK_DOWN, 0},
                                           TMenuMoveCase{1, VK_DOWN, 2}, TMenuMoveCase{3, VK_UP, 2},
                                           TMenuMoveCase{2, 'W', 2}));

TEST_F(Controls, EscapeOnTheMenuSelectsQuitThenFadesOut) {
    OnMenu(miResolution);
    Key(VK_ESCAPE);
    EXPECT_EQ(Game.MenuIndex, miQuit);
    EXPECT_FALSE(Game.FadeOut);
    // A fade-in still running must be cancelled by the second Escape, or both fades would be on at
    // once.
    Game.FadeIn = true;
    Key(VK_ESCAPE);
    EXPECT_TRUE(Game.FadeOut);
    EXPECT_FALSE(Game.FadeIn);
    // The window closes only at the end of the fade; the limit of 20 steps makes a fade that never
    // ends fail the test instead of hanging it.
    for (int i = 0; i < 20 && Host.Closes == 0; ++i)
        FadeStep(Game, Host);
    EXPECT_EQ(Host.Closes, 1);
}

struct TSettingKeyCase {
    int32_t Resolution;
    uint16_t Key;
    int32_t Expected;
};

class ResolutionStep : public Controls, public ::testing::WithParamInterface<TSettingKeyCase> {};

// Resolutions run from 0 to 3 and wrap both ways: Right or Enter takes 3 to 0, Left takes 0 to 3.
// Space does nothing here.
TEST_P(ResolutionStep, OnEntryTwo) {
    OnMenu(miResolution);
    Game.Resolution = GetParam().Resolution;
    Key(GetParam().Key);
    EXPECT_EQ(Game.Resolution, GetParam().Expected);
    EXPECT_FALSE(Game.FadeOut);
    EXPECT_EQ(Game.AppliedResolution, 2); // takes effect at the next game
}

INSTANTIATE_TEST_SUITE_P(
    Table, ResolutionStep,
    ::testing::Values(TSettingKeyCase{3, VK_RIGHT, 0}, TSettingKeyCase{0, VK_LEFT, 3},
                      TSettingKeyCase{3, VK_RETURN, 0}, TSettingKeyCase{1, VK_RETURN, 2},
                      TSettingKeyCase{2, VK_LEFT, 1}, TSettingKeyCase{1, VK_RIGHT, 2},
                      TSettingKeyCase{1, VK_SPACE, 1}));

TEST_F(Controls, InvertedMouseTogglesWithEnterLeftAndRight) {
    OnMenu(miInvertMouse);
    for (uint16_t k : {VK_RETURN, VK_LEFT, VK_RIGHT}) {
        // Compared with the value just before the key, so the three toggles can run in a row
        // whatever the setting was at the start.
        const bool before = Game.InvMouse;
        Key(k);
        EXPECT_NE(Game.InvMouse, before) << "key " << k;
    }
    EXPECT_FALSE(Game.FadeOut);
}

TEST_F(Controls, EnterOnStartHighScoresAndQuitStartsAFadeFromBlackZero) {
    for (int32_t entry : {miStartGame, miHighScores, miQuit}) {
        OnMenu(entry);
        Game.FadeOut = false;
        // A leftover value from an earlier fade, so that the 0 checked below can only come from
        // the key.
        Game.FadeAlpha = 0.7f;
        Key(VK_RETURN);
        EXPECT_TRUE(Game.FadeOut) << "entry " << entry;
        EXPECT_EQ(Game.FadeAlpha, 0.0f);
    }
}

// No name is being edited here; with one, Enter or Escape would end the entry and stay on the
// screen.
TEST_F(Controls, EnterOrSpaceLeavesTheIntroAndTheHighScores) {
    for (TGameScreen screen : {gsIntro, gsStats}) {
        for (uint16_t k : {VK_RETURN, VK_SPACE, VK_ESCAPE}) {
            Game.GameScreen = screen;
            // Both flags are set again for each key, since the key before has already started a
            // fade-out.
            Game.FadeIn = true;
            Game.FadeOut = false;
            Key(k);
            EXPECT_TRUE(Game.FadeOut);
            EXPECT_FALSE(Game.FadeIn);
        }
        Game.FadeOut = false;
        Key('A');
        EXPECT_FALSE(Game.FadeOut);
    }
}

TEST_F(Controls, EscapeInPlayEndsTheGameAtTheNextTickWithTheScoreEntered) {
    NewGame(Game, Host);
    Game.FadeIn = false;
    Game.Score = 3700;
    // Moves the clock on from the start of the game, so EndTime has to be the moment of the key
    // press.
    Clock.Now += 1000;
    Key(VK_RETURN); // no effect in play
    Key(VK_SPACE);
    EXPECT_FALSE(Game.FadeOut);
    // Escape only stamps EndTime. The next tick notices it, enters the score and starts the fade,
    // and the fade's end switches the screen.
    Key(VK_ESCAPE);
    EXPECT_EQ(Game.EndTime, Clock.Now);
    EXPECT_FALSE(Game.FadeOut);
    GameLoop(Game, NoInput, 16);
    EXPECT_TRUE(Game.FadeOut);
    EXPECT_EQ(Game.EditIndex, 1);
    EXPECT_EQ(Game.HighScores[1].Score, 3700u);
    for (int i = 0; i < 20; ++i)
        FadeStep(Game, Host);
    EXPECT_EQ(Game.GameScreen, gsStats);
    EXPECT_EQ(Game.EditIndex, 1); // the high-score screen lets the player name it
}

TEST_F(Controls, TypingANameOverPelaaja) {
    NamingAfterScore(3700);
    Key('M', ssShift);
    Key('A');
    Key('1', ssShift);
    EXPECT_EQ(EditedName(), "PelaajaMa!");
    // The name has 10 characters by now, so the last two Backspaces meet an empty name and must do
    // nothing.
    for (int i = 0; i < 12; ++i)
        Key(VK_BACK);
    EXPECT_EQ(EditedName(), "");
    Key('B', ssShift | ssCtrl); // only Shift counts
    EXPECT_EQ(EditedName(), "B");
    Key(VK_RETURN);
    EXPECT_EQ(Game.EditIndex, -1);
    EXPECT_EQ(NameOf(Game.HighScores[1]), "B");
    EXPECT_FALSE(Game.FadeOut);
    Key(VK_RETURN); // now it leaves the screen
    EXPECT_TRUE(Game.FadeOut);
}

TEST_F(Controls, EscapeEndsTheNameEntryInsteadOfLeaving) {
    NamingAfterScore(401);
    EXPECT_EQ(Game.EditIndex, 9);
    Key(VK_ESCAPE);
    EXPECT_EQ(Game.EditIndex, -1);
    EXPECT_FALSE(Game.FadeOut);
    EXPECT_EQ(NameOf(Game.HighScores[9]), "Pelaaja");
}

// Each key adds a single byte to the name. The four \x values are the Latin-1 codes of the o and a
// with dots, small and capital, so they too count as one character each.
TEST_F(Controls, EveryTypedCharacter) {
    const struct {
        uint16_t Key;
        TShiftState Shift;
        char Typed;
    } cases[] = {
        {'0', 0, '0'},         {'9', 0, '9'},
        {'0', ssShift, ' '},   {'1', ssShift, '!'},
        {'2', ssShift, '"'},   {'3', ssShift, '#'},
        {'4', ssShift, '$'},   {'5', ssShift, '%'},
        {'6', ssShift, '&'},   {'7', ssShift, '\''},
        {'8', ssShift, '('},   {'9', ssShift, ')'},
        {'A', 0, 'a'},         {'Z', ssShift, 'Z'},
        {VK_SPACE, 0, ' '},    {VK_SPACE, ssShift, ' '},
        {VK_OEM_3, 0, '\xF6'}, {VK_OEM_3, ssShift, '\xD6'},
        {VK_OEM_7, 0, '\xE4'}, {VK_OEM_7, ssShift, '\xC4'},
    };
    for (const auto& c : cases) {
        // Each case needs a fresh table, or its 5000 would compete with the 5000 entered by the
        // case before.
        Game.Reset();
        DefaultHighScores(Game.HighScores);
        NamingAfterScore(5000);
        Key(c.Key, c.Shift);
        EXPECT_EQ(EditedName(), std::string("Pelaaja") + c.Typed) << "key " << c.Key;
    }
}

TEST_F(Controls, OtherKeysTypeNothingAndNamesStopAt16) {
    NamingAfterScore(5000);
    for (uint16_t k : {uint16_t(VK_LEFT), uint16_t(VK_UP), uint16_t(VK_F2), uint16_t(VK_TAB),
                       uint16_t(VK_NUMPAD0 + 5), uint16_t(186)})
        Key(k);
    EXPECT_EQ(EditedName(), "Pelaaja");
    EXPECT_EQ(Game.GameScreen, gsStats);
    // "Pelaaja" has 7 characters, so 9 of the 20 fit and the other 11 are dropped. Without Shift
    // the letter is typed small.
    for (int i = 0; i < 20; ++i)
        Key('X');
    EXPECT_EQ(EditedName(), "Pelaajaxxxxxxxxx");
}

TEST_F(Controls, MouseTurnsTheCraftByFourTimesTheAddedRate) {
    NewGame(Game, Host);
    Game.FadeIn = false;
    Game.FlyCount = 0;
    Game.LastMouseX = 300;
    Game.LastMouseY = 300;
    // 250 pixels to the right at 0.001 per pixel add 0.25 to the yaw rate.
    int x = 550, y = 300;
    EXPECT_FALSE(MouseMoveRule(Game, x, y, 1024, 768, FormWrapMargins));
    EXPECT_FLOAT_EQ(Game.Player.YawRate, 0.25f);
    const TVector3 before = MatrixAxis(Game.Player.Orientation, 2);
    // The rate fades by tick, not by elapsed time, so ticks of 0 ms will do. They turn the craft
    // by 0.2, 0.16, 0.128 and so on, in radians, and after 200 of them the rest is far below the
    // tolerance.
    for (int i = 0; i < 200; ++i)
        GameLoop(Game, NoInput, 0);
    const TVector3 after = MatrixAxis(Game.Player.Orientation, 2);
    const double cosine = before.x * after.x + before.y * after.y + before.z * after.z;
    EXPECT_NEAR(std::acos(cosine), 1.0, 1e-4); // 0.8 + 0.64 + ... = 4 x 0.25
    EXPECT_NEAR(after.y, 0.0, 1e-5);           // a pure yaw: the nose stays level
}

TEST_F(Controls, MouseDownPitchesDownUnlessInverted) {
    for (bool inverted : {false, true}) {
        // The rule adds to the rate and moves the last position, so both are put back before the
        // second round.
        Game.Player.PitchRate = 0;
        Game.InvMouse = inverted;
        Game.LastMouseX = 100;
        Game.LastMouseY = 100;
        int x = 100, y = 150;
        MouseMoveRule(Game, x, y, 1024, 768, FormWrapMargins);
        EXPECT_FLOAT_EQ(Game.Player.PitchRate, inverted ? 0.05f : -0.05f);
    }
}

TEST_F(Controls, PointerWrapsAtTheMarginsAndTheNextMoveCountsFromThere) {
    Game.LastMouseX = 30;
    Game.LastMouseY = 300;
    int x = 10, y = 300;
    // The move counts before the wrap: 30 to 10 is -20 pixels. Then x jumps to 1024 - 20 = 1004,
    // which also becomes the last position.
    EXPECT_TRUE(MouseMoveRule(Game, x, y, 1024, 768, FormWrapMargins));
    EXPECT_EQ(x, 1004);
    EXPECT_EQ(y, 300);
    EXPECT_FLOAT_EQ(Game.Player.YawRate, -0.02f);
    // Only 4 pixels left of 1004. Measured from the old 10 it would be a jump of 990 to the right.
    x = 1000;
    EXPECT_FALSE(MouseMoveRule(Game, x, y, 1024, 768, FormWrapMargins));
    EXPECT_FLOAT_EQ(Game.Player.YawRate, -0.024f);

    // The first margins are 20 pixels on each side; the Ombrix ones are 50 at top and bottom, so y
    // 40 goes to 768 - 50 = 718. A pointer exactly on the margin, as at (20, 20), stays, so a
    // wrapped pointer does not jump straight back.
    const struct {
        int X, Y;
        TWrapMargins Margins;
        int WrappedX, WrappedY;
    } cases[] = {
        {1010, 300, FormWrapMargins, 20, 300},  {500, 10, FormWrapMargins, 500, 748},
        {500, 760, FormWrapMargins, 500, 20},   {500, 40, OmbrixWrapMargins, 500, 718},
        {500, 720, OmbrixWrapMargins, 500, 50}, {20, 20, FormWrapMargins, 20, 20},
    };
    for (const auto& c : cases) {
        int cx = c.X, cy = c.Y;
        const bool wrapped = MouseMoveRule(Game, cx, cy, 1024, 768, c.Margins);
        EXPECT_EQ(wrapped, cx != c.X || cy != c.Y);
        EXPECT_EQ(cx, c.WrappedX);
        EXPECT_EQ(cy, c.WrappedY);
        EXPECT_EQ(Game.LastMouseX, c.WrappedX);
        EXPECT_EQ(Game.LastMouseY, c.WrappedY);
    }
}

TEST_F(Controls, AnUncapturedPointerNeverWrapsAndCountsFromWhereItIs) {
    // The real pointer resting in the margin: each event near the edge turns by its own
    // movement only, not by the width of the window.
    Game.LastMouseX = 30;
    Game.LastMouseY = 300;
    for (const int x0 : {10, 8, 9}) {
        int x = x0, y = 300;
        // With false as the last argument, x and the last position keep the real 10. Had the last
        // position gone to 1004, the next event at 8 would count as 996 pixels to the left.
        EXPECT_FALSE(MouseMoveRule(Game, x, y, 1024, 768, FormWrapMargins, false));
        EXPECT_EQ(x, x0);
        EXPECT_EQ(Game.LastMouseX, x0);
        EXPECT_EQ(Game.LastMouseY, 300);
    }
    EXPECT_FLOAT_EQ(Game.Player.YawRate, -0.021f); // 30 -> 10 -> 8 -> 9
}

TEST_F(Controls, WheelNotchRollsAndButtonsFire) {
    MouseWheelRule(Game, 120);
    EXPECT_FLOAT_EQ(Game.Player.RollRate, 0.06f);
    // Wheel turns add up at 0.0005 per unit: 0.06 from the first notch, then -0.12 for two notches
    // back, leaves -0.06.
    MouseWheelRule(Game, -240);
    EXPECT_FLOAT_EQ(Game.Player.RollRate, -0.06f);
    MouseButtonDown(Game);
    EXPECT_TRUE(Game.MouseFire);
    MouseButtonUp(Game);
    EXPECT_FALSE(Game.MouseFire);
}

} // namespace
