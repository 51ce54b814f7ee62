// BareWindow.cpp -- the floor under the game's first frame: a bare SDL window with a GL
// context, cleared and presented once, printing the milliseconds from main() to that
// present, and its peak resident memory after FRAMES frames (1 by default; the same
// clear and present each). scripts/bench-game.sh runs it beside the game's timedemo
// (first_frame_ms is measured from the same point), so what the game adds above SDL and
// the driver shows, in time and in memory.
//
//   kelvaro-bare-window --fullscreen | --windowed [--frames FRAMES] [--size WIDTH HEIGHT]
//
// Full screen covers the display in its own mode; windowed opens at WIDTH x HEIGHT (the
// game's design size, 422x348, by default), as a windowed timedemo does.
#include <SDL.h>
#include <SDL_opengl.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int Usage() {
    std::fputs("usage: kelvaro-bare-window --fullscreen | --windowed [--frames FRAMES] "
               "[--size WIDTH HEIGHT]\n",
               stderr);
    return 2;
}

// A number on the command line: whole, from 1 to Max.
bool ParseCount(const char* Text, long Max, int& Value) {
    char* end = nullptr;
    const long value = std::strtol(Text, &end, 10);
    if (end == Text || *end != '\0' || value < 1 || value > Max) return false;
    Value = int(value);
    return true;
}

void ClearAndPresent(SDL_Window* Window) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SDL_GL_SwapWindow(Window);
}

} // namespace

int main(int argc, char** argv) {
    const auto start = std::chrono::steady_clock::now();
    if (argc < 2) return Usage();
    const bool fullScreen = std::strcmp(argv[1], "--fullscreen") == 0;
    if (!fullScreen && std::strcmp(argv[1], "--windowed") != 0) return Usage();
    int width = 422, height = 348, frames = 1;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
            if (!ParseCount(argv[++i], 1000000, frames)) return Usage();
        } else if (std::strcmp(argv[i], "--size") == 0 && i + 2 < argc && !fullScreen) {
            if (!ParseCount(argv[i + 1], 16384, width) || !ParseCount(argv[i + 2], 16384, height))
                return Usage();
            i += 2;
        } else {
            return Usage();
        }
    }

    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "kelvaro-bare-window: %s\n", SDL_GetError());
        return 1;
    }
    // The visual the game asks for: double buffered, 24-bit depth, 8 bits a colour.
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    uint32_t flags = SDL_WINDOW_OPENGL;
    if (fullScreen) {
        SDL_DisplayMode desktop{};
        if (SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
            width = desktop.w;
            height = desktop.h;
        }
        flags |= SDL_WINDOW_FULLSCREEN;
    }
    SDL_Window* window = SDL_CreateWindow("kelvaro-bare-window", SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, width, height, flags);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "kelvaro-bare-window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    glClearColor(0, 0, 0, 1);
    ClearAndPresent(window);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    for (int frame = 1; frame < frames; ++frame) {
        SDL_PumpEvents();
        ClearAndPresent(window);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage); // ru_maxrss is in KiB on Linux
    std::printf("{\"first_frame_ms\":%.3f,\"peak_rss_kib\":%ld}\n", ms, usage.ru_maxrss);
    std::fflush(stdout);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
