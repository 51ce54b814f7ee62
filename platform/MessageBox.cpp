// MessageBox.cpp -- ShowMessage: SDL's modal message box, or stderr without a display.
#include "platform/MessageBox.h"

#include <cstdio>
#include <utility>

#include "platform/Application.h"
#include "platform/Forms.h"
#include "platform/PlatformPrivate.h"

namespace {
std::function<void(const std::string&)>& MessageHandler() {
    static std::function<void(const std::string&)> handler;
    return handler;
}

std::string BoxTitle() {
    // The program's name, as the class library titles its boxes.
    std::string name = Application() ? Application()->ExeName() : std::string();
    const size_t slash = name.find_last_of('/');
    if (slash != std::string::npos) name.erase(0, slash + 1);
    return name.empty() ? std::string("Kelvaro") : name;
}
} // namespace

void ShowMessage(const std::string& text) {
    if (const auto& handler = MessageHandler()) {
        handler(text);
        return;
    }
    const std::string utf8 = Cp1252ToUtf8(text);
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_Window* parent = nullptr;
        if (TForm* form = Application() ? Application()->MainForm() : nullptr) {
            // The box needs the pointer: a captured mouse would leave it unclickable.
            form->SetMouseCapture(false);
            if (form->Visible()) parent = form->Handle();
        }
        if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, BoxTitle().c_str(), utf8.c_str(),
                                     parent) == 0)
            return;
    }
    std::fprintf(stderr, "%s\n", utf8.c_str());
}

void SetMessageHandler(std::function<void(const std::string&)> handler) {
    MessageHandler() = std::move(handler);
}
