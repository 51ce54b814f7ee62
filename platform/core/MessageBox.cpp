// MessageBox.cpp -- ShowMessage's dispatch: a test's handler, else a line on stderr and
// the box the windowing layer registered.
#include "platform/core/MessageBox.h"

#include <cstdio>
#include <utility>

#include "platform/core/Text1252.h"

namespace {
std::function<void(const std::string&)>& MessageHandler() {
    static std::function<void(const std::string&)> handler;
    return handler;
}

std::function<bool(const std::string&)>& MessagePresenter() {
    static std::function<bool(const std::string&)> presenter;
    return presenter;
}

std::string& ProgramName() {
    static std::string name = "kelvaro";
    return name;
}
} // namespace

std::string MessageLogLine(const std::string& text) {
    std::string line = ProgramName() + ": ";
    // A "\r\n" pair becomes one space, as does each lone break.
    bool lastWasBreak = false;
    for (const char c : Cp1252ToUtf8(text)) {
        const bool isBreak = c == '\n' || c == '\r';
        if (isBreak && lastWasBreak) continue;
        line += isBreak ? ' ' : c;
        lastWasBreak = isBreak;
    }
    return line + '\n';
}

void ShowMessage(const std::string& text) {
    if (const auto& handler = MessageHandler()) {
        handler(text);
        return;
    }
    // Written before the box: a box that is never answered (a session ending, a stop
    // signal) must not keep the text from the log.
    const std::string line = MessageLogLine(text);
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
    if (const auto& presenter = MessagePresenter()) presenter(text);
}

void SetMessageHandler(std::function<void(const std::string&)> handler) {
    MessageHandler() = std::move(handler);
}

void SetMessagePresenter(std::function<bool(const std::string&)> presenter) {
    MessagePresenter() = std::move(presenter);
}

void SetMessageProgramName(const std::string& name) {
    ProgramName() = name.empty() ? std::string("kelvaro") : name;
}
