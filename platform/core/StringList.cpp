// StringList.cpp -- text files split into lines the way the class library's string list
// loads them: CR LF, a lone LF and a lone CR each end a line.
#include "platform/core/StringList.h"

#include "platform/core/Files.h"

std::vector<std::string> LoadStringList(const std::string& path) {
    const std::vector<uint8_t> bytes = ReadFileBytes(path);
    return SplitLines(std::string(bytes.begin(), bytes.end()));
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        lines.push_back(text.substr(start, i - start));
        i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
        start = i;
    }
    // Text after the last break is a line of its own; a final break adds none.
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}
