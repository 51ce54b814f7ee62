// ScriptedInput.cpp -- reading input scripts and playing them into the main form.
#include "game/shell/ScriptedInput.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "platform/core/Errors.h"
#include "platform/core/Files.h"
#include "platform/core/StringList.h"
#include "platform/sdl/Input.h"

namespace {

// Scripts are written by hand for a test run: a few hundred lines. A file beyond this
// is no script, and is not read.
constexpr uint64_t MaxScriptBytes = uint64_t(1) << 20;
// The frame counter is 32-bit; pointer positions beyond this are not from a screen, and
// would take the mouse rule's arithmetic towards overflow.
constexpr long MaxScriptFrame = long(UINT32_MAX);
constexpr long MaxPointerCoordinate = 1 << 20;

// Does not return, so ParseLine can run straight on after each check knowing that the check held.
[[noreturn]] void Fail(const std::string& FileName, size_t Line, const std::string& What) {
    throw EFileError(FileName + ":" + std::to_string(Line) + ": " + What);
}

// Takes the next word and accepts it only if the whole of it is a decimal number. False covers a
// missing word, one that is no number and one too big for a long. Value may already be overwritten
// when the result is false, so use it only on true.
bool ReadNumber(std::istringstream& In, long& Value) {
    std::string word;
    if (!(In >> word)) return false;
    size_t used = 0;
    try {
        Value = std::stol(word, &used, 10);
    } catch (const std::exception&) {
        return false;
    }
    // stol stops at the first character it can't use: "12x" gives 12 with used at 2 of 3
    // characters, and is refused here.
    return used == word.size();
}

TScriptEvent ParseLine(const std::string& Line, const std::string& FileName, size_t LineNo) {
    std::istringstream in(Line);
    std::string word, action;
    long frame = 0;
    // The order matters: frame is compared only once ReadNumber has filled it, and action is read
    // last, which leaves the stream at the action's own arguments.
    if (!(in >> word) || word != "frame" || !ReadNumber(in, frame) || frame < 1 ||
        frame > MaxScriptFrame || !(in >> action))
        Fail(FileName, LineNo,
             "expected \"frame N key|hold|release|move ...\" with N from 1 to " +
                 std::to_string(MaxScriptFrame));
    TScriptEvent e;
    e.Frame = uint32_t(frame);
    long a = 0, b = 0;
    if (action == "key" || action == "hold" || action == "release") {
        if (!ReadNumber(in, a) || a < 0 || a > 255)
            Fail(FileName, LineNo, "expected a virtual-key code 0 to 255");
        e.Key = uint16_t(a);
        e.Action = action == "key"    ? TScriptAction::Key
                   : action == "hold" ? TScriptAction::Hold
                                      : TScriptAction::Release;
        std::string modifier;
        // Only a key event looks for a modifier. After hold or release the word stays in the
        // stream, so "frame 5 hold 65 shift" fails at the check for leftover words below.
        if (e.Action == TScriptAction::Key && in >> modifier) {
            if (modifier != "shift")
                Fail(FileName, LineNo, "expected \"shift\" or the end of the line");
            e.Shift = ssShift;
        }
    } else if (action == "move") {
        if (!ReadNumber(in, a) || !ReadNumber(in, b) || std::labs(a) > MaxPointerCoordinate ||
            std::labs(b) > MaxPointerCoordinate)
            Fail(FileName, LineNo,
                 "expected the pointer's X and Y, each within " +
                     std::to_string(MaxPointerCoordinate) + " of 0");
        e.Action = TScriptAction::Move;
        e.X = int(a);
        e.Y = int(b);
    } else {
        Fail(FileName, LineNo, "unknown action \"" + action + "\"");
    }
    if (in >> word) Fail(FileName, LineNo, "unexpected \"" + word + "\"");
    return e;
}

} // namespace

std::vector<TScriptEvent> ParseScript(const std::string& Text, const std::string& FileName) {
    std::vector<TScriptEvent> events;
    const std::vector<std::string> lines = SplitLines(Text);
    for (size_t i = 0; i < lines.size(); ++i) {
        // Without a '#', find gives npos and substr keeps the whole line.
        std::string line = lines[i].substr(0, lines[i].find('#'));
        // Blank and comment-only lines make no event but still advance i, so error messages give
        // the line's true place in the file.
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        events.push_back(ParseLine(line, FileName, i + 1));
    }
    // The script may list frames in any order, but BeforeFrame needs them ascending. The sort is
    // stable so that events of one frame keep their written order, such as a move before a key.
    std::stable_sort(
        events.begin(), events.end(),
        [](const TScriptEvent& A, const TScriptEvent& B) { return A.Frame < B.Frame; });
    return events;
}

std::vector<TScriptEvent> LoadScript(const std::string& FileName) {
    const std::vector<uint8_t> bytes = ReadFileBytes(FileName, MaxScriptBytes);
    return ParseScript(std::string(bytes.begin(), bytes.end()), FileName);
}

void TScriptPlayer::BeforeFrame(uint32_t Frame, TForm& Form) {
    // FNext only moves forward, so each event is delivered once. With events at frames 3, 3 and 7,
    // the call for frame 3 delivers two and the call for frame 7 the last.
    while (FNext < FEvents.size() && FEvents[FNext].Frame <= Frame) {
        const TScriptEvent& e = FEvents[FNext++];
        switch (e.Action) {
        case TScriptAction::Key:
            Form.DeliverKeyDown(e.Key, e.Shift);
            break;
        case TScriptAction::Hold:
            // Sets the polled key state and sends the form no key-down event. The player doesn't
            // let go by itself: the key stays held until a release event.
            TDXInput::SetKeyHeld(e.Key, true);
            break;
        case TScriptAction::Release:
            TDXInput::SetKeyHeld(e.Key, false);
            break;
        case TScriptAction::Move:
            // The player's mouse in play is captured (a click takes it); so is the
            // script's, and its moves wrap as the player's do.
            Form.SetMouseCapture(true);
            Form.DeliverMouseMove(e.X, e.Y, 0);
            break;
        }
    }
}
