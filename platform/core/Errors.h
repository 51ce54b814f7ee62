// Errors.h -- exception types the platform raises. Messages name the file (and line,
// for text formats) so the player and the developer see what went wrong where.
#pragma once
#include <stdexcept>
#include <string>

// A file could not be opened, read or written.
class EFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Text that should be a number is not one.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// No OpenGL context could be made.
class EGLError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
