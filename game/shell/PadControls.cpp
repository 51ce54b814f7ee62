// PadControls.cpp -- right-stick turning and the pad's menu keys.
#include "game/shell/PadControls.h"

#include "platform/core/Keys.h"

namespace {
// The mouse rule's scale: a thousand pixels of movement add one radian per tick.
constexpr float PointerPixelsPerRadian = 1000.0f;
} // namespace

void TurnByPointer(TGameState& Game, float dX, float dY) {
    if (Game.InvMouse) dY = -dY;
    Game.Player.YawRate += dX / PointerPixelsPerRadian;
    Game.Player.PitchRate -= dY / PointerPixelsPerRadian;
}

bool IsMenuScreen(const TGameState& Game) {
    return Game.GameScreen != gsPlay;
}

std::vector<uint16_t> TPadMenuKeys::Pressed(bool Start, bool Back) {
    std::vector<uint16_t> keys;
    if (Start && !FStart) keys.push_back(VK_RETURN);
    if (Back && !FBack) keys.push_back(VK_ESCAPE);
    FStart = Start;
    FBack = Back;
    return keys;
}
