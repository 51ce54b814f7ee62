// MainForm.cpp -- TEMPORARY stand-in for the game's main form (see MainForm.h).
#include "game/MainForm.h"

#include "platform/Keys.h"

namespace {
constexpr int DesignWidth = 422;
constexpr int DesignHeight = 348;
constexpr int FontPixelHeight = 27;
} // namespace

TMainForm::TMainForm(TComponent* AOwner) : TForm(AOwner) {
    Caption = "Kelvaro";
    SetClientSize(DesignWidth, DesignHeight);
    Font.Name = "Arial";
    Font.Height = FontPixelHeight;
    Color = clBtnFace;
    OnKeyDown = [this](TObject* Sender, uint16_t& Key, TShiftState Shift) {
        FormKeyDown(Sender, Key, Shift);
    };

    Ombrix = std::make_unique<TOmbrix>(this);
    Ombrix->SetParent(this);
    Ombrix->Align = TAlign::alClient;
    Ombrix->AutoInitialize = true;
    Ombrix->Bits = 16;
    Ombrix->Collisions = false;
    Ombrix->SetLighting(true);
    Ombrix->DisplayWidth = 1024;
    Ombrix->DisplayHeight = 768;
    Ombrix->SetFullScreen(true);
    Ombrix->RenderDistance = 4;
    Ombrix->Stretch = true;
    Ombrix->UseZBuffer = true;

    GLTimer = std::make_unique<TGLTimer>(this);
    // Stored settings are applied in this order: Enabled before OnTimer, so the timer
    // starts only at the application's first activation.
    GLTimer->SetEnabled(true);
    GLTimer->OnTimer = [this](TObject* Sender, float Lag) { GLTimerTimer(Sender, Lag); };
}

TMainForm::~TMainForm() = default;

void TMainForm::GLTimerTimer(TObject*, float) {
    Ombrix->ClearScreen();
    Ombrix->SwapScreen();
}

void TMainForm::FormKeyDown(TObject*, uint16_t& Key, TShiftState) {
    if (Key == VK_ESCAPE) Close();
}
