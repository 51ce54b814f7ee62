// PadControlsTest.cpp -- the pad's right stick turns the craft as the mouse does (with
// inverted mouse too); its buttons give one key per press and its directions repeat as
// held keys, on the menu screens only; and a name is typed with up, down, left, right.
#include <gtest/gtest.h>

#include <cmath>

#include "game/rules/Controls.h"
#include "game/rules/HighScores.h"
#include "game/shell/PadControls.h"
#include "support/GameTestSupport.h"

namespace {

// Drives the pad rules directly on a fresh TGameState, along three paths. TurnByPointer turns a
// pointer movement into the player's yaw and pitch rates; TPadMenuKeys turns the buttons held in a
// frame into key codes; PadKeyPresses turns a pad key into the key presses that suit the screen,
// which FormKeyDown then applies. TPadMenuKeys remembers the buttons of the call before, so the
// calls within one test stand for successive frames and their order matters.
struct TTurnCase {
    const char* Name;
    bool InvMouse;
    float dX, dY;
    float Yaw, Pitch;
};

class PointerTurn : public ::testing::TestWithParam<TTurnCase> {};

} // namespace

// A movement of 1000 gives a rate of 1, so 250 to the right gives 0.25. Down pitches negative and
// inversion flips only the pitch: in UpLeftInverted, -20 gives -0.02 while the yaw stays -0.01.
TEST_P(PointerTurn, FeedsTheMouseRates) {
    const TTurnCase& c = GetParam();
    TGameState game;
    game.InvMouse = c.InvMouse;
    TurnByPointer(game, c.dX, c.dY);
    EXPECT_FLOAT_EQ(game.Player.YawRate, c.Yaw);
    EXPECT_FLOAT_EQ(game.Player.PitchRate, c.Pitch);
}

INSTANTIATE_TEST_SUITE_P(Sticks, PointerTurn,
                         ::testing::Values(TTurnCase{"Right", false, 250, 0, 0.25f, 0},
                                           TTurnCase{"Down", false, 0, 40, 0, -0.04f},
                                           TTurnCase{"DownInverted", true, 0, 40, 0, 0.04f},
                                           TTurnCase{"UpLeftInverted", true, -10, -20, -0.01f,
                                                     -0.02f}),
                         [](const auto& info) { return std::string(info.param.Name); });

// The stick's sensitivity scales its turn by the factor, and its vertical axis inverts as
// the mouse does, or on or off of its own.
TEST(PointerTurn, StickSensitivityAndInversion) {
    // The setting is a rounded percentage, but the factor is the exact root: "71" means 0.7071,
    // not 0.71, and "283" means 2.8284. Dividing the text by 100 would fail the exact comparisons
    // below.
    const struct {
        const char* Sensitivity;
        double Factor;
    } scales[] = {{"25", 0.25}, {"71", std::sqrt(0.5)}, {"100", 1}, {"283", std::sqrt(8.0)}};
    for (const auto& scale : scales) {
        TGameState game;
        game.StickSensitivity = scale.Sensitivity;
        TurnByPointer(game, 250, 40);
        // EXPECT_EQ allows no rounding slack, so the order of the arithmetic counts: scale in
        // double, round to float, then divide by 1000. With "25" the yaw is 250 * 0.25 = 62.5,
        // then 0.0625.
        EXPECT_EQ(game.Player.YawRate, float(250 * scale.Factor) / 1000.0f) << scale.Sensitivity;
        EXPECT_EQ(game.Player.PitchRate, -float(40 * scale.Factor) / 1000.0f) << scale.Sensitivity;
    }
    // "mouse" follows InvMouse. The "on" and "off" rows set InvMouse to the opposite value, so
    // they fail if the mouse's setting still has a say.
    const struct {
        const char* PadInvert;
        bool InvMouse;
        float Pitch;
    } inversions[] = {{"mouse", false, -0.04f},
                      {"mouse", true, 0.04f},
                      {"on", false, 0.04f},
                      {"off", true, -0.04f}};
    for (const auto& c : inversions) {
        TGameState game;
        game.PadInvert = c.PadInvert;
        game.InvMouse = c.InvMouse;
        TurnByPointer(game, 0, 40);
        EXPECT_FLOAT_EQ(game.Player.PitchRate, c.Pitch) << c.PadInvert << c.InvMouse;
    }
}

TEST(PointerTurn, SameAsTheMouseRule) {
    TGameState byMouse, byPad;
    byMouse.InvMouse = byPad.InvMouse = true;
    int x = 300, y = 200;
    // Moving the mouse from (0, 0) to (300, 200) is the same movement as the 300 and 200 given to
    // the pad. Both games must hold the same InvMouse, or the pitches would differ in sign.
    MouseMoveRule(byMouse, x, y, 1024, 768, FormWrapMargins); // from (0, 0)
    TurnByPointer(byPad, 300, 200);
    EXPECT_FLOAT_EQ(byPad.Player.YawRate, byMouse.Player.YawRate);
    EXPECT_FLOAT_EQ(byPad.Player.PitchRate, byMouse.Player.PitchRate);
}

// The two flags are Start and Back. A key comes only from a button that was up in the call before,
// so Back pressed while Start stays held gives Escape alone.
TEST(PadMenuKeys, OneKeyPerPress) {
    TPadMenuKeys keys;
    EXPECT_EQ(keys.Pressed(true, false), std::vector<uint16_t>{PadStartKey});
    EXPECT_TRUE(keys.Pressed(true, false).empty()); // still held
    EXPECT_EQ(keys.Pressed(true, true), std::vector<uint16_t>{VK_ESCAPE});
    EXPECT_TRUE(keys.Pressed(false, false).empty());
    // After a frame with both released, pressing both gives two keys, Start's first.
    EXPECT_EQ(keys.Pressed(true, true), (std::vector<uint16_t>{PadStartKey, VK_ESCAPE}));
}

namespace {

// Takes a pointer to member so that one helper, and one table of cases, can press a button chosen
// by the caller; the rest of the input keeps its defaults.
TPadMenuInput Held(bool TPadMenuInput::*Button) {
    TPadMenuInput input;
    input.*Button = true;
    return input;
}

struct TButtonCase {
    const char* Name;
    bool TPadMenuInput::*Button;
    uint16_t Key;
};

class PadButtonKeys : public ::testing::TestWithParam<TButtonCase> {};

} // namespace

// The table includes directions, which repeat 400 ms after the press, so the held check at 1300 is
// only 300 ms after the press at 1000.
TEST_P(PadButtonKeys, OneKeyPerPress) {
    TPadMenuKeys keys;
    const TPadMenuInput input = Held(GetParam().Button);
    EXPECT_EQ(keys.Pressed(input, 1000), std::vector<uint16_t>{GetParam().Key});
    EXPECT_TRUE(keys.Pressed(input, 1300).empty()); // still held
    // The released frame is what makes the next call a new press; without it a button held until
    // 1400 would give nothing.
    EXPECT_TRUE(keys.Pressed(TPadMenuInput(), 1350).empty());
    EXPECT_EQ(keys.Pressed(input, 1400), std::vector<uint16_t>{GetParam().Key});
}

// B and Back share Escape. Start gives its own PadStartKey rather than VK_RETURN, because
// PadKeyPresses decides by screen whether it means Enter or pause.
INSTANTIATE_TEST_SUITE_P(Buttons, PadButtonKeys,
                         ::testing::Values(TButtonCase{"A", &TPadMenuInput::A, VK_RETURN},
                                           TButtonCase{"Start", &TPadMenuInput::Start, PadStartKey},
                                           TButtonCase{"B", &TPadMenuInput::B, VK_ESCAPE},
                                           TButtonCase{"Back", &TPadMenuInput::Back, VK_ESCAPE},
                                           TButtonCase{"Y", &TPadMenuInput::Y, VK_TAB},
                                           TButtonCase{"Up", &TPadMenuInput::Up, VK_UP},
                                           TButtonCase{"Down", &TPadMenuInput::Down, VK_DOWN},
                                           TButtonCase{"Left", &TPadMenuInput::Left, VK_LEFT},
                                           TButtonCase{"Right", &TPadMenuInput::Right, VK_RIGHT}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// Three buttons pressed in one frame give three keys, then nothing for two seconds, well past the
// 400 ms at which a direction starts to repeat.
TEST(PadMenuKeys, ButtonsNeverRepeat) {
    TPadMenuKeys keys;
    TPadMenuInput all;
    all.A = all.B = all.Y = true;
    EXPECT_EQ(keys.Pressed(all, 0).size(), 3u);
    for (uint32_t t = 50; t <= 2000; t += 50)
        EXPECT_TRUE(keys.Pressed(all, t).empty()) << t;
}

TEST(PadMenuKeys, AAndStartTogetherAreOneEnter) {
    TPadMenuKeys keys;
    EXPECT_EQ(keys.Pressed(Held(&TPadMenuInput::A), 0), std::vector<uint16_t>{VK_RETURN});
    // Start joins while A is still down. It is a new press, yet it adds no key, since A has
    // already given the Enter.
    TPadMenuInput both = Held(&TPadMenuInput::A);
    both.Start = true;
    EXPECT_TRUE(keys.Pressed(both, 10).empty());
}

TEST(PadMenuKeys, AHeldDirectionRepeatsLikeAHeldKey) {
    TPadMenuKeys keys;
    const TPadMenuInput down = Held(&TPadMenuInput::Down);
    // Frames every 50 ms for a second: the press, then at 400 ms and every 100 ms after.
    std::vector<uint32_t> pressedAt;
    // The clock starts at 5000, not 0, so the delay has to be measured from the press and not from
    // the clock's own zero.
    for (uint32_t t = 0; t <= 1000; t += 50)
        if (!keys.Pressed(down, 5000 + t).empty()) pressedAt.push_back(t);
    // 21 frames give eight keys: the one at 350 ms is still too early, and from 400 ms on every
    // second frame repeats.
    EXPECT_EQ(pressedAt, (std::vector<uint32_t>{0, 400, 500, 600, 700, 800, 900, 1000}));
    // Let go and push again: at once.
    EXPECT_TRUE(keys.Pressed(TPadMenuInput(), 6050).empty());
    EXPECT_EQ(keys.Pressed(down, 6100), std::vector<uint16_t>{VK_DOWN});
    // A stall gives one repeat, not a burst.
    EXPECT_TRUE(keys.Pressed(down, 6200).empty());
    // Pushed at 6100, the direction is first due again at 6500. By 9000, 26 repeats would have
    // fallen due, but one call gives at most one.
    EXPECT_EQ(keys.Pressed(down, 9000).size(), 1u);
    // The missed repeats are dropped, not saved up for the following frames.
    EXPECT_TRUE(keys.Pressed(down, 9050).empty());
}

namespace {

// A game at its high-score screen with row 0 being named Name.
TGameState NamingGame(const std::string& Name) {
    // Both the screen and EditIndex are needed: a row is being named only on gsStats with
    // EditIndex at that row, and -1 means that none is.
    TGameState game;
    game.GameScreen = gsStats;
    game.EditIndex = 0;
    SetName(game.HighScores[0], Name);
    return game;
}

// Delivers what the pad key means, as the shell does, and gives the name after it.
std::string AfterPadKey(TGameState& Game, uint16_t PadKey) {
    // The list is worked out once, from the name as it was before the pad key, and then delivered
    // in order, each press acting on what the one before left. An empty list leaves the name
    // alone.
    for (const TKeyPress& press : PadKeyPresses(Game, PadKey)) {
        uint16_t key = press.Key;
        FormKeyDown(Game, key, press.Shift);
    }
    return NameOf(Game.HighScores[0]);
}

// Before and After are the whole name in row 0, one byte a character, so the umlauts are written
// as hex escapes.
struct TNameCase {
    const char* Name;
    const char* Before;
    uint16_t PadKey;
    const char* After;
};

class PadNameEntry : public ::testing::TestWithParam<TNameCase> {};

} // namespace

TEST_P(PadNameEntry, StepsAddsAndRubsOutLetters) {
    TGameState game = NamingGame(GetParam().Before);
    EXPECT_EQ(AfterPadKey(game, GetParam().PadKey), GetParam().After);
    // Stepping, adding and rubbing out must not end the entry, even when the name is empty or
    // full.
    EXPECT_EQ(game.EditIndex, 0);
}

// Up and Down change the last character, following a ring that runs from A through the capitals,
// umlauts and small letters to the space and back to A. A character outside the ring, such as "!",
// steps to A. A full name of sixteen can still be stepped, P to Q, because the letter is replaced
// and not added; Right has no room and does nothing.
INSTANTIATE_TEST_SUITE_P(
    Keys, PadNameEntry,
    ::testing::Values(
        TNameCase{"UpNextLetter", "Pelaaja", VK_UP, "Pelaajb"},
        TNameCase{"DownPreviousLetter", "Pelaajb", VK_DOWN, "Pelaaja"},
        TNameCase{"UpFromZToUmlauts", "Z", VK_UP, "\xC4"},
        TNameCase{"UpFromCapitalsToSmall", "\xD6", VK_UP, "a"},
        TNameCase{"UpFromSpaceWraps", "ab ", VK_UP, "abA"},
        TNameCase{"DownFromAWraps", "A", VK_DOWN, " "},
        TNameCase{"UpOnAnOtherCharacter", "Hi!", VK_UP, "HiA"},
        TNameCase{"UpOnEmpty", "", VK_UP, "A"}, TNameCase{"DownOnEmpty", "", VK_DOWN, " "},
        TNameCase{"RightAddsA", "Bo", VK_RIGHT, "BoA"},
        TNameCase{"RightStopsAtSixteen", "ABCDEFGHIJKLMNOP", VK_RIGHT, "ABCDEFGHIJKLMNOP"},
        TNameCase{"UpAtSixteen", "ABCDEFGHIJKLMNOP", VK_UP, "ABCDEFGHIJKLMNOQ"},
        TNameCase{"LeftRubsOut", "Bot", VK_LEFT, "Bo"}, TNameCase{"LeftOnEmpty", "", VK_LEFT, ""},
        TNameCase{"TabDoesNothing", "Bot", VK_TAB, "Bot"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// From an empty name the first Up gives the first letter, so the n-th letter takes n presses. This
// walks the whole of PadNameLetters and fails if a letter is skipped or cannot be typed.
TEST(PadNameEntry, EveryLetterIsTypedByItsOwnKey) {
    for (const char* c = PadNameLetters; *c; ++c) {
        TGameState game = NamingGame("");
        // The bound includes c itself, since one press is already needed for the first letter.
        for (const char* step = PadNameLetters; step <= c; ++step)
            AfterPadKey(game, VK_UP);
        EXPECT_EQ(NameOf(game.HighScores[0]), std::string(1, *c));
    }
}

// Enter closes the entry by setting EditIndex to -1 and keeps the name as typed.
TEST(PadNameEntry, AEndsTheEntryAndOtherScreensGetTheKeyItself) {
    TGameState game = NamingGame("Bot");
    AfterPadKey(game, VK_RETURN);
    EXPECT_EQ(game.EditIndex, -1);
    EXPECT_EQ(NameOf(game.HighScores[0]), "Bot");
    // Without a name being typed, Up is Up.
    EXPECT_EQ(PadKeyPresses(game, VK_UP), (std::vector<TKeyPress>{TKeyPress{VK_UP, 0}}));
    game.GameScreen = gsMenu;
    // Tab passes through unchanged here, whereas during name entry it has no effect on the name.
    EXPECT_EQ(PadKeyPresses(game, VK_TAB), (std::vector<TKeyPress>{TKeyPress{VK_TAB, 0}}));
}
