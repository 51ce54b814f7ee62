// PlayEventsTest.cpp -- the events the rules write as things happen: one table of
// situations, each run on a game in play through the real ticks, keys and fades, with
// the events it must leave (kind and index, in order); then the details a listener
// needs of a destroyed fly and of the last seconds.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/rules/Controls.h"
#include "game/rules/HighScores.h"
#include "game/rules/Settings.h"
#include "game/rules/SettingsPanel.h"
#include "game/rules/Simulation.h"
#include "support/GameTestSupport.h"

namespace {

// Looked up by name, so the expected index follows the panel if its rows are reordered. It has to
// be defined above EventCases, whose initialiser copies it: objects in one file are initialised in
// the order they are written.
const int VolumeRow = PanelRowOf("Volume");

using TKindAndIndex = std::pair<TPlayEventKind, int32_t>;

// One row of the table. Arrange and Act are separate so that events caused by the setting up are
// not mistaken for those under test.
struct TEventCase {
    const char* Situation;
    // Sets the situation up; the events of this part are dropped.
    std::function<void(TGameState&)> Arrange;
    // What happens; its events are compared.
    std::function<void(TGameState&, TGameHost&)> Act;
    // The full list in order. An extra event fails the case just as a lacking one does, and an
    // empty list means that nothing may be written.
    std::vector<TKindAndIndex> Expected;
};

// A resting fly at P, Health strong.
void PlaceFly(TGameState& Game, const TVector3& P, float Health) {
    // Flies fill the slots from 0 upwards in the order they are placed, and the expected event
    // indexes refer to those slots.
    TFly& f = Game.Flies[Game.FlyCount++];
    f = TFly();
    f.Position = f.Target = P;
    f.Health = Health;
    f.WaitTicks = 5;
}

const TVector3 OnTheBeam = {5, 26, -6}; // the craft starts at (10, 26, -6) looking along -x

TDXInputStates Held(TDXInputState State) {
    TDXInputStates s;
    s.set(State);
    return s;
}

// The 16 passed here does not move the clock that EndTime is measured against. A test that needs
// time to run out moves Clock.Now or sets EndTime itself.
void Tick(TGameState& Game, const TDXInputStates& States = {}) {
    GameLoop(Game, States, 16);
}

void Key(TGameState& Game, uint16_t K) {
    FormKeyDown(Game, K, 0);
}

// The settings panel takes a key first, as the form does.
void PanelKey(TGameState& Game, uint16_t K) {
    // A key reaches the game only when the panel declines it, so one press never acts in both.
    if (!SettingsPanelKeyDown(Game, K).Taken) Key(Game, K);
}

// A fade out and the next screen's fade in.
void Fade(TGameState& Game, TGameHost& Host) {
    // A fixed number of steps, not a wait for the flags to clear. Callers expect at most one
    // peScreenChanged, so the steps after the change must write nothing more.
    for (int frame = 0; frame < 40; ++frame)
        FadeStep(Game, Host);
}

void OnMenu(TGameState& Game, int32_t Entry) {
    Game.GameScreen = gsMenu;
    Game.MenuIndex = Entry;
}

void Naming(TGameState& Game) {
    Game.GameScreen = gsStats;
    // 99999 beats the default best of 4000, so the new entry is row 0 and the keys that follow
    // edit that row's name.
    EnterScore(Game, 99999);
}

const TEventCase EventCases[] = {
    {"AFlyOnTheBeamIsBurnt",
     [](TGameState& G) { PlaceFly(G, OnTheBeam, 100); },
     [](TGameState& G, TGameHost&) { Tick(G, Held(isButton1)); },
     {{peFlyBurnt, 0}}},
    {"AFlyBurntToNothingIsDestroyedNotBurnt",
     [](TGameState& G) {
         // One tick of the beam uses up 10 health but not 100, as the case above shows. The second
         // fly stands off the beam and takes over slot 0, and it must not be reported as burnt
         // there.
         PlaceFly(G, OnTheBeam, 10);
         PlaceFly(G, {-3, 30, 4}, 100);
     },
     [](TGameState& G, TGameHost&) { Tick(G, Held(isButton1)); },
     {{peFlyDestroyed, 0}}},
    {"MissedFliesAreNothing",
     [](TGameState& G) {
         // Ahead of the craft as well, but 4 away from the beam's line in y and 10 in z.
         PlaceFly(G, {-3, 30, 4}, 100);
     },
     [](TGameState& G, TGameHost&) { Tick(G, Held(isButton1)); },
     {}},
    {"FireWithTheLaserEmpty",
     [](TGameState& G) { G.Player.Energy = -1; }, // not above 0 after this tick's refill
     [](TGameState& G, TGameHost&) { Tick(G, Held(isButton1)); },
     {{peLaserEmpty, 0}}},
    {"ThrustForward",
     [](TGameState&) {},
     [](TGameState& G, TGameHost&) { Tick(G, Held(isUp)); },
     {{peThrust, 0}}},
    {"TheLastSecondsBegin",
     [](TGameState& G) { G.EndTime = GetTickCount() + 9500; },
     [](TGameState& G, TGameHost&) { Tick(G); },
     {{peLastSeconds, 10}}},
    {"TimeUpWithAScoreForTheTable",
     [](TGameState& G) {
         // Read when the case runs, not when the table is built, so the time is up at the very
         // next tick.
         G.EndTime = GetTickCount();
         // One more than the default best, so it enters at row 0, and peScoreEntered must follow
         // peTimeUp.
         G.Score = 4001;
     },
     [](TGameState& G, TGameHost&) { Tick(G); },
     {{peTimeUp, 0}, {peScoreEntered, 0}}},
    {"TimeUpWithAScoreThatStaysOut",
     [](TGameState& G) { G.EndTime = GetTickCount(); },
     [](TGameState& G, TGameHost&) { Tick(G); },
     {{peTimeUp, 0}}},
    {"EscapeInPlayEndsTheGameAtTheNextTick",
     [](TGameState&) {},
     [](TGameState& G, TGameHost&) {
         // The key only brings the end time forward. The tick after it notices that the time is up
         // and writes the event.
         Key(G, VK_ESCAPE);
         Tick(G);
     },
     {{peTimeUp, 0}}},
    {"NothingHappensDuringAFade",
     [](TGameState& G) { G.FadeIn = true; },
     [](TGameState& G, TGameHost&) { Tick(G, Held(isUp)); },
     {}},
    {"TheIntroEndsOnTheMenu",
     [](TGameState& G) {
         // The fade is set up by hand, so the case covers the change of screen and not what ends
         // the intro.
         G.GameScreen = gsIntro;
         G.FadeOut = true;
         G.FadeAlpha = 0;
     },
     [](TGameState& G, TGameHost& H) { Fade(G, H); },
     {{peScreenChanged, 0}}},
    {"TheMenusFirstEntryStartsAGame",
     [](TGameState& G) { OnMenu(G, miStartGame); },
     [](TGameState& G, TGameHost& H) {
         Key(G, VK_RETURN);
         Fade(G, H);
     },
     {{peMenuChosen, miStartGame}, {peScreenChanged, 0}}},
    {"TheMenusLastEntryEndsTheProgramWithoutAScreen",
     [](TGameState& G) { OnMenu(G, miQuit); },
     [](TGameState& G, TGameHost& H) {
         // The choice is reported at once, at the key press. The fade that follows leads to no
         // other screen, so it adds no event.
         Key(G, VK_RETURN);
         Fade(G, H);
     },
     {{peMenuChosen, miQuit}}},
    {"DownMovesTheMenu",
     [](TGameState& G) { OnMenu(G, miStartGame); },
     [](TGameState& G, TGameHost&) { Key(G, VK_DOWN); },
     {{peMenuMoved, miInvertMouse}}},
    {"UpAtTheTopWrapsRound",
     [](TGameState& G) { OnMenu(G, miStartGame); },
     [](TGameState& G, TGameHost&) { Key(G, VK_UP); },
     {{peMenuMoved, miQuit}}},
    {"LeftOnTheResolutionChoosesIt",
     [](TGameState& G) { OnMenu(G, miResolution); },
     [](TGameState& G, TGameHost&) { Key(G, VK_LEFT); },
     {{peMenuChosen, miResolution}}},
    {"LeftOnTheHighScoresIsNothing",
     [](TGameState& G) { OnMenu(G, miHighScores); },
     [](TGameState& G, TGameHost&) { Key(G, VK_LEFT); },
     {}},
    {"EscapeMovesToQuitThenChoosesIt",
     [](TGameState& G) { OnMenu(G, miStartGame); },
     [](TGameState& G, TGameHost&) {
         Key(G, VK_ESCAPE);
         Key(G, VK_ESCAPE);
     },
     {{peMenuMoved, miQuit}, {peMenuChosen, miQuit}}},
    {"ALetterTypedAndErased",
     Naming,
     [](TGameState& G, TGameHost&) {
         Key(G, 'K');
         Key(G, VK_BACK);
     },
     {{peLetterTyped, 0}, {peLetterErased, 0}}},
    {"NoLetterPastSixteenOrBeforeTheFirst",
     [](TGameState& G) {
         Naming(G);
         // The entry starts with the seven letters of the default name, which would leave room for
         // only nine more. Emptied, it gives Backspace nothing to erase and takes sixteen letters.
         SetName(G.HighScores[0], "");
     },
     [](TGameState& G, TGameHost&) {
         Key(G, VK_BACK);
         for (int i = 0; i < 17; ++i)
             Key(G, 'A');
     },
     std::vector<TKindAndIndex>(MaxNameLength, {peLetterTyped, 0})},
    {"EnterEndsTheName",
     Naming,
     [](TGameState& G, TGameHost&) { Key(G, VK_RETURN); },
     {{peNameDone, 0}}},
    {"ThePanelMovesAndChanges",
     [](TGameState& G) {
         OnMenu(G, miStartGame);
         // One step below the top: the first Right changes the volume, and the second finds no
         // room and must stay silent.
         G.Volume = MaxVolume - 1;
     },
     [](TGameState& G, TGameHost&) {
         // Opening the panel writes no event. The selection starts on row 0, so Down, Down, Up
         // report rows 1, 2 and 1.
         PanelKey(G, VK_TAB); // on the Sound group's row
         PanelKey(G, VK_DOWN);
         PanelKey(G, VK_DOWN);
         PanelKey(G, VK_UP);
         PanelKey(G, VK_RIGHT);
         PanelKey(G, VK_RIGHT); // the volume is at its top
     },
     // Moves name the panel's row, changes the setting (its index among the panel's).
     {{peSettingsMoved, 1},
      {peSettingsMoved, 2},
      {peSettingsMoved, 1},
      {peSettingChanged, VolumeRow}}},
};

// Takes WithParamInterface, not TestWithParam, because GameTest already brings the test base class
// and a second one would make it ambiguous.
class RulesEvents : public GameTest, public ::testing::WithParamInterface<TEventCase> {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The scores in the cases are chosen against this table: they count as entered or not by
        // comparison with its 4000 to 400.
        DefaultHighScores(Game.HighScores);
        StartPlaying();
    }
};

TEST_P(RulesEvents, AreWrittenAsTheyHappen) {
    const TEventCase& c = GetParam();
    c.Arrange(Game);
    Game.Events.clear();
    c.Act(Game, Host);
    // Reduced to kind and index so that the table stays readable. The other fields of an event are
    // checked by the PlayEvents tests below.
    std::vector<TKindAndIndex> events;
    for (const TPlayEvent& e : Game.Events)
        events.emplace_back(e.Kind, e.Index);
    EXPECT_EQ(events, c.Expected);
}

INSTANTIATE_TEST_SUITE_P(Table, RulesEvents, ::testing::ValuesIn(EventCases),
                         [](const ::testing::TestParamInfo<TEventCase>& Info) {
                             // The situation becomes part of the test's name, so each must be
                             // unique and made of letters and digits only.
                             return std::string(Info.param.Situation);
                         });

class PlayEvents : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        DefaultHighScores(Game.HighScores);
        StartPlaying();
    }
};

// The last fly fills the freed slot: with slots 0 to 2 in use and 0 destroyed, MovedFrom is 2. The
// event must carry the dead fly's position itself, since slot 0 already holds another fly when a
// listener reads it.
TEST_F(PlayEvents, ADestroyedFlyTellsWhereItWasAndWhichFlyTookItsSlot) {
    PlaceFly(Game, OnTheBeam, 10);
    PlaceFly(Game, {-3, 30, 4}, 100);
    PlaceFly(Game, {-3, 31, 4}, 100);
    Tick(Game, Held(isButton1));
    ASSERT_EQ(Game.Events.size(), 1u);
    const TPlayEvent& e = Game.Events[0];
    EXPECT_EQ(e.Index, 0);
    EXPECT_EQ(e.MovedFrom, 2);
    EXPECT_EQ(e.Where.x, OnTheBeam.x);
    EXPECT_EQ(e.Where.y, OnTheBeam.y);
    // The two distant flies differ only in height, so 31 shows that the third one moved and not
    // the second, which is at 30.
    EXPECT_EQ(Game.Flies[0].Position.y, 31.0f); // the last fly did move there
}

TEST_F(PlayEvents, ThrustIsOneForwardAndAHalfBack) {
    Tick(Game, Held(isUp));
    Tick(Game, Held(isDown));
    ASSERT_EQ(Game.Events.size(), 2u);
    EXPECT_EQ(Game.Events[0].Amount, 1.0f);
    EXPECT_EQ(Game.Events[1].Amount, -0.5f);
}

TEST_F(PlayEvents, EachOfTheLastTenSecondsOnceThenTimeUp) {
    // The first 2.5 seconds lie outside the countdown and must give no event. At 100 ms a tick the
    // end comes at tick 125, so the limit of 130 only stops a loop whose game fails to end.
    Game.EndTime = Clock.Now + 12500;
    std::vector<int32_t> seconds;
    for (int tick = 0; tick < 130 && !Game.FadeOut; ++tick) {
        // The clock moves before the tick, so that each tick sees the new time.
        Clock.Now += 100;
        Tick(Game);
    }
    for (const TPlayEvent& e : Game.Events)
        if (e.Kind == peLastSeconds) seconds.push_back(e.Index);
    // About ten ticks fall within each second, so a second reported at every tick would show up
    // here as repeated numbers.
    EXPECT_EQ(seconds, (std::vector<int32_t>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
    ASSERT_FALSE(Game.Events.empty());
    // Nothing follows it because this score stays out of the table; one that got in would put
    // peScoreEntered last.
    EXPECT_EQ(Game.Events.back().Kind, peTimeUp);
}

TEST_F(PlayEvents, AScreenChangeTellsBothScreens) {
    // Starts the fade directly, without the time running out, so the change of screen is the only
    // event.
    Game.FadeOut = true;
    Game.FadeAlpha = 0;
    Fade(Game, Host);
    ASSERT_EQ(Game.Events.size(), 1u);
    EXPECT_EQ(Game.Events[0].From, gsPlay);
    EXPECT_EQ(Game.Events[0].To, gsStats);
}

} // namespace
