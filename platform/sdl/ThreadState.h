// ThreadState.h -- what SDL keeps for each thread that calls into it (its error text).
// SDL frees it for the threads it starts; a thread of our own that used SDL (worker
// threads decoding BMP images) frees it before it ends.
#pragma once

// For the calling thread; it may call SDL again afterwards.
void ReleaseSdlThreadState();
