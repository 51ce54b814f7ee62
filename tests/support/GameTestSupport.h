// GameTestSupport.h -- fixtures for the game's tests: a host that records what the game
// asks of its window, a hand-driven clock, captured message boxes, and a game state
// set up in the middle of play; and the settings panel's row of a setting.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/rules/Controls.h"
#include "game/rules/GameState.h"
#include "game/rules/ScreenFlow.h"
#include "game/rules/SettingsPanel.h"
#include "platform/core/Clock.h"
#include "platform/core/InputStates.h"
#include "platform/core/MessageBox.h"
#include "platform/core/Random.h"

// The settings panel's index of the setting with Key (PanelSetting's, what its events
// carry); -1 when it is not on the panel.
inline int PanelRowOf(const std::string& Key) {
    const TSettingRow* row = FindSetting(Key);
    return row ? PanelSettingIndex(*row) : -1;
}

class TRecordingHost : public TGameHost {
public:
    std::vector<std::pair<int, int>> DisplayModes;
    int Closes = 0;
    void ChangeDisplayMode(int Width, int Height) override {
        DisplayModes.emplace_back(Width, Height);
    }
    void CloseMainForm() override { ++Closes; }
};

// GetTickCount reads Now while this lives.
class TFakeClock {
public:
    explicit TFakeClock(uint32_t Start = 50000) : Now(Start) {
        SetTickCountSource([this] { return Now; });
    }
    ~TFakeClock() { SetTickCountSource(nullptr); }
    TFakeClock(const TFakeClock&) = delete;
    TFakeClock& operator=(const TFakeClock&) = delete;
    uint32_t Now;
};

// Message boxes land in Texts while this lives.
class TCapturedMessages {
public:
    TCapturedMessages() {
        SetMessageHandler([this](const std::string& Text) { Texts.push_back(Text); });
    }
    ~TCapturedMessages() { SetMessageHandler(nullptr); }
    TCapturedMessages(const TCapturedMessages&) = delete;
    TCapturedMessages& operator=(const TCapturedMessages&) = delete;
    std::vector<std::string> Texts;
};

// The form's key-down event as the game's rules see it: the key goes to the rule of
// the screen showing, as the main form's screen descriptors (game/shell/Screens.h) hand
// it on; the rules' tests build no form.
inline void FormKeyDown(TGameState& Game, uint16_t& Key, TShiftState Shift) {
    switch (Game.GameScreen) {
    case gsPlay:
        return PlayKeyDown(Game, Key, Shift);
    case gsMenu:
        return MenuKeyDown(Game, Key, Shift);
    case gsIntro:
        return IntroKeyDown(Game, Key, Shift);
    case gsStats:
        return StatsKeyDown(Game, Key, Shift);
    }
}

class GameTest : public ::testing::Test {
protected:
    static constexpr uint32_t Seed = 20240611;

    void SetUp() override { SetRandSeed(Seed); }

    // A game in progress as NewGame leaves it, with the fades over, no flies, and the
    // random generator on a fixed seed.
    void StartPlaying() {
        Game.GameScreen = gsMenu;
        Game.MenuIndex = miStartGame;
        NewGame(Game, Host);
        Game.FlyCount = 0;
        Game.FadeIn = false;
        Game.FadeOut = false;
        SetRandSeed(Seed);
    }

    TFakeClock Clock;
    TGameState Game;
    TRecordingHost Host;
    TDXInputStates NoInput;
};
