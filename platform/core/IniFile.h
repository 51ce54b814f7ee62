// IniFile.h -- Windows profile ("INI") files as TIniFile has them: sections and keys
// matched without regard to case, other lines kept, and each write saved at once
// (atomically) so a crash never leaves a half-written file; or, batched, once for many.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class TIniFile {
public:
    // Settings files are small: a larger one is taken for damaged rather than read.
    static constexpr uint64_t MaxFileBytes = 64 * 1024;

    // Reads the file if it exists; a missing or unreadable file reads as empty, and an
    // unreadable one (or one larger than MaxFileBytes) leaves the reason in ReadError.
    explicit TIniFile(std::string fileName);

    const std::string& FileName() const { return FFileName; }
    // Why the file existed but could not be read (naming it); "" when it was read or
    // did not exist.
    const std::string& ReadError() const { return FReadError; }

    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& defaultValue) const;
    // A missing key or a value that is not a decimal integer gives the default.
    int32_t ReadInteger(const std::string& section, const std::string& key,
                        int32_t defaultValue) const;
    // Integers: 0 is false, anything else true; otherwise the default.
    bool ReadBool(const std::string& section, const std::string& key, bool defaultValue) const;
    // The keys of a section in file order; empty when it has none or is missing.
    std::vector<std::string> ReadSectionKeys(const std::string& section) const;
    bool SectionExists(const std::string& section) const;

    // Writes create the file and the section as needed and replace the key's value in
    // place. EFileError naming the file when it cannot be written.
    void WriteString(const std::string& section, const std::string& key, const std::string& value);
    void WriteInteger(const std::string& section, const std::string& key, int32_t value);
    void WriteBool(const std::string& section, const std::string& key, bool value); // 1 or 0

    // Between BeginUpdate and EndUpdate writes only change the lines held here.
    // EndUpdate saves them once, and only when they differ from what was last read or
    // saved (or tried to be), and says whether it saved; EFileError when that fails.
    void BeginUpdate();
    bool EndUpdate();
    // Saves the lines whether or not they changed; EFileError naming the file.
    void UpdateFile();

private:
    void Save();
    std::string FFileName;
    std::string FReadError;
    std::vector<std::string> FLines;
    std::vector<std::string> FSavedLines; // as last read, or as last saved or tried
    int FUpdating = 0;
};
