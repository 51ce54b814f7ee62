// PauseTest.cpp -- the pause: its keys in both Classic modes, the play and its clock
// standing still while paused, the pause menu, and the ending the pause menu and Escape
// give.
#include <gtest/gtest.h>

#include "game/rules/Controls.h"
#include "game/rules/HighScores.h"
#include "game/rules/Pause.h"
#include "game/rules/Simulation.h"
#include "support/GameTestSupport.h"

namespace {

class Pause : public GameTest {
protected:
    void Key(uint16_t K) { FormKeyDown(Game, K, 0); }
    int Count(TPlayEventKind Kind) const {
        int n = 0;
        for (const TPlayEvent& e : Game.Events)
            n += e.Kind == Kind;
        return n;
    }
};

struct TPauseKeyCase {
    const char* Name;
    uint16_t Key;
    bool Classic;
};

class PauseKey : public Pause, public ::testing::WithParamInterface<TPauseKeyCase> {};

// Keys the original leaves unused: they pause and resume in the classic game too.
TEST_P(PauseKey, PausesAndTheSameKeyResumes) {
    Game.Classic = GetParam().Classic;
    StartPlaying();
    Key(GetParam().Key);
    EXPECT_TRUE(Game.Paused);
    EXPECT_EQ(Game.PauseIndex, piResume);
    EXPECT_EQ(Count(pePaused), 1);
    Key(GetParam().Key);
    EXPECT_FALSE(Game.Paused);
    EXPECT_EQ(Count(peResumed), 1);
}

INSTANTIATE_TEST_SUITE_P(Keys, PauseKey,
                         ::testing::Values(TPauseKeyCase{"P", 'P', false},
                                           TPauseKeyCase{"PClassic", 'P', true},
                                           TPauseKeyCase{"Pause", VK_PAUSE, false},
                                           TPauseKeyCase{"PauseClassic", VK_PAUSE, true}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(Pause, OtherKeysAndOtherScreensDoNotPause) {
    StartPlaying();
    for (uint16_t key : {uint16_t(VK_RETURN), uint16_t(VK_SPACE), uint16_t('O'), uint16_t(VK_TAB)})
        Key(key);
    EXPECT_FALSE(Game.Paused);
    // Not while the game's end fades out, nor on another screen.
    Game.FadeOut = true;
    Key('P');
    EXPECT_FALSE(Game.Paused);
    Game.FadeOut = false;
    Game.GameScreen = gsMenu;
    PauseGame(Game);
    EXPECT_FALSE(Game.Paused);
}

// Ticks while paused move nothing and count no time; the game lasts its two minutes of
// play however long the pause was, and the score stays.
TEST_F(Pause, ThePlayAndItsClockStandWhilePaused) {
    StartPlaying();
    Game.Score = 250;
    Game.Player.Velocity = {1, 0, 0};
    const uint32_t end = Game.EndTime;
    Clock.Now += 100000; // 20 s of play left
    GameLoop(Game, NoInput, 16);
    Key('P');
    const TVector3 position = Game.Player.Position;
    const uint32_t seed = RandSeed();
    Game.Events.clear();
    for (int i = 0; i < 500; ++i) {
        Clock.Now += 1000; // 500 s paused: long past the end
        GameLoop(Game, NoInput, 1000);
    }
    EXPECT_TRUE(Game.Events.empty());
    EXPECT_EQ(Game.Player.Position.x, position.x);
    EXPECT_EQ(RandSeed(), seed);
    EXPECT_FALSE(Game.FadeOut);
    EXPECT_EQ(PlayClock(Game), end - 20000); // the time bar stands at 20 s
    Key('P');
    EXPECT_EQ(Game.EndTime, end + 500000);
    Clock.Now += 19999;
    GameLoop(Game, NoInput, 16);
    EXPECT_FALSE(Game.FadeOut);
    Clock.Now += 1;
    GameLoop(Game, NoInput, 16);
    EXPECT_TRUE(Game.FadeOut);
    EXPECT_EQ(Game.Score, 250u);
    EXPECT_TRUE(Game.GameEnded);
    EXPECT_FALSE(Game.EndedEarly);
    Key(VK_ESCAPE); // during the fade: the time had run out all the same
    EXPECT_FALSE(Game.EndedEarly);
}

TEST_F(Pause, TheMenuWrapsAndChooses) {
    StartPlaying();
    Key('P');
    Key(VK_UP);
    EXPECT_EQ(Game.PauseIndex, piEndGame);
    Key(VK_DOWN);
    EXPECT_EQ(Game.PauseIndex, piResume);
    Key(VK_DOWN);
    EXPECT_EQ(Game.PauseIndex, piControls);
    // Controls: open, and Escape or Enter closes it back to the pause menu.
    for (uint16_t closing : {uint16_t(VK_ESCAPE), uint16_t(VK_RETURN)}) {
        Key(VK_RETURN);
        EXPECT_TRUE(Game.ControlsOpen);
        Key(VK_DOWN); // the controls screen's, not the menu's
        EXPECT_EQ(Game.PauseIndex, piControls);
        Key(closing);
        EXPECT_FALSE(Game.ControlsOpen);
        EXPECT_TRUE(Game.Paused);
    }
    // The pause key resumes from the controls screen too.
    Key(VK_RETURN);
    Key('P');
    EXPECT_FALSE(Game.Paused);
    EXPECT_FALSE(Game.ControlsOpen);
    // Resume.
    Key('P');
    EXPECT_EQ(Game.PauseIndex, piResume);
    Key(VK_RETURN);
    EXPECT_FALSE(Game.Paused);
}

// Escape keeps what it does in play, paused or not: the game ends at the next tick, with
// the time paused not added.
struct TEndCase {
    const char* Name;
    bool ByMenu;
};
class EndFromPause : public Pause, public ::testing::WithParamInterface<TEndCase> {};

TEST_P(EndFromPause, EndsAtTheNextTick) {
    StartPlaying();
    Game.Score = 3700;
    DefaultHighScores(Game.HighScores);
    Key('P');
    Clock.Now += 5000;
    if (GetParam().ByMenu) {
        Key(VK_UP);
        ASSERT_EQ(Game.PauseIndex, piEndGame);
        Key(VK_RETURN);
    } else {
        Key(VK_ESCAPE);
    }
    EXPECT_FALSE(Game.Paused);
    EXPECT_EQ(Count(peResumed), 1); // the sound goes on for the fade
    EXPECT_EQ(Game.EndTime, Clock.Now);
    GameLoop(Game, NoInput, 16);
    EXPECT_TRUE(Game.FadeOut);
    EXPECT_TRUE(Game.EndedEarly);
    EXPECT_TRUE(Game.ScoreEntered);
    EXPECT_EQ(Game.HighScores[1].Score, 3700u);
}

INSTANTIATE_TEST_SUITE_P(Ways, EndFromPause,
                         ::testing::Values(TEndCase{"Escape", false}, TEndCase{"Menu", true}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(Pause, APausedCraftDoesNotTurnByMouseOrWheel) {
    StartPlaying();
    Key('P');
    int x = 500, y = 300;
    MouseMoveRule(Game, x, y, 1024, 768, FormWrapMargins, false);
    MouseWheelRule(Game, 360);
    EXPECT_EQ(Game.Player.YawRate, 0);
    EXPECT_EQ(Game.Player.PitchRate, 0);
    EXPECT_EQ(Game.Player.RollRate, 0);
    // The pointer's place is still followed: the first move after the pause turns by
    // its own movement only.
    Key('P');
    x = 510;
    MouseMoveRule(Game, x, y, 1024, 768, FormWrapMargins, false);
    EXPECT_FLOAT_EQ(Game.Player.YawRate, 10 / 1000.0f);
}

// The window or the pad going away pauses, and never resumes a paused game.
TEST_F(Pause, SuspendPausesOnly) {
    StartPlaying();
    SuspendGame(Game);
    EXPECT_TRUE(Game.Paused);
    Game.PauseIndex = piControls;
    SuspendGame(Game);
    EXPECT_TRUE(Game.Paused);
    EXPECT_EQ(Game.PauseIndex, piControls);
    EXPECT_EQ(Count(pePaused), 1);
}

TEST_F(Pause, ANewGameStartsUnpausedAndWithoutTheLastEnding) {
    StartPlaying();
    Key('P');
    Game.GameEnded = Game.EndedEarly = Game.ScoreEntered = true;
    Game.GameScreen = gsMenu;
    Game.MenuIndex = miStartGame;
    NewGame(Game, Host);
    EXPECT_FALSE(Game.Paused);
    EXPECT_FALSE(Game.GameEnded);
    EXPECT_FALSE(Game.EndedEarly);
    EXPECT_FALSE(Game.ScoreEntered);
}

} // namespace
