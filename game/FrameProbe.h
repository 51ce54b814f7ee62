// FrameProbe.h -- the seams through which a demo recorder, a demo player and the
// timedemo's measurements watch and steer the main form: the start-up state, the polled
// input of each frame, every input event the game acts on, and the play simulation.
// Normal play has no probe.
#pragma once
#include <cstdint>
#include <string>

#include "game/GameState.h"
#include "platform/Input.h"
#include "platform/Keys.h"

enum class TInputKind : uint8_t { KeyDown, PointerMove, ButtonDown, ButtonUp, Wheel };

// Which mouse-move handler saw the pointer: the form's (full screen) or the view's
// (windowed). They wrap the pointer at different margins.
enum class TPointerSource : uint8_t { Form, View };

// One input event as the game acts on it, with everything its rule reads. A pointer
// move carries the size of the area it wraps in, so a replay turns and wraps the same
// whatever window it runs in.
struct TInputEvent {
    TInputKind Kind = TInputKind::KeyDown;
    uint16_t Key = 0;      // KeyDown: virtual-key code
    TShiftState Shift = 0; // KeyDown
    TPointerSource Source = TPointerSource::Form;
    int32_t X = 0, Y = 0;                       // PointerMove: client position, pixels
    int32_t Width = 0, Height = 0;              // PointerMove: the area the pointer wraps in
    TMouseButton Button = TMouseButton::mbLeft; // ButtonDown, ButtonUp
    int32_t WheelDelta = 0;                     // Wheel: 120 a notch

    bool operator==(const TInputEvent& Other) const;
    bool operator!=(const TInputEvent& Other) const { return !(*this == Other); }
};

TInputEvent KeyDownEvent(uint16_t Key, TShiftState Shift);
TInputEvent PointerMoveEvent(TPointerSource Source, int32_t X, int32_t Y, int32_t Width,
                             int32_t Height);
TInputEvent ButtonEvent(bool Down, TMouseButton Button);
TInputEvent WheelEvent(int32_t Delta);

class TFrameProbe {
public:
    virtual ~TFrameProbe() = default;

    // FormCreate: fills the settings, the high-score table and the intro in place of the
    // game's files and returns true (a replay starts from its recording), or returns
    // false to let the game read them from ExeDir.
    virtual bool LoadStartState(TGameState& /*Game*/, const std::string& /*ExeDir*/) {
        return false;
    }
    // FormClose: whether "peli.ini" and "score.dat" are written back.
    virtual bool SaveOnClose() { return true; }
    // Right after the frame's input poll: a recorder notes the states, a replay puts
    // the recorded ones in their place.
    virtual void AfterPoll(TDXInput& /*Input*/) {}
    // Before the game acts on an input event; false drops it.
    virtual bool InputEvent(const TInputEvent& /*Event*/) { return true; }
    // Around the play simulation (GameLoop).
    virtual void SimulationBegins() {}
    virtual void SimulationEnds() {}
};
