// FileDescriptor.h -- a POSIX file descriptor closed when it goes out of scope; for the
// file code of this folder.
#pragma once
#include <unistd.h>

class TFileDescriptor {
public:
    explicit TFileDescriptor(int fd = -1) : FFd(fd) {}
    ~TFileDescriptor() {
        if (FFd >= 0) close(FFd);
    }
    TFileDescriptor(const TFileDescriptor&) = delete;
    TFileDescriptor& operator=(const TFileDescriptor&) = delete;
    int Get() const { return FFd; }
    // Closes the one held and holds fd.
    void Reset(int fd) {
        if (FFd >= 0) close(FFd);
        FFd = fd;
    }
    // Gives the descriptor up without closing it (to close it and see the result).
    int Release() {
        const int fd = FFd;
        FFd = -1;
        return fd;
    }

private:
    int FFd;
};
