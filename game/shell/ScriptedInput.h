// ScriptedInput.h -- scripted input for end-to-end tests: key presses, held keys and
// pointer moves delivered to the main form at given frames, so a whole game runs
// unattended and the same way every time.
//
// A script is a text file with one event a line; '#' starts a comment. Frames count
// from 1, and a frame's events are delivered just before that frame runs:
//   frame N key VK [shift]   a key-down event (VK a decimal virtual-key code)
//   frame N hold VK          the key is held from now on (the polled states see it)
//   frame N release VK       the key is let go
//   frame N move X Y         the pointer, captured as in play, moves to client position
//                            (X, Y)
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Keys.h"
#include "platform/sdl/Forms.h"

enum class TScriptAction { Key, Hold, Release, Move };

struct TScriptEvent {
    uint32_t Frame = 0;
    TScriptAction Action = TScriptAction::Key;
    uint16_t Key = 0;
    TShiftState Shift = 0;
    int X = 0, Y = 0;
};

// Events in frame order. EFileError naming the file and the 1-based line of anything
// that is not one of the lines above (a frame beyond the 32-bit frame counter, a pointer
// beyond a million pixels or so among them).
std::vector<TScriptEvent> ParseScript(const std::string& Text, const std::string& FileName);
// The same from a file, which is refused unread when it is larger than 1 MiB.
std::vector<TScriptEvent> LoadScript(const std::string& FileName);

class TScriptPlayer {
public:
    explicit TScriptPlayer(std::vector<TScriptEvent> Events) : FEvents(std::move(Events)) {}
    // Delivers the events of Frame (and any left from earlier frames) to Form.
    void BeforeFrame(uint32_t Frame, TForm& Form);
    bool Finished() const { return FNext >= FEvents.size(); }

private:
    std::vector<TScriptEvent> FEvents;
    size_t FNext = 0;
};
