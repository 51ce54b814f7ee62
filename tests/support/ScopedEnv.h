// ScopedEnv.h -- sets (or removes) an environment variable for the life of the object
// and puts the old value back afterwards, for tests of XDG folder lookups.
#pragma once
#include <cstdlib>
#include <optional>
#include <string>

class TScopedEnv {
public:
    // Value std::nullopt removes the variable.
    TScopedEnv(std::string Name, const std::optional<std::string>& Value) : FName(std::move(Name)) {
        if (const char* old = std::getenv(FName.c_str())) FOld = old;
        if (Value)
            setenv(FName.c_str(), Value->c_str(), 1);
        else
            unsetenv(FName.c_str());
    }
    ~TScopedEnv() {
        if (FOld)
            setenv(FName.c_str(), FOld->c_str(), 1);
        else
            unsetenv(FName.c_str());
    }
    TScopedEnv(const TScopedEnv&) = delete;
    TScopedEnv& operator=(const TScopedEnv&) = delete;

private:
    std::string FName;
    std::optional<std::string> FOld;
};
