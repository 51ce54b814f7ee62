// Ombrix.cpp -- TOmbrix's life: construction with its published defaults, the hook on
// the application's window that initializes the view at activation, destruction, and
// the owner-form lookup.
#include "engine/Ombrix.h"

namespace {
constexpr int InitialWidth = 200;
constexpr int InitialHeight = 160;
} // namespace

TForm* FindOwnerForm(TComponent* Component) {
    if (auto* form = dynamic_cast<TForm*>(Component)) return form;
    if (dynamic_cast<TWinControl*>(Component)) return FindOwnerForm(Component->Owner());
    return nullptr;
}

TOmbrix::TOmbrix(TComponent* AOwner) : TWinControl(AOwner) {
    FParentForm = FindOwnerForm(this);
    Text.clear();
    Color = clBlack;
    SetBounds(Left, Top, InitialWidth, InitialHeight);
    if (TApplication* app = Application())
        FHookId =
            app->HookMainWindow([this](TMessage& Message) { return AppMessageHook(Message); });
}

TOmbrix::~TOmbrix() {
    Finalize();
    if (TApplication* app = Application(); app && FHookId) app->UnhookMainWindow(FHookId);
}

bool TOmbrix::AppMessageHook(TMessage& Message) {
    if (Message.Msg == AppActivateMessage) ActivateApp();
    return false;
}

void TOmbrix::ActivateApp() {
    FParentForm = FindOwnerForm(this);
    // Initialize does nothing once the view exists, so a failed start is retried at
    // every later activation.
    if (!Designing() && AutoInitialize) Initialize();
}
