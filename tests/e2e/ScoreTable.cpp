// ScoreTable.cpp -- 24-byte records: length byte, 16 name bytes, 3 spare, score (LE).
#include "ScoreTable.h"

std::string TableWithLastRowZero() {
    std::string table;
    for (int i = 0; i < 10; ++i) {
        std::string record(24, '\0');
        record[0] = 3;
        record.replace(1, 3, "Bot");
        // Row 0 gets 4000, row 8 gets 800 and row 9 gets 0, so the rows start in descending order.
        const uint32_t score = i < 9 ? uint32_t(4000 - 400 * i) : 0;
        for (int b = 0; b < 4; ++b)
            record[size_t(20 + b)] = char((score >> (8 * b)) & 0xFF);
        table += record;
    }
    return table;
}

uint32_t ScoreAt(const std::string& Table, int Row) {
    // Row is not checked, so Table must hold at least 24 * (Row + 1) bytes.
    const auto* r = reinterpret_cast<const unsigned char*>(Table.data()) + 24 * Row;
    return uint32_t(r[20]) | uint32_t(r[21]) << 8 | uint32_t(r[22]) << 16 | uint32_t(r[23]) << 24;
}

std::string NameAt(const std::string& Table, int Row) {
    // Only the length byte ends the name; letters left behind it are not returned.
    return Table.substr(size_t(24 * Row + 1), size_t(uint8_t(Table[size_t(24 * Row)])));
}
