// IniFile.cpp -- Windows profile files: "[Section]" headers and "key=value" lines,
// names matched without regard to case, every other line kept as it was. Values are
// read the way the profile functions read them (surrounding blanks trimmed, one pair
// of enclosing quotes removed); each write rewrites the file atomically at once.
#include "platform/core/IniFile.h"

#include "platform/core/Convert.h"
#include "platform/core/Errors.h"
#include "platform/core/Files.h"
#include "platform/core/StringList.h"

namespace {

// The profile functions write Windows line breaks.
constexpr const char* LineBreak = "\r\n";

std::string Trim(const std::string& s) {
    const char* blanks = " \t";
    size_t first = s.find_first_not_of(blanks);
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

bool SameName(const std::string& a, const std::string& b) {
    return LowerCase(a) == LowerCase(b);
}

// True for a "[name]" line; name receives what stands between the brackets.
bool IsSectionLine(const std::string& line, std::string& name) {
    const std::string text = Trim(line);
    if (text.empty() || text[0] != '[') return false;
    size_t close = text.find(']');
    name = Trim(text.substr(1, close == std::string::npos ? std::string::npos : close - 1));
    return true;
}

// True for a "key=value" line; key and value are trimmed.
bool IsKeyLine(const std::string& line, std::string& key, std::string& value) {
    size_t equals = line.find('=');
    if (equals == std::string::npos) return false;
    key = Trim(line.substr(0, equals));
    value = Trim(line.substr(equals + 1));
    return !key.empty();
}

std::string Unquote(const std::string& value) {
    if (value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0])
        return value.substr(1, value.size() - 2);
    return value;
}

// The lines [Begin, End) after a section's header, up to the next header.
struct TSectionRange {
    size_t Header = 0, Begin = 0, End = 0;
    bool Found = false;
};

TSectionRange FindSection(const std::vector<std::string>& lines, const std::string& section) {
    TSectionRange range;
    std::string name;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!IsSectionLine(lines[i], name)) continue;
        if (range.Found) {
            range.End = i;
            return range;
        }
        if (SameName(name, section)) {
            range.Found = true;
            range.Header = i;
            range.Begin = i + 1;
        }
    }
    range.End = lines.size();
    return range;
}

// Index of the key's line within the section, or npos.
size_t FindKey(const std::vector<std::string>& lines, const TSectionRange& range,
               const std::string& key, std::string* value = nullptr) {
    std::string lineKey, lineValue;
    for (size_t i = range.Begin; i < range.End; ++i)
        if (IsKeyLine(lines[i], lineKey, lineValue) && SameName(lineKey, key)) {
            if (value) *value = lineValue;
            return i;
        }
    return std::string::npos;
}

} // namespace

TIniFile::TIniFile(std::string fileName) : FFileName(std::move(fileName)) {
    try {
        if (FileExists(FFileName)) {
            const std::vector<uint8_t> bytes = ReadFileBytes(FFileName, MaxFileBytes);
            FLines = SplitLines(std::string(bytes.begin(), bytes.end()));
        }
    } catch (const EFileError& e) {
        // An unreadable file reads as empty, as the profile functions treat it.
        FReadError = e.what();
    }
    FSavedLines = FLines;
}

std::string TIniFile::ReadString(const std::string& section, const std::string& key,
                                 const std::string& defaultValue) const {
    TSectionRange range = FindSection(FLines, section);
    std::string value;
    if (!range.Found || FindKey(FLines, range, key, &value) == std::string::npos)
        return defaultValue;
    return Unquote(value);
}

int32_t TIniFile::ReadInteger(const std::string& section, const std::string& key,
                              int32_t defaultValue) const {
    try {
        return StrToInt(Trim(ReadString(section, key, "")));
    } catch (const EConvertError&) {
        return defaultValue;
    }
}

bool TIniFile::ReadBool(const std::string& section, const std::string& key,
                        bool defaultValue) const {
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

std::vector<std::string> TIniFile::ReadSectionKeys(const std::string& section) const {
    std::vector<std::string> keys;
    const TSectionRange range = FindSection(FLines, section);
    if (!range.Found) return keys;
    std::string key, value;
    for (size_t i = range.Begin; i < range.End; ++i)
        if (IsKeyLine(FLines[i], key, value)) keys.push_back(key);
    return keys;
}

bool TIniFile::SectionExists(const std::string& section) const {
    return FindSection(FLines, section).Found;
}

void TIniFile::WriteString(const std::string& section, const std::string& key,
                           const std::string& value) {
    TSectionRange range = FindSection(FLines, section);
    if (!range.Found) {
        FLines.push_back("[" + section + "]");
        FLines.push_back(key + "=" + value);
        Save();
        return;
    }
    std::string oldValue;
    size_t line = FindKey(FLines, range, key, &oldValue);
    if (line != std::string::npos) {
        std::string storedKey;
        IsKeyLine(FLines[line], storedKey, oldValue);
        FLines[line] = storedKey + "=" + value;
    } else {
        // A new key goes after the section's last non-blank line, so blank lines that
        // separate it from the next section stay where they are.
        size_t at = range.End;
        while (at > range.Begin && Trim(FLines[at - 1]).empty())
            --at;
        FLines.insert(FLines.begin() + std::ptrdiff_t(at), key + "=" + value);
    }
    Save();
}

void TIniFile::WriteInteger(const std::string& section, const std::string& key, int32_t value) {
    WriteString(section, key, std::to_string(value));
}

void TIniFile::WriteBool(const std::string& section, const std::string& key, bool value) {
    WriteString(section, key, value ? "1" : "0");
}

void TIniFile::BeginUpdate() {
    ++FUpdating;
}

bool TIniFile::EndUpdate() {
    if (FUpdating > 0) --FUpdating;
    if (FUpdating > 0 || FLines == FSavedLines) return false;
    Save();
    return true;
}

void TIniFile::UpdateFile() {
    Save();
}

void TIniFile::Save() {
    if (FUpdating > 0) return; // EndUpdate saves
    // Remembered before trying: a file that cannot be written is tried again only when
    // the settings change again (or by UpdateFile), not on every call.
    FSavedLines = FLines;
    std::string text;
    for (const std::string& line : FLines)
        text += line + LineBreak;
    SaveFileAtomic(FFileName, std::vector<uint8_t>(text.begin(), text.end()));
}
