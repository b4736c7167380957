#include "reading/moment_reader.h"

#include "forms.h"
#include "reading/cldr_reading.h"
#include "reading/typed_date.h"

namespace brezzet::reading {

using moment::DaysInMonth;
using moment::kSecondsPerDay;
using moment::WeekFieldsOf;

std::optional<MomentText> CheckedFields(FormFields f, const CivilTime& clock) {
    CivilTime& c = f.moment.civil;
    if (f.yearless) {
        c.year = clock.year;
        if (SecondsFromCivil(c) > SecondsFromCivil(clock) + kSecondsPerDay) --c.year;
        if (c.year < 1) return std::nullopt;
    }
    if (c.year < 1 || c.year > 9999 || c.month < 1 || c.month > 12 || c.day < 1 ||
        c.day > DaysInMonth(c.year, c.month))
        return std::nullopt;
    if (f.weekday >= 0 && WeekFieldsOf(c.year, c.month, c.day).weekdayFromSunday != f.weekday)
        return std::nullopt;
    return f.moment;
}

namespace {

// Whether the text after a reading may carry on with more of a date as the
// language's CLDR patterns write it: after blanks and a "," or ".", a number,
// or one or two words before a number ("15.01.2024, 10:30:05", "5. září 2024
// v 21:05:07", "2024/9/5 晚上9:05:07"). The CLDR reader, slow to refuse a
// text, is tried on a line that another form reads only then, so that the
// rest of a log line ("Jan 15 10:30:05 web1 sshd[812]") costs nothing.
bool MayGoOn(std::string_view rest) {
    TextCursor in(rest);
    in.Blanks();
    if (!in.Take(',')) in.Take('.');
    in.Blanks();
    for (int words = 0; words < 2; ++words) {
        if (in.AtDigit()) return true;
        if (!AtNameStart(in)) return false;
        bool ascii = true;
        for (; AtNameStart(in); in.Advance(1))
            ascii = ascii && static_cast<unsigned char>(in.Peek()) < 0x80;
        in.Take('.');
        // A Latin word runs into no number ("web1" is a name, not a word
        // before a time); Chinese day periods do ("晚上9:05").
        if (!in.Blanks() && ascii) return false;
    }
    return in.AtDigit();
}

// The longest reading so far; of two as long, the first.
class Longest {
  public:
    void Offer(const MomentText& m, std::size_t length) {
        if (length > length_) found_ = FoundMoment{m, length}, length_ = length;
    }
    std::optional<FoundMoment> Found() const { return found_; }

  private:
    std::optional<FoundMoment> found_;
    std::size_t length_ = 0;
};

using Form = bool (*)(TextCursor&, FormFields&);

// A form at the line's start, its fields checked.
void Try(Longest& longest, std::string_view line, const ReadingContext& context, Form form) {
    TextCursor in(line);
    FormFields f;
    if (!form(in, f)) return;
    if (std::optional<MomentText> m = CheckedFields(f, context.clock))
        longest.Offer(*m, in.Position());
}

} // namespace

std::optional<FoundMoment> FindMomentAtStart(std::string_view line, const ReadingContext& context) {
    TextCursor iso(line);
    FoundMoment read;
    const std::optional<std::size_t> isoLength = ReadIsoOrEpoch(iso, read.moment);
    // An ISO date and time with "T", the common case: no other form reads a
    // "T" after a date.
    constexpr std::size_t kDateTime = 19;
    if (isoLength && *isoLength >= kDateTime && line[10] == 'T') {
        read.length = *isoLength;
        return read;
    }
    Longest longest;
    if (isoLength) longest.Offer(read.moment, *isoLength);
    if (line.empty() || line[0] == '@') return longest.Found();
    WordsOf words(context);
    bool digit = text::IsDigit(line[0]);
    bool name = !digit && AtNameStart(TextCursor(line));
    if (digit || name) {
        TextCursor in(line);
        MomentText m;
        if (ReadTypedDate(in, words.Get().ScanOrder(), m, true)) longest.Offer(m, in.Position());
    }
    if (digit) {
        Try(longest, line, context, ReadBasicForm);
        Try(longest, line, context, ReadExtendedForm);
        Try(longest, line, context, ReadCommonLogForm);
    }
    if (digit || name) {
        Try(longest, line, context, ReadMailForm);
        TextCursor in(line);
        FormFields f;
        if (ReadWordDate(in, words.Get(), f))
            if (std::optional<MomentText> m = CheckedFields(f, context.clock))
                longest.Offer(*m, in.Position());
    }
    if (name) {
        Try(longest, line, context, ReadCtimeForm);
        Try(longest, line, context, ReadSyslogForm);
    }
    // Last, the dates of the language's CLDR patterns, where no other form
    // reads or where what another form read may go on as such a date.
    std::optional<FoundMoment> found = longest.Found();
    if ((digit || name) && (!found || MayGoOn(line.substr(found->length))))
        if (std::optional<CldrMomentAtStart> cldr = FindCldrMomentAtStart(line, context))
            longest.Offer(cldr->moment, cldr->length);
    return longest.Found();
}

std::optional<MomentText> ReadMoment(std::string_view text, const ReadingContext& context) {
    // The forms read before the others first, exactly as they always did.
    if (std::optional<MomentText> read = ReadMomentText(text)) return read;
    WordsOf words(context);
    if (std::optional<MomentText> read = ReadTypedMomentText(text, words.Get().ScanOrder()))
        return read;
    std::optional<FoundMoment> found = FindMomentAtStart(text, context);
    if (found && found->length == text.size()) return found->moment;
    return ReadCldrMoment(text, context);
}

} // namespace brezzet::reading
