// InputEvent.cpp -- building and comparing input events.
#include "game/demo/InputEvent.h"

// Each builder starts from a default TInputEvent and sets only the fields its kind uses, so the
// rest keep the same defaults in every event built here. The comparison relies on that: it checks
// all eleven fields whatever the kind, and two wheel events with equal deltas match because their
// unused key, pointer and button fields match too. A field filled in by hand outside its kind
// makes otherwise equal events differ.
bool TInputEvent::operator==(const TInputEvent& Other) const {
    return Kind == Other.Kind && Key == Other.Key && Shift == Other.Shift &&
           Source == Other.Source && X == Other.X && Y == Other.Y && Width == Other.Width &&
           Height == Other.Height && Captured == Other.Captured && Button == Other.Button &&
           WheelDelta == Other.WheelDelta;
}

TInputEvent KeyDownEvent(uint16_t Key, TShiftState Shift) {
    TInputEvent e;
    e.Kind = TInputKind::KeyDown;
    e.Key = Key;
    e.Shift = Shift;
    return e;
}

TInputEvent PointerMoveEvent(TPointerSource Source, int32_t X, int32_t Y, int32_t Width,
                             int32_t Height, bool Captured) {
    TInputEvent e;
    e.Kind = TInputKind::PointerMove;
    e.Source = Source;
    e.X = X;
    e.Y = Y;
    e.Width = Width;
    e.Height = Height;
    e.Captured = Captured;
    return e;
}

TInputEvent ButtonEvent(bool Down, TMouseButton Button) {
    TInputEvent e;
    e.Kind = Down ? TInputKind::ButtonDown : TInputKind::ButtonUp;
    e.Button = Button;
    return e;
}

TInputEvent WheelEvent(int32_t Delta) {
    TInputEvent e;
    e.Kind = TInputKind::Wheel;
    e.WheelDelta = Delta;
    return e;
}

TInputEvent SuspendEvent() {
    TInputEvent e;
    e.Kind = TInputKind::Suspend;
    return e;
}
