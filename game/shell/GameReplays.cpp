// GameReplays.cpp -- a finished game into the replays folder.
#include "game/shell/GameReplays.h"

#include <ctime>

#include "game/demo/ReplayStore.h"
#include "platform/core/Errors.h"
#include "platform/core/MessageBox.h"

void KeepGameReplay(const TDemo& Recording, const TGameState& Game) {
    if (Game.SaveDir.empty()) return; // no folder was found for the player's files
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    try {
        TReplayStore(Game.SaveDir).Keep(Recording, Game.EditIndex, local);
    } catch (const EFileError& e) {
        ShowMessage(e.what());
    }
}
