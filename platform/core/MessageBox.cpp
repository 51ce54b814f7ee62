// MessageBox.cpp -- ShowMessage's dispatch: a test's handler, else the box the windowing
// layer registered, else stderr.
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
} // namespace

void ShowMessage(const std::string& text) {
    if (const auto& handler = MessageHandler()) {
        handler(text);
        return;
    }
    if (const auto& presenter = MessagePresenter())
        if (presenter(text)) return;
    std::fprintf(stderr, "%s\n", Cp1252ToUtf8(text).c_str());
}

void SetMessageHandler(std::function<void(const std::string&)> handler) {
    MessageHandler() = std::move(handler);
}

void SetMessagePresenter(std::function<bool(const std::string&)> presenter) {
    MessagePresenter() = std::move(presenter);
}
