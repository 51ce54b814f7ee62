// TextBench.cpp -- building the font texture and drawing one menu line with DrawGLText,
// on a real GL context (a hidden window made as the GL tests make theirs; run under
// scripts/with-display.sh where there is no display).
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

#include "bench/BenchSupport.h"
#include "platform/sdl/Application.h"
#include "platform/sdl/Forms.h"
#include "renderkit/GLContext.h"
#include "renderkit/GLText.h"

namespace {

// As the game makes and uses its font: "Arial" at 20 points in a 512-texel texture.
const std::string FontName = "Arial";
constexpr int FontTextureSize = 512;
constexpr int FontSize = 20;
// The longest entry of the main menu, in Windows-1252 ("Käänteinen hiiriohjaus").
const std::string MenuLine = "K\xE4\xE4nteinen hiiriohjaus";
constexpr double FrameSeconds = 1.0 / 60;
// Draw calls between two waits for the GL to catch up, so the queue stays bounded.
constexpr int DrawsPerFinish = 256;

// The process's application, a hidden window and slot 1 current on it, made once.
class TGLBench {
public:
    TGLBench() {
        FApplication.Pacer.Enabled = false;
        FForm = std::make_unique<TForm>();
        FForm->SetClientSize(640, 480);
        if (CreateGLWindow(FForm->Handle()) == 0)
            throw std::runtime_error("no GL context could be made on a window");
        glViewport(0, 0, 640, 480);
    }
    ~TGLBench() { ReleaseAllGLContexts(); }

private:
    TApplication FApplication;
    std::unique_ptr<TForm> FForm;
};

void NeedGL() {
    static TGLBench GL;
}

void BM_BuildFontTexture(benchmark::State& State) {
    try {
        NeedGL();
        for (auto _ : State) {
            uint32_t Texture = 0;
            BuildFontTexture(Texture, FontName, FontTextureSize, FontSize, true);
            glFinish();
            State.PauseTiming();
            glDeleteTextures(1, &Texture);
            State.ResumeTiming();
        }
    } catch (const std::exception& E) {
        State.SkipWithError(E.what());
    }
}
BENCHMARK(BM_BuildFontTexture)->Unit(benchmark::kMillisecond);

// The call as the menu makes it, at the menu's place in the view: what the frame pays
// on the CPU (the GL queues the quads).
void BM_DrawGLText_MenuLine(benchmark::State& State) {
    try {
        NeedGL();
        uint32_t Texture = 0;
        BuildFontTexture(Texture, FontName, FontTextureSize, FontSize, true);
        glBindTexture(GL_TEXTURE_2D, Texture);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glTranslatef(-10, 8, -20);
        int Draws = 0;
        for (auto _ : State) {
            DrawGLText(MenuLine, FontName, FontTextureSize, FontSize);
            if (++Draws % DrawsPerFinish == 0) {
                State.PauseTiming();
                glFinish();
                State.ResumeTiming();
            }
        }
        glFinish();
        glDeleteTextures(1, &Texture);
        State.counters["chars"] = double(MenuLine.size());
    } catch (const std::exception& E) {
        State.SkipWithError(E.what());
    }
}
BENCHMARK(BM_DrawGLText_MenuLine)->Unit(benchmark::kMicrosecond);

// The same call waited for: the quads drawn by the GL (Mesa's software rasterizer here).
void BM_DrawGLText_MenuLineFinished(benchmark::State& State) {
    try {
        NeedGL();
        uint32_t Texture = 0;
        BuildFontTexture(Texture, FontName, FontTextureSize, FontSize, true);
        glBindTexture(GL_TEXTURE_2D, Texture);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glTranslatef(-10, 8, -20);
        for (auto _ : State) {
            DrawGLText(MenuLine, FontName, FontTextureSize, FontSize);
            glFinish();
        }
        glDeleteTextures(1, &Texture);
    } catch (const std::exception& E) {
        State.SkipWithError(E.what());
    }
}
BENCHMARK(BM_DrawGLText_MenuLineFinished)->Unit(benchmark::kMicrosecond);

const bool Registered =
    AddFigure("Font texture build (Arial 20 in 512x512, once at start-up)",
              "BM_BuildFontTexture") &&
    AddShare("DrawGLText of a menu line, the call", "BM_DrawGLText_MenuLine", FrameSeconds, 0) &&
    AddShare("DrawGLText of a menu line, drawn to the end", "BM_DrawGLText_MenuLineFinished",
             FrameSeconds, 0);

} // namespace
