#include "reading/moment_reader.h"

#include "forms.h"
#include "reading/cldr_reading.h"
#include "reading/time_of_day.h"
#include "reading/typed_date.h"

namespace brezzet::reading {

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
        if (length > length_) found_ = Found{m, 0, length}, length_ = length;
    }
    // The fields a reader read up to the cursor, when they name a moment.
    void Offer(const Fields& f, const TextCursor& in, const ReadingContext& context) {
        if (in.Position() <= length_) return;
        if (std::optional<MomentText> m = Resolve(f, context)) Offer(*m, in.Position());
    }
    const std::optional<Found>& Get() const { return found_; }

  private:
    std::optional<Found> found_;
    std::size_t length_ = 0;
};

// The date found, read whole: a zone abbreviation that follows it, the
// reading zone's at that moment, is read with it; anything else that would go
// on with the date refuses it.
std::optional<Found> ReadWholly(std::string_view line, const Found& read,
                                const ReadingContext& context) {
    if (!ContinuesDate(line.substr(read.length))) return read;
    Found found = read;
    TextCursor in(line, found.length);
    in.Take(' ');
    if (!ReadZoneAbbreviation(in, found.moment, context.zone)) return std::nullopt;
    found.length = in.Position();
    if (ContinuesDate(line.substr(found.length))) return std::nullopt;
    return found;
}

using Form = bool (*)(TextCursor&, Fields&);

// A form at the line's start.
void Try(Longest& longest, std::string_view line, const ReadingContext& context, Form form) {
    TextCursor in(line);
    Fields f;
    if (form(in, f)) longest.Offer(f, in, context);
}

} // namespace

std::optional<Found> FindMomentAtStart(std::string_view line, const ReadingContext& context) {
    TextCursor iso(line);
    Fields isoFields;
    Found read;
    const bool isoRead =
        ReadIsoOrEpochFields(iso, isoFields) && Resolve(isoFields, context, read.moment);
    // An ISO date and time with "T", the common case: no other form reads a
    // "T" after a date.
    constexpr std::size_t kDateTime = 19;
    if (isoRead && iso.Position() >= kDateTime && (line[10] | 0x20) == 't') {
        const std::size_t length = iso.Position();
        if (ContinuesDate(std::string_view(line.data() + length, line.size() - length)))
            [[unlikely]]
            return ReadWholly(line, Found{read.moment, 0, length}, context);
        read.length = length;
        return read;
    }
    Longest longest;
    if (isoRead) longest.Offer(read.moment, iso.Position());
    if (line.empty() || line[0] == '@') {
        const std::optional<Found>& epoch = longest.Get();
        return epoch ? ReadWholly(line, *epoch, context) : epoch;
    }
    WordsOf words(context);
    bool digit = text::IsDigit(line[0]);
    bool name = !digit && AtNameStart(TextCursor(line));
    if (digit || name) {
        TextCursor in(line);
        Fields f;
        if (ReadTypedDate(in, words.Get().ScanOrder(), f, true)) longest.Offer(f, in, context);
    }
    if (digit) {
        Try(longest, line, context, ReadBasicForm);
        Try(longest, line, context, ReadExtendedForm);
        Try(longest, line, context, ReadCommonLogForm);
        Try(longest, line, context, ReadSlashedForm);
    }
    if (digit || name) {
        Try(longest, line, context, ReadMailForm);
        TextCursor in(line);
        Fields f;
        if (ReadWordDate(in, words.Get(), f)) longest.Offer(f, in, context);
    }
    if (name) {
        Try(longest, line, context, ReadCtimeForm);
        Try(longest, line, context, ReadSyslogForm);
        Try(longest, line, context, ReadScriptForm);
        TextCursor in(line);
        Fields f;
        std::size_t abbreviation = 0;
        if (ReadLocalDateForm(in, words.Get(), f, abbreviation) && in.Position() > 0)
            if (std::optional<MomentText> m = Resolve(f, context)) {
                TextCursor zone(line, abbreviation);
                if (!abbreviation || ReadZoneAbbreviation(zone, *m, context.zone))
                    longest.Offer(*m, in.Position());
            }
    }
    // Last, the dates of the language's CLDR patterns, where no other form
    // reads or where what another form read may go on as such a date.
    const std::optional<Found>& found = longest.Get();
    if ((digit || name) && (!found || MayGoOn(line.substr(found->length))))
        if (std::optional<Found> cldr = FindCldrMomentAtStart(line, context))
            longest.Offer(cldr->moment, cldr->length);
    // A date is read whole or not at all.
    const std::optional<Found>& whole = longest.Get();
    if (!whole) return std::nullopt;
    return ReadWholly(line, *whole, context);
}

namespace {

// The text read whole by the forms; with miss, where the reading stopped.
std::optional<MomentText> ReadWhole(std::string_view text, const ReadingContext& context,
                                    Miss* miss) {
    // The forms read before the others first, exactly as they always did.
    if (std::optional<MomentText> read = ReadMomentText(text)) return read;
    WordsOf words(context);
    if (std::optional<MomentText> read = ReadTypedMomentText(text, words.Get().ScanOrder()))
        return read;
    std::optional<Found> found = FindMomentAtStart(text, context);
    if (found && found->length == text.size()) return found->moment;
    std::optional<MomentText> read = ReadCldrMoment(text, context);
    if (!read && miss)
        *miss = found ? Miss{found->length, Expected::kEnd} : Miss{0, Expected::kMoment};
    return read;
}

// A time of day alone, as a typed date's time reads (9:05, 10:30:05.5,
// 9:05 PM): on the clock's day.
std::optional<MomentText> ReadTimeAlone(std::string_view text, const ReadingContext& context) {
    TextCursor in(text);
    Fields f;
    if (!ReadTimeOfDay(in, f.civil, f.nanosecond, true) || !in.AtEnd()) return std::nullopt;
    f.civil.year = context.clock.year, f.civil.month = context.clock.month;
    f.civil.day = context.clock.day;
    return Resolve(f, context);
}

} // namespace

bool MayHoldMoment(std::string_view text) {
    std::size_t runs = 0, run = 0, longest = 0;
    for (char c : text) {
        if (c == '@') return true;
        if (!text::IsDigit(c)) {
            run = 0;
            continue;
        }
        if (run++ == 0) ++runs;
        if (run > longest) longest = run;
    }
    return runs >= 2 || longest >= 8;
}

std::optional<MomentText> ReadMoment(std::string_view text, const ReadingContext& context,
                                     Miss* miss) {
    if (!MayHoldMoment(text)) {
        if (miss) *miss = Miss{0, Expected::kMoment};
        return std::nullopt;
    }
    if (std::optional<MomentText> read = ReadWhole(text, context, miss)) return read;
    std::string_view trimmed = TrimmedMomentText(text);
    if (trimmed.size() != text.size())
        if (std::optional<MomentText> read = ReadWhole(trimmed, context, nullptr)) return read;
    return ReadTimeAlone(trimmed, context);
}

} // namespace brezzet::reading
