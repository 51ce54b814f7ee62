// BindingsTest.cpp -- the bindings table: its defaults, rebinding with swaps, and its
// section of "peli.ini" (every action round trip, names this program does not know kept).
#include <gtest/gtest.h>

#include <string>

#include "game/rules/Bindings.h"
#include "game/rules/ControlsScreen.h"
#include "game/rules/ControlsStrip.h"
#include "game/rules/Settings.h"
#include "platform/core/IniFile.h"
#include "platform/core/Keys.h"
#include "support/GameTestSupport.h"
#include "support/TempDir.h"

namespace {

TEST(Bindings, DefaultsAreTheKeysTheGameAlwaysHad) {
    const TBindings b = DefaultBindings();
    const struct {
        uint16_t Key;
        TGameAction Action;
    } cases[] = {
        {'W', gaThrust},      {VK_UP, gaThrust},       {uint16_t(VK_NUMPAD0 + 8), gaThrust},
        {'S', gaBrake},       {VK_DOWN, gaBrake},      {uint16_t(VK_NUMPAD0 + 5), gaBrake},
        {'A', gaRollLeft},    {VK_LEFT, gaRollLeft},   {uint16_t(VK_NUMPAD0 + 4), gaRollLeft},
        {'D', gaRollRight},   {VK_RIGHT, gaRollRight}, {uint16_t(VK_NUMPAD0 + 6), gaRollRight},
        {'E', gaFire},        {VK_SPACE, gaFire},      {'P', gaPause},
        {VK_PAUSE, gaPause},  {VK_F1, gaControls},     {VK_F12, gaScreenshot},
        {VK_F3, gaFrameRate}, {'M', gaMute},           {VK_F11, gaFullScreen},
        {VK_ESCAPE, gaNone},  {VK_RETURN, gaNone},     {'Q', gaNone},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ActionOfKey(b, c.Key), c.Action) << KeyName(c.Key);
    EXPECT_EQ(ActionOfPadButton(b, padA), gaFire);
    EXPECT_EQ(ActionOfPadButton(b, padStart), gaPause);
    EXPECT_EQ(ActionOfPadButton(b, padBack), gaControls);
    EXPECT_EQ(ActionOfPadButton(b, padY), gaNone);
}

TEST(Bindings, EveryNamedKeyReadsBackByItsName) {
    for (int key = 1; key < 256; ++key) {
        const std::string name = KeyName(uint16_t(key));
        if (name.empty()) continue;
        EXPECT_EQ(KeyFromName(name), key) << name;
    }
    EXPECT_EQ(KeyFromName("keypad 8"), VK_NUMPAD0 + 8); // without regard to case
    EXPECT_EQ(KeyFromName("Hyperspace"), 0);
    EXPECT_EQ(PadButtonFromName("Pad Start"), padStart);
    EXPECT_EQ(PadButtonFromName("Pad Z"), NoPadButton);
}

TEST(Bindings, AKeyAnotherActionHadIsSwappedAndReservedKeysAreRefused) {
    TBindings b = DefaultBindings();
    TGameAction conflict = gaNone;
    // Fire's first key E onto thrust's first slot: thrust gets E, fire gets W.
    ASSERT_TRUE(BindKey(b, gaThrust, 0, 'E', &conflict));
    EXPECT_EQ(conflict, gaFire);
    EXPECT_EQ(ActionOfKey(b, 'E'), gaThrust);
    EXPECT_EQ(ActionOfKey(b, 'W'), gaFire);
    // A free key replaces the slot; the replaced key is then unbound.
    ASSERT_TRUE(BindKey(b, gaThrust, 0, 'K', &conflict));
    EXPECT_EQ(conflict, gaNone);
    EXPECT_EQ(ActionOfKey(b, 'K'), gaThrust);
    EXPECT_EQ(ActionOfKey(b, 'E'), gaNone);
    for (const uint16_t key : {VK_ESCAPE, VK_RETURN, VK_TAB, VK_DELETE, VK_F1})
        EXPECT_FALSE(BindKey(b, gaFire, 1, key)) << KeyName(key);
    // Pad buttons swap the same way.
    ASSERT_TRUE(BindPadButton(b, gaThrust, padA, &conflict));
    EXPECT_EQ(conflict, gaFire);
    EXPECT_EQ(ActionOfPadButton(b, padA), gaThrust);
    EXPECT_EQ(b.Actions[gaFire].PadButton, NoPadButton); // thrust had none to give
}

class BindingsFile : public ::testing::Test {
protected:
    void SetUp() override { Dir.WriteFile("intro.txt", "Eka\r\n"); }
    TTempDir Dir;
    TCapturedMessages Messages;
};

TEST_F(BindingsFile, DefaultsWriteNoSectionAndTheSettingsBytesStayAsTheyWere) {
    TGameState game;
    ReadGameFiles(game, Dir.Path());
    WriteGameFiles(game);
    EXPECT_EQ(Dir.ReadFile("peli.ini").find("[Controls]"), std::string::npos);
}

TEST_F(BindingsFile, EveryActionRoundTripsAfterTheSettings) {
    TGameState game;
    ReadGameFiles(game, Dir.Path());
    // Every action bound elsewhere: the keys shifted round by one action, each pad
    // button moved on.
    const TBindings defaults = DefaultBindings();
    for (int a = 0; a < GameActionCount; ++a) {
        const TActionBinding& from = defaults.Actions[(a + 1) % GameActionCount];
        for (int slot = 0; slot < MaxActionKeys; ++slot)
            game.Bindings.Actions[a].Keys[slot] = from.Keys[slot];
        game.Bindings.Actions[a].PadButton = int8_t(a % PadButtonCount);
    }
    WriteGameFiles(game);
    const std::string file = Dir.ReadFile("peli.ini");
    ASSERT_NE(file.find("[Controls]"), std::string::npos);
    EXPECT_LT(file.find("Classic=0"), file.find("[Controls]")); // after [Settings]
    EXPECT_NE(file.find("\r\nThrust=S, Down, Keypad 5, Pad A\r\n"), std::string::npos) << file;

    TGameState again;
    ReadGameFiles(again, Dir.Path());
    EXPECT_TRUE(again.Bindings == game.Bindings);
    EXPECT_TRUE(Messages.Texts.empty());
}

TEST_F(BindingsFile, UnknownNamesAreKeptInTheFileAndTold) {
    Dir.WriteFile("peli.ini", "[Settings]\r\nInvMouse=1\r\n[Controls]\r\n"
                              "Fire=F, Hyperspace, Pad X\r\nJump=J\r\nThrust=W\r\n");
    TGameState game;
    ::testing::internal::CaptureStderr();
    ReadGameFiles(game, Dir.Path());
    const std::string told = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(told.find("peli.ini"), std::string::npos) << told;
    EXPECT_NE(told.find("Hyperspace"), std::string::npos) << told;
    EXPECT_NE(told.find("Jump"), std::string::npos) << told;
    EXPECT_EQ(ActionOfKey(game.Bindings, 'F'), gaFire);
    EXPECT_EQ(ActionOfKey(game.Bindings, 'E'), gaNone); // the line replaced the defaults
    EXPECT_EQ(ActionOfKey(game.Bindings, VK_UP), gaNone);
    EXPECT_EQ(ActionOfPadButton(game.Bindings, padX), gaFire);
    EXPECT_EQ(ActionOfKey(game.Bindings, 'S'), gaBrake); // no line: its defaults
    WriteGameFiles(game);
    const std::string file = Dir.ReadFile("peli.ini");
    EXPECT_NE(file.find("Fire=F, Pad X, Hyperspace\r\n"), std::string::npos) << file;
    EXPECT_NE(file.find("Jump=J\r\n"), std::string::npos) << file;
    EXPECT_NE(file.find("[Settings]\r\nInvMouse=1\r\n"), std::string::npos) << file;
}

TEST_F(BindingsFile, AKeyTwoLinesClaimIsTheFirstOnesAndLeavesTheDefaults) {
    Dir.WriteFile("peli.ini", "[Controls]\r\nThrust=Space\r\nBrake=Space, X\r\n");
    TGameState game;
    ::testing::internal::CaptureStderr();
    ReadGameFiles(game, Dir.Path());
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("Space"), std::string::npos);
    EXPECT_EQ(ActionOfKey(game.Bindings, VK_SPACE), gaThrust);
    EXPECT_EQ(ActionOfKey(game.Bindings, 'X'), gaBrake);
    EXPECT_EQ(ActionOfKey(game.Bindings, 'E'), gaFire); // fire keeps its other default
}

// The controls screen's keys, on the menu.
class ControlsScreenKeys : public ::testing::Test {
protected:
    void SetUp() override { Game.GameScreen = gsMenu; }
    TControlsKey Press(uint16_t Key) { return ControlsKeyDown(Game, Key); }
    TGameState Game;
};

TEST_F(ControlsScreenKeys, RebindsClearsSwapsAndResets) {
    EXPECT_FALSE(Press(VK_DOWN).Taken); // closed: the menu's
    EXPECT_TRUE(Press(VK_F1).Taken);
    ASSERT_TRUE(Game.ControlsOpen);
    // Thrust's first slot: Enter, then K.
    Press(VK_RETURN);
    EXPECT_TRUE(Game.ControlsWaiting);
    EXPECT_TRUE(Press(VK_ESCAPE).Taken); // cancels the waiting, not the screen
    EXPECT_FALSE(Game.ControlsWaiting);
    EXPECT_TRUE(Game.ControlsOpen);
    Press(VK_RETURN);
    Press(VK_RETURN); // refused: still waiting
    EXPECT_TRUE(Game.ControlsWaiting);
    EXPECT_TRUE(Press('K').Changed);
    EXPECT_EQ(ActionOfKey(Game.Bindings, 'K'), gaThrust);
    EXPECT_EQ(ActionOfKey(Game.Bindings, 'W'), gaNone);
    // Its second slot takes fire's Space: swapped, and told.
    Press(VK_RIGHT);
    Press(VK_RETURN);
    Press(VK_SPACE);
    EXPECT_EQ(Game.ControlsConflict, gaFire);
    EXPECT_EQ(ActionOfKey(Game.Bindings, VK_SPACE), gaThrust);
    EXPECT_EQ(ActionOfKey(Game.Bindings, VK_UP), gaFire);
    // Delete clears the slot.
    Press(VK_RETURN);
    Press(VK_DELETE);
    EXPECT_EQ(ActionOfKey(Game.Bindings, VK_SPACE), gaNone);
    // A pad button in the pad's column.
    Press(VK_RIGHT);
    Press(VK_RIGHT);
    EXPECT_EQ(Game.ControlsColumn, ControlsPadColumn);
    Press(VK_RETURN);
    EXPECT_TRUE(ControlsPadButton(Game, padY).Changed);
    EXPECT_EQ(ActionOfPadButton(Game.Bindings, padY), gaThrust);
    // "Palauta oletukset", then "Takaisin" (Up from the first row wraps to the last).
    Press(VK_UP);
    EXPECT_EQ(Game.ControlsIndex, ControlsBackRow);
    Press(VK_UP);
    Press(VK_RETURN);
    EXPECT_TRUE(Game.Bindings == DefaultBindings());
    Press(VK_DOWN);
    Press(VK_RETURN);
    EXPECT_FALSE(Game.ControlsOpen);
}

TEST_F(ControlsScreenKeys, OpensOnlyOnTheMenuByTheBoundKey) {
    Game.FadeOut = true;
    EXPECT_FALSE(Press(VK_F1).Taken);
    Game.FadeOut = false;
    Game.GameScreen = gsStats;
    EXPECT_FALSE(Press(VK_F1).Taken);
    Game.GameScreen = gsMenu;
    ASSERT_TRUE(BindKey(Game.Bindings, gaControls, 1, 'H'));
    EXPECT_TRUE(Press('H').Taken);
    EXPECT_TRUE(Game.ControlsOpen);
    EXPECT_TRUE(Press('Q').Taken); // open: every key is the screen's
    EXPECT_TRUE(Press(VK_ESCAPE).Taken);
    EXPECT_FALSE(Game.ControlsOpen);
}

} // namespace

namespace {

// The first game's strip: shown until the player has turned, thrust and fired, then it
// fades and is remembered; never in the classic game, never again once learnt.
TEST(ControlsStrip, ShowsUntilTurnedThrustAndFiredThenFadesAndIsRemembered) {
    TGameState game;
    game.GameScreen = gsPlay;
    TDXInputStates states;
    EXPECT_TRUE(StripShown(game));
    game.Player.YawRate = 0.05f;
    StepControlsStrip(game, states, 10);
    states.set(isUp);
    StepControlsStrip(game, states, 10);
    EXPECT_FALSE(game.ControlsLearnt); // not fired yet
    EXPECT_TRUE(StripShown(game));
    game.MouseFire = true;
    StepControlsStrip(game, states, 10);
    EXPECT_TRUE(game.ControlsLearnt);
    EXPECT_TRUE(StripShown(game)); // fading
    StepControlsStrip(game, states, StripFadeMs / 2);
    EXPECT_NEAR(game.StripAlpha, 0.5f, 1e-6);
    StepControlsStrip(game, states, StripFadeMs);
    EXPECT_FALSE(StripShown(game));

    // The next run reads ControlsLearnt=1: no strip at all.
    TGameState next;
    next.GameScreen = gsPlay;
    next.ControlsLearnt = true;
    EXPECT_FALSE(StripShown(next));
    StepControlsStrip(next, states, 10);
    EXPECT_FALSE(StripShown(next));

    TGameState classic;
    classic.GameScreen = gsPlay;
    classic.Classic = true;
    EXPECT_FALSE(StripShown(classic));
    classic.Player.YawRate = 0.05f;
    classic.MouseFire = true;
    StepControlsStrip(classic, states, 10);
    EXPECT_FALSE(classic.ControlsLearnt); // the classic game leaves it for the other
}

} // namespace
