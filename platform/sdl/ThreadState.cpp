// ThreadState.cpp -- SDL's per-thread storage.
#include "platform/sdl/ThreadState.h"

#include <SDL.h>

void ReleaseSdlThreadState() {
    SDL_TLSCleanup();
}
