#include "foreign/gnu_format.h"

#include <cstdint>

#include "calendar_texts.h"
#include "cldr_pattern.h"
#include "moment/civil_time.h"
#include "text_out.h"

namespace brezzet::foreign {

namespace {

using lang::CldrContext;
using lang::CldrWidth;

// Widths beyond this are read as this: a field of thousands of blanks is a
// typing error, not a stamp.
constexpr int kMaxWidth = 4096;

// What stands between the % and the conversion.
struct Spec {
    char pad = 0;       // '-' none, '_' blanks, '0' or '+' zeros; 0: the conversion's own
    bool upper = false; // ^
    bool swap = false;  // #: names in capitals, am and pm and zone names in small letters
    int width = -1;     // none
    char modifier = 0;  // 'E' or 'O'
};

// Which conversions a modifier may stand before; with any other the
// conversion is written as it stands.
constexpr std::string_view kNotAfterE = "aAbBdDeFgGhHIjklmMNSUVwW";
constexpr std::string_view kNotAfterO = "aAcDFqxXY";
// The numbers that have alternative digits under O.
constexpr std::string_view kAlternative = "CdegGHIjklmMSuUVwWyz";
// The month names, which # writes in capitals even where a modifier does
// not belong.
constexpr std::string_view kMonthNames = "bBh";

class GnuWriter {
  public:
    GnuWriter(String& out, const moment::ZonedMoment& m, const GnuSettings& settings)
        : out_(out), m_(m), c_(m.civil), settings_(settings) {}

    void Write(std::string_view format);

  private:
    // One conversion; false when it is not one that GNU date knows.
    bool Convert(char conversion, const Spec& spec, int colons);

    void Pad(int count, char with) {
        if (count > 0) out_.append(static_cast<std::size_t>(count), with);
    }
    static int WidthOf(const Spec& spec) { return spec.pad == '-' ? 0 : spec.width; }
    static char PadCharOf(const Spec& spec) {
        return spec.pad == '0' || spec.pad == '+' ? '0' : ' ';
    }

    // A text padded on the left to the field width.
    void Text(std::string_view text, const Spec& spec, Case c) {
        Pad(WidthOf(spec) - CharacterCount(text), PadCharOf(spec));
        AppendCased(out_, text, c);
    }
    // What was appended from `start` on, in capitals under ^, padded on the
    // left to the field width.
    void PadTail(std::size_t start, const Spec& spec) {
        CaseTail(out_, start, spec.upper ? Case::kUpper : Case::kAsIs);
        const int count = WidthOf(spec) - CharacterCount(std::string_view(out_).substr(start));
        if (count > 0) out_.insert(start, static_cast<std::size_t>(count), PadCharOf(spec));
    }
    // Digits after a sign (none, '-' or '+'), filling `digits` places with
    // the sign unless the width says otherwise: zeros go between the sign
    // and the digits, blanks before the sign.
    void Signed(std::string_view body, char sign, int digits, const Spec& spec, char ownPad) {
        const char pad = spec.pad ? spec.pad : ownPad;
        const int width = spec.width < 0 ? digits : spec.width;
        const int shortage = width - (sign ? 1 : 0) - static_cast<int>(body.size());
        const int padding = pad == '-' || shortage <= 0 ? 0 : shortage;
        if (pad == '_') Pad(padding, ' ');
        if (sign) out_ += sign;
        if (pad != '_') Pad(padding, '0');
        out_ += body;
    }
    void Number(std::int64_t value, int digits, const Spec& spec, char ownPad = '0') {
        if (digits == 2 && spec.pad == 0 && spec.width < 0 && value >= 0 && value < 100) {
            // The common two places of a date or a time.
            const char pair[2] = {value < 10 ? (ownPad == '_' ? ' ' : '0') : char('0' + value / 10),
                                  char('0' + value % 10)};
            out_.append(pair, 2);
            return;
        }
        char buffer[24];
        Signed(DigitsOf(value, buffer), value < 0 ? '-' : 0, digits, spec, ownPad);
    }
    // A year or its part: under + with more places than its own (or a
    // year beyond 9999), with a plus sign.
    void Yearish(std::int64_t value, int digits, const Spec& spec) {
        const char pad = spec.pad ? spec.pad : yearPad_;
        const bool plus =
            pad == '+' && value >= 0 && ((digits == 2 ? 99 : 9999) < value || digits < spec.width);
        char buffer[24];
        Signed(DigitsOf(value, buffer),
               value < 0 ? '-'
               : plus    ? '+'
                         : 0,
               digits, spec, yearPad_ ? yearPad_ : '0');
    }
    static std::string_view DigitsOf(std::int64_t value, char (&buffer)[24]) {
        std::uint64_t magnitude =
            value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
        int at = 24;
        do {
            buffer[--at] = char('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        return std::string_view(buffer + at, 24 - at);
    }

    void Offset(const Spec& spec, int colons);
    // Whether the modifier asks for the alternative digits of a number (a
    // zone's offset has none west of UTC).
    bool Alternative(char conversion, char modifier) const {
        if (modifier == 'E') return conversion == 'C' || conversion == 'y' || conversion == 'Y';
        if (modifier != 'O' || kAlternative.find(conversion) == kAlternative.npos) return false;
        return conversion != 'z' || m_.utcOffset >= 0;
    }
    void Nanoseconds(const Spec& spec);
    void Composite(std::string_view format, const Spec& spec) {
        const std::size_t start = out_.size();
        Write(format);
        PadTail(start, spec);
    }
    void Pattern(lang::CldrPattern which, std::string_view fallback, const Spec& spec) {
        const std::size_t start = out_.size();
        if (settings_.language != 0) AppendCldrPattern(out_, settings_.language, which, m_);
        if (out_.size() == start) Write(fallback);
        PadTail(start, spec);
    }
    // A conversion that GNU date does not know: the text from the % on.
    void AsItStands(std::string_view text, const Spec& spec) {
        Text(text, spec, spec.upper ? Case::kUpper : Case::kAsIs);
    }

    std::string_view Month(const Spec& spec, CldrWidth width) const {
        const CldrContext context =
            spec.modifier == 'O' ? CldrContext::kStandAlone : CldrContext::kFormat;
        return MonthName(settings_.language, c_.month, context, width);
    }
    std::string_view Weekday(CldrWidth width) {
        return WeekdayName(settings_.language, Week().weekdayFromSunday, CldrContext::kFormat,
                           width);
    }
    int Hour12() const { return c_.hour % 12 == 0 ? 12 : c_.hour % 12; }

    String& out_;
    const moment::ZonedMoment& m_;
    const moment::CivilTime& c_;
    const GnuSettings& settings_;
    // The week-based fields, worked out for the first conversion that needs
    // them.
    const moment::WeekFields& Week() {
        if (!weekKnown_) {
            week_ = moment::WeekFieldsOf(c_.year, c_.month, c_.day);
            weekKnown_ = true;
        }
        return week_;
    }
    moment::WeekFields week_;
    bool weekKnown_ = false;
    char yearPad_ = 0; // the padding flag of a %D around the year
};

void GnuWriter::Write(std::string_view format) {
    std::size_t i = 0;
    while (i < format.size()) {
        const std::size_t percent = format.find('%', i);
        if (percent == std::string_view::npos) {
            out_ += format.substr(i);
            return;
        }
        if (percent > i) out_.append(format.data() + i, percent - i);

        Spec spec;
        std::size_t j = percent + 1;
        for (; j < format.size(); ++j) {
            const char f = format[j];
            if (f == '^') {
                spec.upper = true;
            } else if (f == '#') {
                spec.swap = true;
            } else if (f == '-' || f == '_' || f == '0' || f == '+') {
                spec.pad = f;
            } else {
                break;
            }
        }
        if (j < format.size() && format[j] >= '1' && format[j] <= '9') {
            spec.width = 0;
            for (; j < format.size() && format[j] >= '0' && format[j] <= '9'; ++j) {
                spec.width = spec.width * 10 + (format[j] - '0');
                if (spec.width > kMaxWidth) spec.width = kMaxWidth;
            }
        }
        if (j < format.size() && (format[j] == 'E' || format[j] == 'O'))
            spec.modifier = format[j++];
        if (j >= format.size()) {
            // A % at the end with what follows it.
            AsItStands(format.substr(percent), spec);
            return;
        }

        char conversion = format[j];
        int colons = 0;
        if (conversion == ':') {
            std::size_t k = j;
            while (k < format.size() && format[k] == ':')
                ++k;
            colons = static_cast<int>(k - j);
            if (k >= format.size() || format[k] != 'z') {
                // Colons stand before z alone: the text up to the first.
                AsItStands(format.substr(percent, j + 1 - percent), spec);
                i = j + 1;
                continue;
            }
            j = k;
            conversion = 'z';
        }
        const std::string_view text = format.substr(percent, j + 1 - percent);
        // GNU date reads %-N as the digits of its clock's resolution, which
        // here is the nanosecond.
        if (text == "%-N") spec = Spec{0, false, false, 9, 0};
        if (conversion == '%' && j != percent + 1) {
            // GNU date pads %% with flags or a width as if it were a
            // place shorter.
            AsItStands(text.substr(1), spec);
            out_.insert(out_.size() - (text.size() - 1), 1, '%');
        } else if ((spec.modifier == 'E' && kNotAfterE.find(conversion) != kNotAfterE.npos) ||
                   (spec.modifier == 'O' && kNotAfterO.find(conversion) != kNotAfterO.npos) ||
                   colons > 3) {
            Spec shown = spec;
            shown.upper |= spec.swap && kMonthNames.find(conversion) != kMonthNames.npos;
            // Of %Oq GNU date writes the % and the modifier with the letter.
            AsItStands(conversion == 'q' ? std::string_view("%Oq") : text, shown);
        } else if (Alternative(conversion, spec.modifier)) {
            // The locale's alternative numbers, which the C locale has not:
            // the number as the C library writes it, padded as a text. The
            // C library knows no colons: it writes "%O:" as it stands.
            const std::size_t start = out_.size();
            if (colons > 0) {
                out_ += "%O:";
            } else {
                Spec plain;
                if (conversion == 'C' || conversion == 'G' || conversion == 'Y') plain.pad = '-';
                Convert(conversion, plain, 0);
            }
            PadTail(start, spec);
        } else if (!Convert(conversion, spec, colons)) {
            AsItStands(text, spec);
        }
        i = j + 1;
    }
}

bool GnuWriter::Convert(char conversion, const Spec& spec, int colons) {
    const Case names = spec.upper || spec.swap ? Case::kUpper : Case::kAsIs;
    const Case caps = spec.upper ? Case::kUpper : Case::kAsIs;
    const LanguageCode language = settings_.language;
    switch (conversion) {
    case '%': Text("%", spec, caps); break;
    case 'a': Text(Weekday(CldrWidth::kAbbreviated), spec, names); break;
    case 'A': Text(Weekday(CldrWidth::kWide), spec, names); break;
    case 'b':
    case 'h': Text(Month(spec, CldrWidth::kAbbreviated), spec, names); break;
    case 'B': Text(Month(spec, CldrWidth::kWide), spec, names); break;
    case 'c': Pattern(lang::CldrPattern::kDateTimeMedium, "%a %b %e %H:%M:%S %-Y", spec); break;
    case 'C': Yearish(moment::FloorDiv(c_.year, 100), 2, spec); break;
    case 'd': Number(c_.day, 2, spec); break;
    case 'D': {
        // The flag of the padding reaches the year.
        const char outer = yearPad_;
        yearPad_ = spec.pad;
        Composite("%m/%d/%y", spec);
        yearPad_ = outer;
        break;
    }
    case 'e': Number(c_.day, 2, spec, '_'); break;
    case 'F': {
        // The year takes what the width leaves beside "-MM-DD"; without a
        // width it has four places, or as many as it needs under a flag.
        const std::size_t start = out_.size();
        Spec year = spec;
        year.width = spec.width >= 6 ? spec.width - 6 : spec.width >= 0 || spec.pad ? 0 : 4;
        Yearish(c_.year, 4, year);
        out_ += '-';
        AppendDigits(out_, c_.month, 2);
        out_ += '-';
        AppendDigits(out_, c_.day, 2);
        CaseTail(out_, start, caps);
        break;
    }
    case 'g': Yearish(moment::FloorMod(Week().isoYear, 100), 2, spec); break;
    case 'G': Yearish(Week().isoYear, 4, spec); break;
    case 'H': Number(c_.hour, 2, spec); break;
    case 'I': Number(Hour12(), 2, spec); break;
    case 'j': Number(Week().dayOfYear, 3, spec); break;
    case 'k': Number(c_.hour, 2, spec, '_'); break;
    case 'l': Number(Hour12(), 2, spec, '_'); break;
    case 'm': Number(c_.month, 2, spec); break;
    case 'M': Number(c_.minute, 2, spec); break;
    case 'n': Text(settings_.lineEnd, spec, Case::kAsIs); break;
    case 'N': Nanoseconds(spec); break;
    case 'p': Text(AmPmName(language, c_.hour >= 12), spec, spec.swap ? Case::kLower : caps); break;
    case 'P': Text(AmPmName(language, c_.hour >= 12), spec, Case::kLower); break;
    case 'q': Number((c_.month - 1) / 3 + 1, 1, spec); break;
    case 'r': Composite("%I:%M:%S %p", spec); break;
    case 'R': Composite("%H:%M", spec); break;
    case 's': Number(m_.epochSeconds, 1, spec); break;
    case 'S': Number(c_.second, 2, spec); break;
    case 't': Text("\t", spec, Case::kAsIs); break;
    case 'T': Composite("%H:%M:%S", spec); break;
    case 'u': Number(Week().isoWeekday, 1, spec); break;
    case 'U': Number((Week().dayOfYear - 1 + 7 - Week().weekdayFromSunday) / 7, 2, spec); break;
    case 'V': Number(Week().isoWeek, 2, spec); break;
    case 'w': Number(Week().weekdayFromSunday, 1, spec); break;
    case 'W':
        Number((Week().dayOfYear - 1 + 7 - (Week().weekdayFromSunday + 6) % 7) / 7, 2, spec);
        break;
    case 'x': Pattern(lang::CldrPattern::kDateMedium, "%m/%d/%y", spec); break;
    case 'X': Pattern(lang::CldrPattern::kTimeMedium, "%H:%M:%S", spec); break;
    case 'y': Yearish(moment::FloorMod(c_.year, 100), 2, spec); break;
    case 'Y': Yearish(c_.year, 4, spec); break;
    case 'z': Offset(spec, colons); break;
    case 'Z':
        Text(m_.utc ? std::string_view("UTC") : std::string_view(m_.zoneName), spec,
             spec.swap ? Case::kLower : caps);
        break;
    default: return false;
    }
    return true;
}

// +hhmm, +hh:mm, +hh:mm:ss, or the shortest of those that holds the offset
// (%:::z); the seconds and minutes beyond a form's own are cut off.
void GnuWriter::Offset(const Spec& spec, int colons) {
    const int offset = m_.utcOffset;
    const int magnitude = offset < 0 ? -offset : offset;
    const int hours = magnitude / 3600, minutes = magnitude / 60 % 60, seconds = magnitude % 60;
    if (colons == 3) colons = seconds != 0 ? 2 : minutes != 0 ? 1 : -1;
    char scratch[24];
    if (colons <= 0) {
        // %z: the hours and minutes as one number; %:::z of whole hours:
        // the hours alone.
        const int number = colons == 0 ? hours * 100 + minutes : hours;
        Signed(DigitsOf(number, scratch), offset < 0 ? '-' : '+', colons == 0 ? 5 : 3, spec, '0');
        return;
    }
    char body[16];
    std::size_t length = 0;
    for (char ch : DigitsOf(hours, scratch))
        body[length++] = ch;
    for (int part : {minutes, seconds}) {
        body[length++] = ':';
        body[length++] = char('0' + part / 10);
        body[length++] = char('0' + part % 10);
        if (colons == 1) break;
    }
    Signed(std::string_view(body, length), offset < 0 ? '-' : '+', colons == 1 ? 6 : 9, spec, '0');
}

void GnuWriter::Nanoseconds(const Spec& spec) {
    // The width is the count of places: the first of the nine digits, those
    // of them at the end that are zero left out, then the padding (zeros by
    // default) to the width.
    const int width = spec.width <= 0 ? 9 : spec.width;
    char digits[9];
    int value = m_.nanosecond;
    for (int k = 8; k >= 0; --k) {
        digits[k] = char('0' + value % 10);
        value /= 10;
    }
    int count = width < 9 ? width : 9;
    while (count > 1 && digits[count - 1] == '0')
        --count;
    out_.append(digits, static_cast<std::size_t>(count));
    const char pad = spec.pad ? spec.pad : '0';
    if (pad != '-') Pad(width - count, pad == '_' ? ' ' : '0');
}

} // namespace

void AppendGnuFormat(String& out, std::string_view format, const moment::ZonedMoment& m,
                     const GnuSettings& settings) {
    GnuWriter(out, m, settings).Write(format);
}

} // namespace brezzet::foreign
