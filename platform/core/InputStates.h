// InputStates.h -- the polled input states the game flies with: four directions and
// buttons 1 to 32, one bit each. The SDL layer fills them (TDXInput); the rules read them.
#pragma once
#include <bitset>

enum TDXInputState : int {
    isUp = 0,
    isDown,
    isLeft,
    isRight,
    isButton1, // isButton1 + n - 1 for button n (1..32)
    isStateCount = isButton1 + 32,
};
using TDXInputStates = std::bitset<isStateCount>;
