// OverlayBench.cpp -- what the arrow back to the base costs a play frame: working out
// where it sits (the eye's pose and the projection), placing and drawing it, and the
// whole drawing of the play screen's additions (arrow, energy bar and its label) on a
// real GL context (a hidden
// window; run under scripts/with-display.sh where there is no display). The goal: the
// arrow below 0.1 ms a frame.
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <cmath>
#include <exception>
#include <memory>
#include <stdexcept>

#include "bench/BenchSupport.h"
#include "game/draw/BaseArrow.h"
#include "game/draw/GameText.h"
#include "game/draw/PlayOverlay.h"
#include "platform/sdl/Application.h"
#include "platform/sdl/Forms.h"
#include "renderkit/GLContext.h"
#include "renderkit/GLText.h"

namespace {

// Draw calls between two waits for the GL to catch up: a frame's worth, as the swap would
// wait. (Hundreds of translucent arrows on the same pixels before one wait would grow the
// software rasteriser's tile lists without end and time that instead.)
constexpr int DrawsPerFinish = 16;
constexpr double FrameSeconds = 1.0 / 60;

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

// A craft turning through every direction, the building off screen most of the time.
TGameState& TurningGame(int Step) {
    static TGameState game;
    const double a = Step * 0.01;
    game.BaseCentre = {0, 2, 0};
    game.BaseHalfSize = {10, 5, 10};
    game.Player.Position = {30, 20, -40};
    TMatrix4& m = game.Player.Orientation;
    m = {};
    m.m[0] = float(std::cos(a));
    m.m[2] = float(-std::sin(a));
    m.m[5] = 1;
    m.m[8] = float(std::sin(a));
    m.m[10] = float(std::cos(a));
    m.m[15] = 1;
    game.Player.Energy = 60;
    return game;
}

void BM_BaseArrowPlacement(benchmark::State& State) {
    int step = 0;
    for (auto _ : State) {
        const TGameState& game = TurningGame(++step);
        const TBaseArrow arrow =
            BaseArrowFor(PlayCameraPose(game.Player), game.BaseCentre, game.BaseHalfSize);
        benchmark::DoNotOptimize(arrow);
    }
}
BENCHMARK(BM_BaseArrowPlacement)->Unit(benchmark::kNanosecond);

// The arrow as the frame places and draws it, waited for every DrawsPerFinish frames:
// the arrow's whole cost to a frame, CPU and the GL's share.
void BM_BaseArrowDrawn(benchmark::State& State) {
    try {
        NeedGL();
        // Once before timing: the software rasteriser compiles its code for each new
        // state on first use.
        BeginPlayOverlay();
        DrawBaseArrow(TurningGame(0), 1);
        EndPlayOverlay();
        glFinish();
        int step = 0;
        for (auto _ : State) {
            BeginPlayOverlay();
            DrawBaseArrow(TurningGame(++step), 1);
            EndPlayOverlay();
            if (step % DrawsPerFinish == 0) glFinish();
        }
        glFinish();
    } catch (const std::exception& E) {
        State.SkipWithError(E.what());
    }
}
BENCHMARK(BM_BaseArrowDrawn)->Unit(benchmark::kMicrosecond);

// The additions as the frame draws them, waited for every DrawsPerFinish frames: what
// the frame pays on the CPU and the GL's share of it.
void BM_PlayOverlay(benchmark::State& State) {
    try {
        NeedGL();
        TGameAssets assets;
        BuildFontTexture(assets.FontTexture, GameFontName, GameFontTextureSize, GameFontSize, true);
        int step = 0;
        for (auto _ : State) {
            DrawPlayOverlay(TurningGame(++step), assets, nullptr);
            if (step % DrawsPerFinish == 0) glFinish();
        }
        glFinish();
        glDeleteTextures(1, &assets.FontTexture);
    } catch (const std::exception& E) {
        State.SkipWithError(E.what());
    }
}
BENCHMARK(BM_PlayOverlay)->Unit(benchmark::kMicrosecond);

// The goal: the arrow below 0.1 ms, 0.6 % of a 60 Hz frame.
const bool Registered =
    AddFigure("Arrow to the base, placement", "BM_BaseArrowPlacement") &&
    AddShare("Arrow to the base, placed and drawn", "BM_BaseArrowDrawn", FrameSeconds, 0.6) &&
    AddShare("Play screen additions (arrow, seconds, energy bar), drawn", "BM_PlayOverlay",
             FrameSeconds, 0);

} // namespace
