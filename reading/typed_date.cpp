#include "reading/typed_date.h"

#include "reading/fields.h"
#include "reading/text_cursor.h"
#include "reading/time_of_day.h"
#include "text/ascii.h"
#include "text/utf.h"

namespace brezzet::reading {

namespace {

constexpr bool IsDateSeparator(char c) {
    return c == '/' || c == '.' || c == '-' || c == ',' || c == ' ' || c == '\t';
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

// The length in bytes of the letter at the cursor, 0 when none stands there.
std::size_t LetterLength(const TextCursor& in) {
    std::string_view rest = in.Rest();
    if (rest.empty()) return 0;
    if (text::IsAsciiLetter(rest[0])) return 1;
    const text::Utf8Char c = text::DecodeUtf8(rest);
    if (c.code < 0x80 || c.code >= text::kStrayByte) return 0;
    for (const Range& r : kNotLetters)
        if (c.code >= r.first && c.code <= r.last) return 0;
    return c.length;
}

// One or more letters, then at most one "." or ",".
bool ReadWord(TextCursor& in) {
    std::size_t length = LetterLength(in);
    if (length == 0) return false;
    for (; length > 0; length = LetterLength(in))
        in.Advance(length);
    if (!in.Take('.')) in.Take(',');
    return true;
}

// Three numbers in the scan order, one separator between them, the same
// both times; a "." may end a date written with dots.
// The day's value is checked with the other fields, by Resolve.
bool ReadDate(TextCursor& in, std::string_view order, CivilTime& c) {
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
    if (separator == '.') in.Take('.');
    c.year = year, c.month = month, c.day = day;
    return true;
}

// "mdy", "dmy", "ymd" or another order of the three letters.
bool IsScanOrder(std::string_view order) {
    return order.size() == 3 && order.find('d') != order.npos && order.find('m') != order.npos &&
           order.find('y') != order.npos;
}

} // namespace

bool ReadTypedDate(TextCursor& in, std::string_view scanOrder, Fields& m, bool wide) {
    if (!IsScanOrder(scanOrder)) return false;
    // %DATE% and %TIME% themselves have spaces and tabs alone.
    auto blanks = [&] {
        if (wide) return in.Blanks();
        std::size_t start = in.Position();
        while (in.Take(' ') || in.Take('\t')) {
        }
        return in.Position() > start;
    };
    bool word = false;
    if (LetterLength(in) > 0) {
        if (!ReadWord(in) || !blanks()) return false;
        word = true;
    }
    if (!ReadDate(in, scanOrder, m.civil)) return false;
    // The word may also follow the date, before the time; never the time,
    // where it could be a zone that would change the moment.
    std::size_t end = in.Position();
    bool before = blanks();
    if (before && !word && !in.AtDigit()) {
        if (!ReadWord(in)) {
            in.MoveTo(end);
            return true;
        }
        end = in.Position();
        before = blanks();
    }
    const Fields date = m;
    if (!before || !ReadTimeOfDay(in, m.civil, m.nanosecond, wide)) {
        in.MoveTo(end);
        m = date;
    }
    return true;
}

std::optional<MomentText> ReadTypedMomentText(std::string_view text, std::string_view scanOrder) {
    // A typed date writes its year: the context's clock is never asked.
    static const ReadingContext kNoContext;
    TextCursor in(text);
    Fields f;
    if (!ReadTypedDate(in, scanOrder, f, false) || !in.AtEnd()) return std::nullopt;
    return Resolve(f, kNoContext);
}

} // namespace brezzet::reading
