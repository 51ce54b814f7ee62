// InputEvent.h -- one input event as the game acts on it (a key, a pointer move, a
// button, the wheel, the play suspended): what the form's handlers hand to the game, and what a
// demo records and replays between the frames.
#pragma once
#include <cstdint>

#include "platform/core/Keys.h"

// Suspend: the window lost the focus or the game pad went away, and the play pauses (the
// shell sends it only in the game with later additions).
enum class TInputKind : uint8_t { KeyDown, PointerMove, ButtonDown, ButtonUp, Wheel, Suspend };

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
    int32_t X = 0, Y = 0;          // PointerMove: client position, pixels
    int32_t Width = 0, Height = 0; // PointerMove: the area the pointer wraps in
    // PointerMove: the pointer was captured (the virtual pointer, which wraps). An
    // uncaptured pointer is the real one, which the game cannot move: it never wraps.
    bool Captured = true;
    TMouseButton Button = TMouseButton::mbLeft; // ButtonDown, ButtonUp
    int32_t WheelDelta = 0;                     // Wheel: 120 a notch

    bool operator==(const TInputEvent& Other) const;
    bool operator!=(const TInputEvent& Other) const { return !(*this == Other); }
};

TInputEvent KeyDownEvent(uint16_t Key, TShiftState Shift);
TInputEvent PointerMoveEvent(TPointerSource Source, int32_t X, int32_t Y, int32_t Width,
                             int32_t Height, bool Captured = true);
TInputEvent ButtonEvent(bool Down, TMouseButton Button);
TInputEvent WheelEvent(int32_t Delta);
TInputEvent SuspendEvent();
