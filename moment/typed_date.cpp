#include "moment/typed_date.h"

#include "text/ascii.h"
#include "text/utf.h"

namespace brezzet::moment {

namespace {

constexpr bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

constexpr bool IsDateSeparator(char c) {
    return c == '/' || c == '.' || c == '-' || c == ',' || IsBlank(c);
}

// The characters outside ASCII that are not letters: blanks, punctuation and
// symbols that could stand next to a date.
struct Range {
    char32_t first, last;
};
constexpr Range kNotLetters[] = {
    {0x80, 0xBF},     {0xD7, 0xD7},     {0xF7, 0xF7},     {0x2000, 0x206F},
    {0x3000, 0x303F}, {0xD800, 0xDFFF}, {0xFF00, 0xFF65}, {0xFFF0, 0xFFFF},
};

// A cursor over the text. A read takes what it asks for and moves on, or
// reports false, which ends the reading.
class Cursor {
  public:
    explicit Cursor(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ == text_.size(); }
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
    bool AtDigit() const { return text::IsDigit(Peek()); }
    bool Take(char c) {
        if (AtEnd() || text_[pos_] != c) return false;
        ++pos_;
        return true;
    }

    // One or more blanks.
    bool Blanks() {
        std::size_t start = pos_;
        while (IsBlank(Peek()))
            ++pos_;
        return pos_ > start;
    }

    // min to max digits (and no more), the number within [low, high].
    bool Number(int min, int max, int low, int high, int& value) {
        value = 0;
        int digits = 0;
        for (; AtDigit(); ++digits) {
            if (digits == max) return false;
            value = value * 10 + (text_[pos_++] - '0');
        }
        return digits >= min && value >= low && value <= high;
    }

    // A fraction's 1 to 9 digits, as nanoseconds.
    bool Fraction(int& nanosecond) {
        std::optional<FractionDigits> digits = ReadFractionDigits(text_.substr(pos_));
        if (!digits) return false;
        nanosecond = digits->nanosecond;
        pos_ += digits->length;
        return true;
    }

    // The length in bytes of the letter at the cursor, 0 when none stands
    // there.
    std::size_t LetterLength() const {
        if (AtEnd()) return 0;
        if (text::IsAsciiLetter(text_[pos_])) return 1;
        auto bytes = reinterpret_cast<const unsigned char*>(text_.data() + pos_);
        int length = text::WellFormedSequenceLength(bytes, text_.size() - pos_);
        if (length < 2) return 0;
        char32_t code = bytes[0] & (0x7F >> length);
        for (int i = 1; i < length; ++i)
            code = code << 6 | (bytes[i] & 0x3F);
        for (const Range& r : kNotLetters)
            if (code >= r.first && code <= r.last) return 0;
        return std::size_t(length);
    }

    // One or more letters, then at most one "." or ",".
    bool Word() {
        std::size_t length = LetterLength();
        if (length == 0) return false;
        for (; length > 0; length = LetterLength())
            pos_ += length;
        if (!Take('.')) Take(',');
        return true;
    }

  private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// Three numbers in the scan order, one separator between them, the same
// both times; a "." may end a date written with dots.
bool ReadDate(Cursor& in, std::string_view order, CivilTime& c) {
    char separator = '\0';
    int year = 0, month = 0, day = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (i > 0) {
            if (i == 1) separator = in.Peek();
            if (!IsDateSeparator(separator) || !in.Take(separator)) return false;
        }
        bool read = order[i] == 'y'   ? in.Number(4, 4, 1, 9999, year)
                    : order[i] == 'm' ? in.Number(1, 2, 1, 12, month)
                                      : in.Number(1, 2, 1, 31, day);
        if (!read) return false;
    }
    if (day > DaysInMonth(year, month)) return false;
    if (separator == '.') in.Take('.');
    c.year = year, c.month = month, c.day = day;
    return true;
}

// h:mm or h:mm:ss, then a fraction after the seconds.
bool ReadTime(Cursor& in, CivilTime& c, int& nanosecond) {
    if (!in.Number(1, 2, 0, 23, c.hour) || !in.Take(':') || !in.Number(2, 2, 0, 59, c.minute))
        return false;
    if (!in.Take(':')) return true;
    if (!in.Number(2, 2, 0, 59, c.second)) return false;
    if (in.Take('.') || in.Take(',')) return in.Fraction(nanosecond);
    return true;
}

// "mdy", "dmy", "ymd" or another order of the three letters.
bool IsScanOrder(std::string_view order) {
    return order.size() == 3 && order.find('d') != order.npos && order.find('m') != order.npos &&
           order.find('y') != order.npos;
}

} // namespace

std::optional<MomentText> ReadTypedMomentText(std::string_view text, std::string_view scanOrder) {
    if (!IsScanOrder(scanOrder)) return std::nullopt;
    Cursor in(text);
    MomentText m;
    bool word = false;
    if (in.LetterLength() > 0) {
        if (!in.Word() || !in.Blanks()) return std::nullopt;
        word = true;
    }
    if (!ReadDate(in, scanOrder, m.civil)) return std::nullopt;
    // The word may also follow the date, before the time; never the time,
    // where it could be a 12-hour "PM" or a zone that would change the moment.
    bool blanks = in.Blanks();
    if (blanks && !word && !in.AtDigit()) {
        if (!in.Word()) return std::nullopt;
        blanks = in.Blanks();
    }
    if (blanks && !ReadTime(in, m.civil, m.nanosecond)) return std::nullopt;
    if (!in.AtEnd()) return std::nullopt;
    return m;
}

} // namespace brezzet::moment
