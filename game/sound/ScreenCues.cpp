// ScreenCues.cpp -- the sounds of the screens: a new high score's fanfare, the intro
// typing, and a setting changed on the panel, by its row's cue (SettingsTable.h).
#include "game/rules/SettingsPanel.h"
#include "game/sound/GameSounds.h"

void TGameSounds::ScreenChanged(const TPlayEvent& Event) {
    // The table, with the finished game's row waiting for its name: the score made it.
    if (Event.To == gsStats && FScoreEntered) Play2D(snFanfare, 0.9f);
    FScoreEntered = false;
    // A new game's flies are all new: no voice follows a slot of the last game's table.
    if (Event.To == gsPlay)
        for (TBuzz& buzz : FBuzz)
            buzz.Fly = -1;
}

void TGameSounds::IntroTyped(int Letters) {
    // A little variety from the count itself (never the game's random generator).
    const float pitch = 0.94f + 0.04f * float(Letters * 7 % 4);
    Play2D(snTypeTick, 0.35f, pitch);
}

void TGameSounds::SettingChanged(int Index) {
    const TSettingRow* setting = PanelSetting(Index);
    if (setting == nullptr) return;
    switch (setting->Cue) {
    case scNone:
        break;
    case scChoice:
        Play2D(snMenuChoose, 0.6f);
        break;
    case scLevel:
        // Heard at the new level: ApplySettings has run first.
        Play2D(snMenuMove, 0.8f);
        break;
    }
}
