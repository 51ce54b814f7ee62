// MainForm.h -- TEMPORARY stand-in for the game's main form: the window with its GL view
// and frame timer, drawing black frames, closed by Escape. The game's own TMainForm
// replaces these two files; main.cpp relies only on Ombrix and GLTimer being here.
#pragma once
#include <cstdint>
#include <memory>

#include "engine/GLTimer.h"
#include "engine/Ombrix.h"
#include "platform/Forms.h"

class TMainForm : public TForm {
public:
    explicit TMainForm(TComponent* AOwner = nullptr);
    ~TMainForm() override;

    // Created in form order: the view first, so its activation hook runs before the
    // timer's (the first tick's lag excludes the loading done in OnInitialize).
    std::unique_ptr<TOmbrix> Ombrix;
    std::unique_ptr<TGLTimer> GLTimer;

    void GLTimerTimer(TObject* Sender, float Lag);
    void FormKeyDown(TObject* Sender, uint16_t& Key, TShiftState Shift);
};
