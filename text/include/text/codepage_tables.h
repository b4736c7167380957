// Generated 8-bit code-page tables (plain data, no dependencies).
#pragma once

namespace brezzet::text {

// One 8-bit character set: its identifier, name, console code page, and the
// 16-bit unit of each of its 256 bytes (0 for an undefined byte).
struct CodePageTable {
    int charset;
    const char* name;
    unsigned codePage;
    const char16_t* units;
};

// The table for a code page or a character-set identifier; null if unknown.
const CodePageTable* FindCodePage(unsigned codePage);
const CodePageTable* FindCharsetTable(int charset);

} // namespace brezzet::text
