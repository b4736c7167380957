#include "moment/moment_text.h"

#include "text/ascii.h"

namespace brezzet::moment {

namespace {

constexpr std::size_t kMaxFractionDigits = 9;

// A cursor over the text. A read takes what it asks for and moves on, or
// reports false, which ends the reading: nothing is ever read again.
class Cursor {
  public:
    explicit Cursor(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ == text_.size(); }
    bool Take(char c) {
        if (AtEnd() || text_[pos_] != c) return false;
        ++pos_;
        return true;
    }
    bool AtDigit() const { return !AtEnd() && text::IsDigit(text_[pos_]); }

    // Exactly count digits, the number within [low, high].
    bool Field(int count, int low, int high, int& value) {
        value = 0;
        for (int i = 0; i < count; ++i) {
            if (!AtDigit()) return false;
            value = value * 10 + (text_[pos_++] - '0');
        }
        return value >= low && value <= high;
    }

    // "." and 1 to 9 digits, as nanoseconds; true and 0 when no "." follows.
    bool Fraction(int& nanosecond) {
        nanosecond = 0;
        if (!Take('.')) return true;
        std::optional<FractionDigits> digits = ReadFractionDigits(text_.substr(pos_));
        if (!digits) return false;
        nanosecond = digits->nanosecond;
        pos_ += digits->length;
        return true;
    }

    // One or more digits as a number of seconds, no larger than limit.
    bool Seconds(std::int64_t limit, std::int64_t& value) {
        value = 0;
        if (!AtDigit()) return false;
        for (; AtDigit(); ++pos_) {
            value = value * 10 + (text_[pos_] - '0');
            if (value > limit) return false;
        }
        return true;
    }

  private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// "Z", or a sign, hours 00-23 and minutes 00-59 with or without ":".
bool ReadOffset(Cursor& in, MomentText& m) {
    if (in.Take('Z')) {
        m.hasOffset = true;
        return true;
    }
    int sign = in.Take('+') ? 1 : in.Take('-') ? -1 : 0;
    if (!sign) return true; // no offset
    int hours, minutes;
    if (!in.Field(2, 0, 23, hours)) return false;
    in.Take(':');
    if (!in.Field(2, 0, 59, minutes)) return false;
    m.hasOffset = true;
    m.offsetSeconds = sign * (hours * 3600 + minutes * 60);
    return true;
}

bool ReadCivil(Cursor& in, MomentText& m) {
    CivilTime& c = m.civil;
    if (!in.Field(4, 1, 9999, c.year) || !in.Take('-') || !in.Field(2, 1, 12, c.month) ||
        !in.Take('-') || !in.Field(2, 1, DaysInMonth(c.year, c.month), c.day))
        return false;
    if (in.Take('T') || in.Take(' ')) {
        if (!in.Field(2, 0, 23, c.hour) || !in.Take(':') || !in.Field(2, 0, 59, c.minute) ||
            !in.Take(':') || !in.Field(2, 0, 59, c.second))
            return false;
    }
    return in.Fraction(m.nanosecond) && ReadOffset(in, m);
}

bool ReadEpoch(Cursor& in, MomentText& m) {
    bool negative = in.Take('-');
    std::int64_t whole;
    if (!in.Seconds(negative ? -kFirstSecond : kLastSecond, whole) || !in.Fraction(m.nanosecond))
        return false;
    m.fromEpoch = true;
    m.epochSeconds = negative ? -whole : whole;
    if (negative && m.nanosecond > 0) {
        // -1.25 seconds are -2 seconds and 750000000 nanoseconds.
        m.epochSeconds -= 1;
        m.nanosecond = 1000000000 - m.nanosecond;
    }
    return m.epochSeconds >= kFirstSecond;
}

} // namespace

std::optional<FractionDigits> ReadFractionDigits(std::string_view text) {
    FractionDigits f;
    for (; f.length < text.size() && text::IsDigit(text[f.length]); ++f.length) {
        if (f.length == kMaxFractionDigits) return std::nullopt;
        f.nanosecond = f.nanosecond * 10 + (text[f.length] - '0');
    }
    if (f.length == 0) return std::nullopt;
    for (std::size_t i = f.length; i < kMaxFractionDigits; ++i)
        f.nanosecond *= 10;
    return f;
}

std::optional<MomentText> ReadMomentText(std::string_view text) {
    Cursor in(text);
    MomentText m;
    bool read = in.Take('@') ? ReadEpoch(in, m) : ReadCivil(in, m);
    if (!read || !in.AtEnd()) return std::nullopt;
    return m;
}

} // namespace brezzet::moment
