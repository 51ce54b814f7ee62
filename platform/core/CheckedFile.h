// CheckedFile.h -- opening an input file only after seeing what it is: a regular file no
// longer than its kind can be. A FIFO, device, socket or folder in a file's place is
// refused without an open that could wait (a FIFO's plain open waits for a writer), and
// a huge or sparse file before a byte of it is read.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A regular file open for reading, closed when this goes.
class TCheckedFile {
public:
    // Opens Path when it, or a link's target, is a regular file of at most MaxBytes.
    // Otherwise IsOpen() is false and Fault() says why, without the file's name
    // ("a FIFO (named pipe), not a regular file", "1099511627776 bytes, more than
    // 4194304", "No such file or directory").
    TCheckedFile(const std::string& Path, uint64_t MaxBytes);
    ~TCheckedFile();
    TCheckedFile(const TCheckedFile&) = delete;
    TCheckedFile& operator=(const TCheckedFile&) = delete;

    bool IsOpen() const { return FFd >= 0; }
    const std::string& Fault() const { return FFault; }
    // The descriptor (opened non-blocking, which changes nothing for a regular file),
    // still this object's to close; -1 when not open.
    int Descriptor() const { return FFd; }
    // The size it had when opened.
    uint64_t Size() const { return FSize; }
    // The descriptor, now the caller's to close; this object forgets it.
    int Release();

    // Reads the whole file into Bytes: Size() bytes at most, fewer if it shrank since.
    // False, with Fault() set, on a read error or when not open.
    bool ReadAll(std::vector<uint8_t>& Bytes);

private:
    int FFd = -1;
    uint64_t FSize = 0;
    std::string FFault;
};

// What a file system entry that is no regular file is, for a message: "a folder",
// "a FIFO (named pipe)", "a character device", "a block device", "a socket"; "" for a
// regular file. Mode is a stat st_mode.
std::string FileKindName(unsigned Mode);
