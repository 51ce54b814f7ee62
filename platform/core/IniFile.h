// IniFile.h -- Windows profile ("INI") files as TIniFile has them: sections and keys
// matched without regard to case, other lines kept, and each write saved at once
// (atomically) so a crash never leaves a half-written file.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class TIniFile {
public:
    // Reads the file if it exists; a missing or unreadable file reads as empty.
    explicit TIniFile(std::string fileName);

    const std::string& FileName() const { return FFileName; }

    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& defaultValue) const;
    // A missing key or a value that is not a decimal integer gives the default.
    int32_t ReadInteger(const std::string& section, const std::string& key,
                        int32_t defaultValue) const;
    // Integers: 0 is false, anything else true; otherwise the default.
    bool ReadBool(const std::string& section, const std::string& key, bool defaultValue) const;

    // Writes create the file and the section as needed and replace the key's value in
    // place. EFileError naming the file when it cannot be written.
    void WriteString(const std::string& section, const std::string& key, const std::string& value);
    void WriteInteger(const std::string& section, const std::string& key, int32_t value);
    void WriteBool(const std::string& section, const std::string& key, bool value); // 1 or 0

private:
    void Save() const;
    std::string FFileName;
    std::vector<std::string> FLines;
};
