// Screens.cpp -- the four screens' descriptors.
#include "game/shell/Screens.h"

#include <cstdint>

#include "game/shell/MainForm.h"

namespace {

// The form's published drawing methods, each as a screen's drawing.
void DrawPlay(TMainForm& Form, float) {
    Form.DrawScene();
    Form.DrawPlayOverlay();
}
void DrawMenu(TMainForm& Form, float) {
    Form.DrawMenu();
}
void DrawIntro(TMainForm& Form, float Lag) {
    Form.DrawIntro(Lag);
}
void DrawStats(TMainForm& Form, float) {
    Form.DrawStats();
}
void NoDrawing(TMainForm&, float) {}
void NoKeys(TGameState&, uint16_t&, TShiftState) {}

// One row per screen: the screen, whether it simulates, its drawing, its music (the
// intro types to its own ticks), its pad keys, its key rule.
constexpr TScreenDescriptor Descriptors[] = {
    {gsPlay, true, DrawPlay, snPlayMusic, PadPlayKeys, PlayKeyDown},
    {gsMenu, false, DrawMenu, snMenuMusic, PadKeyItself, MenuKeyDown},
    {gsIntro, false, DrawIntro, GameSoundCount, PadKeyItself, IntroKeyDown},
    {gsStats, false, DrawStats, snMenuMusic, PadNameEntryKeys, StatsKeyDown},
};
// For a byte that names no screen.
constexpr TScreenDescriptor NoScreen = {gsPlay, false, NoDrawing, GameSoundCount, nullptr, NoKeys};

constexpr const TScreenDescriptor* Find(TGameScreen Screen) {
    for (const TScreenDescriptor& d : Descriptors)
        if (d.Screen == Screen) return &d;
    return nullptr;
}

// No default: -Wswitch names this place when a screen is added, and the assertion below
// fails until the screen has its row.
constexpr bool EveryScreenHasItsRow() {
    for (int value = 0; value <= UINT8_MAX; ++value) {
        const TGameScreen screen = TGameScreen(value);
        switch (screen) {
        case gsPlay:
        case gsMenu:
        case gsIntro:
        case gsStats:
            if (!Find(screen)) return false;
            break;
        }
    }
    return true;
}
static_assert(EveryScreenHasItsRow(), "a screen without its descriptor");

} // namespace

const TScreenDescriptor& ScreenDescriptor(TGameScreen Screen) {
    const TScreenDescriptor* found = Find(Screen);
    return found ? *found : NoScreen;
}

TGameSound ScreenMusic(TGameScreen Screen) {
    return ScreenDescriptor(Screen).Music;
}
