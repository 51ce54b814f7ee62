// MainFormDraw.cpp -- the screens' drawing and the loading of what they draw.
//
// Still to come: the textures, display lists, models and spawn points (LoadAssets), the
// play screen (DrawScene) and the menu, intro and high-score screens. Until then every
// screen is a black frame. Everything here runs with the GL view's context current.
#include "game/MainForm.h"

void TMainForm::LoadAssets() {}

void TMainForm::DrawScene() {}

void TMainForm::DrawMenu() {}

void TMainForm::DrawIntro(float) {}

void TMainForm::DrawStats() {}
