// The TZif reader. The data may come from any file: every count is checked
// against the bytes that are there before anything is allocated or read, so
// that malformed data is refused after at most one pass over it.
#include <cstdint>
#include <string_view>

#include "zone/time_zone.h"

namespace brezzet::zone {

namespace {

// The range of a local time type's offset (RFC 9636: -25 to +26 hours, open).
constexpr std::int32_t kMinUtcOffset = -89999;
constexpr std::int32_t kMaxUtcOffset = 93599;
constexpr std::uint32_t kMaxTypes = 256; // a change names its type in one byte

// Big-endian numbers and byte runs from the data; a read past the end fails
// and leaves the reader failed.
class Reader {
  public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    std::size_t Left() const { return bytes_.size() - pos_; }
    bool Skip(std::uint64_t count) {
        if (count > Left()) return false;
        pos_ += std::size_t(count);
        return true;
    }
    std::string_view Take(std::size_t count) {
        std::string_view run = bytes_.substr(pos_, count);
        pos_ += count;
        return run;
    }
    std::uint8_t Byte() { return std::uint8_t(bytes_[pos_++]); }
    // An unsigned number of size bytes (1 to 8), which must be there.
    std::uint64_t Unsigned(int size) {
        std::uint64_t value = 0;
        for (int i = 0; i < size; ++i)
            value = value << 8 | Byte();
        return value;
    }
    // A two's complement number of 4 or 8 bytes, which must be there.
    std::int64_t Signed(int size) {
        std::uint64_t value = Unsigned(size);
        if (size == 4) return std::int32_t(std::uint32_t(value));
        return std::int64_t(value);
    }

  private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

struct Header {
    char version = 0;
    std::uint32_t utIndicators = 0, stdIndicators = 0, leaps = 0;
    std::uint32_t changes = 0, types = 0, abbreviationBytes = 0;

    // The bytes of the data block that follows, with times of timeSize bytes.
    std::uint64_t BlockSize(int timeSize) const {
        return std::uint64_t(changes) * (timeSize + 1) + std::uint64_t(types) * 6 +
               abbreviationBytes + std::uint64_t(leaps) * (timeSize + 4) + stdIndicators +
               utIndicators;
    }
};

// The 44-byte header, its counts sane and its data block present.
bool ReadHeader(Reader& in, int timeSize, Header& h) {
    if (in.Left() < 44 || in.Take(4) != "TZif") return false;
    h.version = char(in.Byte());
    in.Skip(15);
    h.utIndicators = std::uint32_t(in.Unsigned(4));
    h.stdIndicators = std::uint32_t(in.Unsigned(4));
    h.leaps = std::uint32_t(in.Unsigned(4));
    h.changes = std::uint32_t(in.Unsigned(4));
    h.types = std::uint32_t(in.Unsigned(4));
    h.abbreviationBytes = std::uint32_t(in.Unsigned(4));
    return h.types >= 1 && h.types <= kMaxTypes && h.abbreviationBytes >= 1 &&
           (h.utIndicators == 0 || h.utIndicators == h.types) &&
           (h.stdIndicators == 0 || h.stdIndicators == h.types) &&
           h.BlockSize(timeSize) <= in.Left();
}

// The data block that h announces (its size already checked).
bool ReadBlock(Reader& in, const Header& h, int timeSize, detail::ZoneRules& rules) {
    rules.changes.resize(h.changes);
    for (std::int64_t& change : rules.changes)
        change = in.Signed(timeSize);
    for (std::size_t i = 1; i < rules.changes.size(); ++i)
        if (rules.changes[i] <= rules.changes[i - 1]) return false;
    rules.changeType.resize(h.changes);
    for (std::uint8_t& type : rules.changeType)
        if ((type = in.Byte()) >= h.types) return false;

    struct Type {
        std::int32_t utcOffset;
        std::uint8_t isDst, abbreviation;
    };
    Type types[kMaxTypes];
    for (std::uint32_t i = 0; i < h.types; ++i) {
        Type& t = types[i];
        t.utcOffset = std::int32_t(in.Signed(4));
        t.isDst = in.Byte();
        t.abbreviation = in.Byte();
        if (t.utcOffset < kMinUtcOffset || t.utcOffset > kMaxUtcOffset || t.isDst > 1 ||
            t.abbreviation >= h.abbreviationBytes)
            return false;
    }
    std::string_view abbreviations = in.Take(h.abbreviationBytes);
    rules.types.resize(h.types);
    for (std::uint32_t i = 0; i < h.types; ++i) {
        std::size_t end = abbreviations.find('\0', types[i].abbreviation);
        if (end == std::string_view::npos) return false;
        ZoneState& state = rules.types[i];
        state.utcOffset = types[i].utcOffset;
        state.isDst = types[i].isDst;
        state.abbreviation =
            abbreviations.substr(types[i].abbreviation, end - types[i].abbreviation);
    }

    // Leap second records: the files this reads count time without them.
    in.Skip(std::uint64_t(h.leaps) * (timeSize + 4));
    // Whether the changes were given in standard or universal time matters
    // only to a rule-less TZ text; checked for sense, then passed over.
    std::string_view isStd = in.Take(h.stdIndicators), isUt = in.Take(h.utIndicators);
    for (std::size_t i = 0; i < isStd.size() || i < isUt.size(); ++i) {
        char standard = i < isStd.size() ? isStd[i] : 0, universal = i < isUt.size() ? isUt[i] : 0;
        if (standard < 0 || standard > 1 || universal < 0 || universal > 1 ||
            (universal && !standard))
            return false;
    }
    return true;
}

} // namespace

std::optional<TimeZone> ParseTzif(std::string_view bytes, std::string name) {
    Reader in(bytes);
    Header h;
    if (!ReadHeader(in, 4, h)) return std::nullopt;
    detail::ZoneRules rules;
    if (h.version == '\0') {
        // Version 1: 32-bit data and no TZ rule.
        if (!ReadBlock(in, h, 4, rules)) return std::nullopt;
        return TimeZone(std::move(name), std::move(rules));
    }
    if (h.version < '2' || h.version > '4') return std::nullopt;

    // Version 2 and later: the 32-bit block is for old readers; the 64-bit
    // block after a second header, then "\n", the TZ rule and "\n".
    in.Skip(h.BlockSize(4));
    if (!ReadHeader(in, 8, h) || !ReadBlock(in, h, 8, rules)) return std::nullopt;
    std::string_view rest = in.Take(in.Left());
    std::size_t end = rest.find('\n', 1);
    if (rest.empty() || rest[0] != '\n' || end == std::string_view::npos) return std::nullopt;
    std::string_view footer = rest.substr(1, end - 1);
    if (!footer.empty()) {
        // An empty rule leaves the last change's type in force.
        rules.after = detail::ParsePosixTz(footer);
        if (!rules.after) return std::nullopt;
    }
    return TimeZone(std::move(name), std::move(rules));
}

} // namespace brezzet::zone
