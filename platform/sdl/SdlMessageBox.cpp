// SdlMessageBox.cpp -- ShowMessage's box on SDL: a modal box over the main form, titled
// with the program's name. The application registers it once SDL is up.
#include "platform/sdl/SdlMessageBox.h"

#include "platform/core/MessageBox.h"
#include "platform/core/Text1252.h"
#include "platform/sdl/Application.h"
#include "platform/sdl/Forms.h"
#include "platform/sdl/PlatformPrivate.h"

namespace {
std::string BoxTitle() {
    // The program's name, as the class library titles its boxes.
    std::string name = Application() ? Application()->ExeName() : std::string();
    const size_t slash = name.find_last_of('/');
    if (slash != std::string::npos) name.erase(0, slash + 1);
    return name.empty() ? std::string("Kelvaro") : name;
}

// False without a display (the text is on stderr already, as it always is).
bool ShowSdlMessageBox(const std::string& text) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
    SDL_Window* parent = nullptr;
    if (TForm* form = Application() ? Application()->MainForm() : nullptr) {
        // The box needs the pointer: a captured mouse would leave it unclickable.
        form->SetMouseCapture(false);
        if (form->Visible()) parent = form->Handle();
    }
    if (!BeginMessageBox()) return true; // the program is stopping: nobody would answer
    const bool shown = SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, BoxTitle().c_str(),
                                                Cp1252ToUtf8(text).c_str(), parent) == 0;
    EndMessageBox();
    return shown;
}
} // namespace

void RegisterSdlMessageBox() {
    SetMessagePresenter(ShowSdlMessageBox);
}
