// The settings of a run of stamps: -every:'s step, its ends -to: and -count:,
// and the days -skip: leaves out (which business days step over as well).
#include "moment/run.h"
#include "reading/calendar_words.h"
#include "stamp/option_table.h"
#include "text/ascii.h"
#include "text/case.h"

namespace brezzet::stamp {

namespace {

constexpr std::size_t kMaxCountDigits = 18;

std::string_view Trimmed(std::string_view text) {
    // The "\r" matters for files with CRLF line ends, as File cuts lines at "\n" only.
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\r'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// The day number of an ISO date, YYYY-MM-DD, of the years 1 to 9999.
std::optional<std::int64_t> IsoDay(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    int fields[3] = {};
    const std::size_t starts[3] = {0, 5, 8}, lengths[3] = {4, 2, 2};
    for (int f = 0; f < 3; ++f)
        for (std::size_t i = starts[f]; i < starts[f] + lengths[f]; ++i) {
            if (!text::IsDigit(text[i])) return std::nullopt;
            fields[f] = fields[f] * 10 + (text[i] - '0');
        }
    const auto [year, month, day] = fields;
    // The month is checked before DaysInMonth is asked about it; 2023-02-29 fails at the last
    // test, with 29 above 28.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > moment::DaysInMonth(year, month))
        return std::nullopt;
    return moment::DaysFromCivil(year, month, day);
}

// The ISO weekday (1 Monday to 7 Sunday) that the item names in English or
// the language, full or abbreviated, in any case.
std::optional<int> WeekdayNamed(std::string_view item, const reading::CalendarWords& words) {
    // English names are tried before the language's. Each list is taken as rows of seven from
    // Sunday, so index 0 or 7 gives 7 and index 3 or 10 gives 3. The match has to cover the whole
    // item: "Mondays" is no weekday.
    for (const std::span<const std::string_view> names :
         {words.Weekdays(), words.LanguageWeekdays()})
        for (std::size_t i = 0; i < names.size(); ++i)
            if (!names[i].empty() && text::FoldedPrefixLength(item, names[i]) == item.size())
                return i % 7 == 0 ? 7 : int(i % 7);
    return std::nullopt;
}

// Reads -skip:'s items into the set; says what it could not read.
class SkipReader {
  public:
    // The language of the names is fixed here, so one read after this option does not change how
    // its items are read.
    SkipReader(RequestReading& r, moment::DaySet& set)
        : r_(r), set_(set), words_(r.request.settings.language) {}

    // A comma-separated list, or a file's line.
    bool List(std::string_view list, bool inFile) {
        for (;;) {
            const std::size_t comma = list.find(',');
            if (!Item(Trimmed(list.substr(0, comma)), inFile)) return false;
            if (comma == std::string_view::npos) return true;
            list.remove_prefix(comma + 1);
        }
    }

  private:
    bool Item(std::string_view item, bool inFile) {
        // Only the command line's list may name a file, so a file cannot pull in another or
        // itself. The list is split at commas first, so a path cannot hold one.
        if (!inFile && !item.empty() && item[0] == '@') return File(String(item.substr(1)));
        if (const std::optional<int> weekday = WeekdayNamed(item, words_)) {
            set_.AddWeekday(*weekday);
            return true;
        }
        // Without dots the whole item is one date, and AddDays gets it as both ends. Nothing is
        // trimmed around the dots, so "2024-12-24 .. 2024-12-26" is invalid, as is a range that
        // runs backwards.
        const std::size_t dots = item.find("..");
        const std::optional<std::int64_t> first = IsoDay(item.substr(0, dots));
        const std::optional<std::int64_t> last =
            dots == std::string_view::npos ? first : IsoDay(item.substr(dots + 2));
        if (first && last && *first <= *last) {
            set_.AddDays(*first, *last);
            return true;
        }
        r_.Say("Invalid skip ", item);
        return false;
    }

    // A file of items, one a line: blank lines and "#" comments allowed, a
    // UTF-8 byte order mark at its start left out.
    bool File(const String& path) {
        std::string bytes;
        if (!platform::ReadWholeFile(path, bytes)) {
            r_.Say("Cannot read file ", path);
            return false;
        }
        std::string_view rest = bytes;
        if (rest.substr(0, 3) == "\xEF\xBB\xBF") rest.remove_prefix(3);
        while (!rest.empty()) {
            const std::size_t end = rest.find('\n');
            std::string_view line = rest.substr(0, end);
            rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
            // The comment is cut before trimming, so "2024-12-25 # closed" leaves just the date.
            line = Trimmed(line.substr(0, line.find('#')));
            if (!line.empty() && !List(line, true)) return false;
        }
        return true;
    }

    RequestReading& r_;
    moment::DaySet& set_;
    reading::CalendarWords words_;
};

} // namespace

void ReadEvery(RequestReading& r, const String& text) {
    // The step is not judged yet, since the start it is tried from depends on settings that may
    // follow. Entry and text are kept so that CheckEvery can put its message in this option's
    // place.
    r.everyEntry = r.entry;
    r.everyText = text;
    r.request.settings.every = moment::ReadShift(text);
}

void ReadTo(RequestReading& r, const String& text) {
    StampSettings& settings = r.request.settings;
    // Read with the zone, language and layout known at this point; a text that fails also clears
    // an earlier -to:.
    settings.to = ReadAtMoment(text, settings, r.surroundings.clock());
    if (!settings.to) r.Say("Invalid moment ", text);
}

void ReadCount(RequestReading& r, const String& text) {
    std::int64_t count = 0;
    bool digits = !text.empty() && text.size() <= kMaxCountDigits;
    for (const char c : text)
        digits = digits && text::IsDigit(c), count = count * 10 + (c - '0');
    r.request.settings.count.reset();
    if (digits && count >= 1)
        r.request.settings.count = count;
    else
        r.Say("Invalid count ", text);
}

void ReadSkip(RequestReading& r, const String& text) {
    StampSettings& settings = r.request.settings;
    moment::DaySet set;
    SkipReader reader(r, set);
    // The set is filled apart from the settings, so a list that fails halfway leaves an earlier
    // skip and its workweek untouched.
    if (!reader.List(text, false)) return;
    if (set.HasAllWeekdays()) return r.Say("Invalid skip ", text);
    settings.skip = set;
    settings.workweek = set.Workweek();
}

void CheckEvery(RequestReading& r) {
    StampSettings& settings = r.request.settings;
    if (!r.everyEntry) return;
    if (settings.every) {
        // The step is tried from the run's first moment, with start and shift applied, so
        // ReadSettingsOf calls this after CheckShift has dropped a shift that cannot be taken.
        const moment::ZonedMoment start = StampMomentOf(settings, r.surroundings.clock());
        const moment::MomentRun run({start.epochSeconds, start.nanosecond}, *settings.every,
                                    settings.zone, &settings.workweek);
        if (run.Direction() != 0) return;
    }
    settings.every.reset();
    // StampRun writes this message and stops before RunAt, which uses the step without asking
    // whether there is one.
    r.said[*r.everyEntry] = Message{"Invalid step ", r.everyText, true};
}

void ChooseRun(Request& request) {
    // Asks the options, not the settings, so a step refused by CheckEvery still gives run mode and
    // its failing exit code.
    if (FindOptionByPrefix(request.options, "-every:") < 0) return;
    // Tested before the mode is overwritten below; the message then makes StampRun fail instead of
    // writing stamps.
    if (request.mode == Mode::kLines || request.mode == Mode::kConvert ||
        request.mode == Mode::kFilter)
        request.messages.push_back({"Cannot combine -every: with ",
                                    request.mode == Mode::kLines     ? "-lines"
                                    : request.mode == Mode::kConvert ? "-convert"
                                                                     : "-filter",
                                    true});
    if (request.mode != Mode::kHelp && request.mode != Mode::kVersion) request.mode = Mode::kRun;
}

} // namespace brezzet::stamp
