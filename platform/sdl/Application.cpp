// Application.cpp -- the application object: SDL start-up and shutdown, forms, hooks
// on the application's own window, posted messages and the exception rule.
#include "platform/sdl/Application.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "platform/core/MessageBox.h"
#include "platform/sdl/Forms.h"
#include "platform/sdl/PlatformPrivate.h"
#include "platform/sdl/SdlMessageBox.h"

namespace {
TApplication* TheApplication = nullptr;
constexpr uint32_t SDLParts =
    SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS;
} // namespace

TApplication* Application() {
    return TheApplication;
}

TApplication::TApplication() {
    if (TheApplication) throw std::logic_error("Only one application object may exist at a time");
    // Joystick state is kept up to date whether or not a window has the focus (without a
    // window manager none ever has); the input component itself reads nothing while the
    // program is inactive.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_Init(SDLParts) != 0) {
        // Without joysticks the game still plays; without video it cannot.
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0)
            throw std::runtime_error(std::string("Cannot start the video system: ") +
                                     SDL_GetError());
    }
    // After SDL_Init, so that an interrupt still reaches SDL's handler first.
    InstallSignalRestore();
    RegisterSdlMessageBox();
    FPostedEventType = SDL_RegisterEvents(2);
    OpenGameControllers();
    FPointerEventType = FPostedEventType + 1;
    // Painting without a GL view goes through the window's plain X11 framebuffer, not
    // through a renderer that would put a second GL context on the window.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    TheApplication = this;
}

TApplication::~TApplication() {
    CloseGameControllers();
    ClearHeldKeys();
    for (TForm* form : FForms)
        form->SetMouseCapture(false);
    TheApplication = nullptr;
    // SDL itself stays up for the rest of the process: quitting its video part unloads
    // the GL driver and the X libraries, and a later application (the tests make many)
    // would load them again. Only this application's events go.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

std::string TApplication::ExeName() const {
    std::error_code ec;
    const auto path = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) return path.string();
    // No /proc: SDL knows the folder, and the file name matters to nobody.
    std::string folder;
    if (char* base = SDL_GetBasePath()) {
        folder = base;
        SDL_free(base);
    }
    return folder + "kelvaro";
}

void TApplication::RegisterForm(TForm* form) {
    if (std::find(FForms.begin(), FForms.end(), form) != FForms.end()) return;
    FForms.push_back(form);
    if (!FMainForm) FMainForm = form;
}

void TApplication::UnregisterForm(TForm* form) {
    FForms.erase(std::remove(FForms.begin(), FForms.end(), form), FForms.end());
    if (FMainForm == form) FMainForm = nullptr;
}

TForm* TApplication::FindForm(TWindowHandle window) const {
    for (TForm* form : FForms)
        if (window && form->Handle() == window) return form;
    return nullptr;
}

int TApplication::HookMainWindow(TAppHook hook) {
    const int id = FNextHookId++;
    FHooks.push_back({id, std::move(hook)});
    return id;
}

void TApplication::UnhookMainWindow(int id) {
    FHooks.erase(std::remove_if(FHooks.begin(), FHooks.end(),
                                [id](const THookEntry& entry) { return entry.Id == id; }),
                 FHooks.end());
}

void TApplication::PostMessage(uint32_t msg, intptr_t wParam, intptr_t lParam) {
    SDL_Event event{};
    event.type = FPostedEventType;
    event.user.code = int32_t(msg);
    event.user.data1 = reinterpret_cast<void*>(wParam);
    event.user.data2 = reinterpret_cast<void*>(lParam);
    SDL_PushEvent(&event);
}

void TApplication::DispatchMessage(TMessage& message) {
    // A hook may unhook itself or others while it runs: walk a copy and skip entries
    // removed meanwhile.
    const std::vector<THookEntry> hooks = FHooks;
    for (const THookEntry& entry : hooks) {
        const bool stillHooked =
            std::any_of(FHooks.begin(), FHooks.end(),
                        [&entry](const THookEntry& live) { return live.Id == entry.Id; });
        if (stillHooked && entry.Hook(message)) return;
    }
    // The application's own handling: the activation messages carry no further work
    // here (SetActive already recorded the state when it posted them).
}

void TApplication::SetActive(bool active) {
    if (active == FActive) return;
    FActive = active;
    if (!active) {
        // Keys held and the pointer belong to the program in front now.
        ClearHeldKeys();
        for (TForm* form : FForms)
            form->SetMouseCapture(false);
    }
    PostMessage(active ? AppActivateMessage : AppDeactivateMessage);
}

void TApplication::ShowException(const std::exception& e) {
    ShowMessage(e.what());
}
