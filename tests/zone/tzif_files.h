// TZif files made for tests: a data block as plain values, and the bytes of
// a version 1 file or a version 2+ file with its footer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brezzet::zone::test {

using namespace std::string_literals;

struct Type {
    std::int32_t utcOffset;
    std::uint8_t isDst;
    std::uint8_t abbreviation; // place in Block::abbreviations
};

// One data block of a TZif file.
struct Block {
    std::vector<std::int64_t> changes = {};
    std::vector<std::uint8_t> changeTypes = {};
    std::vector<Type> types = {};
    std::string abbreviations = {};    // zero-ended texts
    std::uint32_t leaps = 0;           // leap second records, filled with zeros
    std::string isStd = {}, isUt = {}; // indicator bytes
};

inline void Put(std::string& out, std::uint64_t value, int size) {
    for (int i = size - 1; i >= 0; --i)
        out += char(value >> (8 * i) & 0xFF);
}

inline std::string Header(char version, const Block& b) {
    std::string out = "TZif"s + version + std::string(15, '\0');
    for (std::size_t count : {b.isUt.size(), b.isStd.size(), std::size_t(b.leaps), b.changes.size(),
                              b.types.size(), b.abbreviations.size()})
        Put(out, count, 4);
    return out;
}

inline std::string Data(const Block& b, int timeSize) {
    std::string out;
    for (std::int64_t change : b.changes)
        Put(out, std::uint64_t(change), timeSize);
    for (std::uint8_t type : b.changeTypes)
        out += char(type);
    for (const Type& t : b.types) {
        Put(out, std::uint32_t(t.utcOffset), 4);
        out += char(t.isDst);
        out += char(t.abbreviation);
    }
    out += b.abbreviations;
    out += std::string(b.leaps * (timeSize + 4), '\0');
    return out + b.isStd + b.isUt;
}

inline std::string Version1(const Block& b) {
    return Header('\0', b) + Data(b, 4);
}

// A version 2+ file without its footer; the 32-bit block is old's, by
// default the least one.
inline const Block kLeastBlock{.types = {{0, 0, 0}}, .abbreviations = "\0"s};
inline std::string Blocks(const Block& b, char version = '2', const Block& old = kLeastBlock) {
    return Header(version, old) + Data(old, 4) + Header(version, b) + Data(b, 8);
}

inline std::string Version2(const Block& b, const std::string& footer, char version = '2',
                            const Block& old = kLeastBlock) {
    return Blocks(b, version, old) + "\n" + footer + "\n";
}

} // namespace brezzet::zone::test
