// Screens.h -- one descriptor per screen: what the frame does on it (the play
// simulation or not, and its drawing), the music it plays, what a game pad's buttons
// become on it, and which rules take its keys. The frame, the sound, the pad and the
// form's key-down event all look the screen up here, so a new screen is one descriptor
// plus its drawing, its keys and its place in the screen flow.
#pragma once
#include <cstdint>
#include <vector>

#include "game/rules/Controls.h"
#include "game/rules/GameState.h"
#include "game/shell/PadControls.h"
#include "game/sound/SoundTable.h"

class TMainForm;

// What the pad's keys (TPadMenuKeys: Enter, Escape, Tab and the arrows) press on a
// screen, one at a time, each seeing what the one before did.
using TPadKeyMapping = std::vector<TKeyPress> (*)(const TGameState& Game, uint16_t PadKey);

struct TScreenDescriptor {
    TGameScreen Screen;
    // The frame runs a tick of play (GameLoop) before the drawing.
    bool Simulates;
    // The screen's drawing, between the clear and the fade overlay, with the view's
    // context current and the model-view matrix at identity. Lag in milliseconds.
    void (*Draw)(TMainForm& Form, float Lag);
    // What plays while the screen shows; GameSoundCount: silence.
    TGameSound Music;
    // Null: the pad's buttons only arm. (In play Back must not end the game, and A, which
    // fires, must not choose on the screen after it: play's mapping gives only the pause.)
    TPadKeyMapping PadKeys;
    // The screen's key-down rule, for the keys the shell, the mute key and the settings
    // panel leave.
    TScreenKeyDown KeyDown;
};

// The descriptor of Screen. A value that names no screen gets one that does nothing:
// no work, no drawing, no music, no keys.
const TScreenDescriptor& ScreenDescriptor(TGameScreen Screen);

// The music of Screen, for the sound (game/sound knows no descriptors).
TGameSound ScreenMusic(TGameScreen Screen);
