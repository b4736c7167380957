/*
 * Defines the command line's options as one constant table and finds the row that an entry of the
 * option list belongs to. A row ties a name to a kind and, where it has them, to a reader function
 * and help text, so matching and help draw on the same data. An entry is matched by the row's name
 * as a prefix, and the row's reader, if any, then records the choice in the RequestReading handed
 * to it. The small readers here write the request's mode, separator, strict flag and messages.
 * They share no other state, so where two of them write the same field, the later call decides.
 */
#include "stamp/option_table.h"

#include "foreign/dotnet_format.h"
#include "usage.h"

namespace brezzet::stamp {

namespace {

// The second parameter is unnamed because the choice needs no text; it is there so that the
// function fits the reader column of the table, which ChooseLines uses with a text.
void ChooseHelp(RequestReading& r, const String&) {
    r.request.mode = Mode::kHelp;
}

// Writes the same single field as ChooseHelp, so with both --help and --version the reader called
// last settles which text is shown.
void ChooseVersion(RequestReading& r, const String&) {
    r.request.mode = Mode::kVersion;
}

// -help: the usage text, where the entry stands among the walk's messages.
void AddUsage(RequestReading& r, const String&) {
    // The mode is left alone, unlike in ChooseHelp: the usage text becomes one message among the
    // others and whatever mode the request has still applies.
    r.request.messages.push_back({UsageText(), {}, false});
}

// -lines: the separator is the text after "-lines:" as it stands (nothing for
// "-lines:"), a blank for "-lines" and for an entry that goes on without a
// colon ("-linesx", as "-utcx" is "-utc").
void ChooseLines(RequestReading& r, const String& text) {
    // Mode and separator are set together. If ChooseConvert is called afterwards, the mode changes
    // but the separator written here stays in the request.
    r.request.mode = Mode::kLines;
    // The row's name is "-lines" without a colon, so the colon is still at the front of the text
    // and has to be cut off. For "-lines:> " the text is ":> " and the separator "> "; for
    // "-lines:" the text is ":" and substr(1) gives an empty string, not a blank. The test for an
    // empty text must come first, as "-lines" alone has no character to compare.
    r.request.separator = !text.empty() && text[0] == ':' ? text.substr(1) : String(" ");
}

// Replaces a mode chosen before it, since a request has one mode and not a set of them.
void ChooseConvert(RequestReading& r, const String&) {
    r.request.mode = Mode::kConvert;
}

// Strictness is a flag of its own beside the mode, so it combines with -lines, -convert and the
// others in either order.
void ChooseStrict(RequestReading& r, const String&) {
    r.request.strict = true;
}

using enum OptionKind;

// Pieces, the decoration, whole stamps, -default2 and -iso have no reader, so code that walks the
// rows must test for null before calling one; -default2 has no help text either. The rows that
// give language, zone and layout are kSetting, while those that read a moment's text, which
// depends on these, are kLateSetting; a new row needs the kind that fits what its reader relies
// on. A name with a colon matches only with it, while "-utc" also takes "-utcx". Help texts hold
// "%" directives and must be written as plain text, not used as a format. One text may hold
// several lines, parted by "\n".
constexpr OptionRow kOptions[] = {
    // -help's usage text.
    {"-help", kSwitch, AddUsage, "-help this screen", true},
    {"-date:", kPiece, nullptr, "-date:%02d-%02d-%02d where format=yyyymmdd", true},
    {"-time:", kPiece, nullptr, "-time(same as above)", true},
    {"-decor:", kDecor, nullptr,
     "-decor:string must be inbetween,used as decor string between date/time,eg --", true},
    {"-default2", kSwitch, nullptr, nullptr, false, true},
    // Not in --help's list, which stays as it was.
    {"-strict", kSwitch, ChooseStrict},
    // The extensions, in --help's list.
    {"--help", kArgument, ChooseHelp,
     "--help this screen, with the extensions of the command line below"},
    {"--version", kArgument, ChooseVersion, "--version the program's version"},
    {"-utc", kSetting, ReadUtc, "-utc every piece in UTC instead of local time"},
    {"-lang:", kSetting, ReadLang,
     "-lang:CODE month and weekday names and number separators in that language, eg de-DE"},
    {"-at:", kLateSetting, ReadAt,
     "-at:MOMENT this moment instead of the clock: 2024-01-15T10:30:05 (or a blank for T), "
     "2024-01-15 (midnight), each with optional .fraction and Z, +hh:mm or +hhmm; "
     "or @SECONDS[.fraction] since 1970-01-01T00:00:00Z; or a date as typed in the -lang: "
     "language, eg 01/15/2024 10:30 or Mon 01/15/2024\n"
     "-at:MOMENT also the program's stamps (20240115-103005) and ISO 8601's basic format, "
     "mail and HTTP dates (Mon, 15 Jan 2024 10:30:05 +0100), ctime and date, web server and "
     "syslog dates (Jan 15 10:30:05, the year the clock's), dates in words in the -lang: "
     "language or English (15 January 2024, January 15, 2024 10:30), and a time with AM or "
     "PM (01/15/2024 10:30 PM)\n"
     "-at:MOMENT after those, relative texts from the clock, in the zone of -from: or the "
     "stamp: now, today, yesterday and tomorrow (a time may follow: yesterday 14:30), friday, "
     "this, next or last friday, next week, last month, 3 days ago, in 2h30min, +2 weeks, and "
     "the -lang: language's texts (vorgestern, letzten Freitag, vor 3 Tagen)"},
    {"-file:", kLateSetting, ReadFile,
     "-file:PATH the modification time of this file or folder instead of the clock"},
    {"-tz:", kSetting, ReadTz,
     "-tz:ZONE every piece in this time zone: a name of the time zone database, eg "
     "Europe/Berlin, or a Windows zone name\n"
     "-tz:+hh:mm also a fixed offset east of UTC, +hh:mm, +hhmm, +hh or Z, up to 23:59, "
     "named as the offset, eg -tz:+05:30 or -tz:-0800"},
    {"-from:", kSetting, ReadFrom,
     "-from:ZONE dates read without an offset (-at:, -until:, -since:) are in this zone, "
     "named as -tz: names it; without it in the zone of the pieces"},
    {"-start:", kLateSetting, ReadStart,
     "-start:UNIT back to the start of the second, minute, hour, day, week (Monday), month, "
     "quarter or year"},
    {"-shift:", kLateSetting, ReadShift,
     "-shift:AMOUNTS move the moment by signed groups of N and y, mo, w, d, h, min or s, "
     "eg -shift:-1d or -shift:+1mo-1d; after -start:\n"
     "-shift:DURATION also an ISO 8601 duration, as -span:%14:s writes it, eg -shift:P1M2DT3H, "
     "-shift:-P1W or -shift:PT1.5S"},
    {"-until:", kLateSetting, ReadUntil,
     "-until:MOMENT the other end of the -span: piece, read as -at: reads its moment: the "
     "span until then"},
    {"-since:", kLateSetting, ReadSince,
     "-since:MOMENT the same, the span since then; of -until: and -since: the later counts"},
    {"-in:", kSetting, ReadIn,
     "-in:LAYOUT read every moment's text by this layout before the forms: directives as in "
     "-date:, their numbers naming fields: 1 year, 2 month, 3 day, 4 hour, 5 minute, 6 second, "
     "7 fraction, 8 offset (s), 9 weekday, 10 AM/PM (s), eg -in:%3:02d.%2:02d.%1:d_%4:02d:%02d"},
    {"-frac:", kPiece, nullptr,
     "-frac:format milliseconds, microseconds, nanoseconds, eg -frac:.%03d"},
    {"-zone:", kPiece, nullptr,
     "-zone:format offset sign, hours, minutes, zone name, +hh:mm (Z under -utc), "
     "eg -zone:%5:s"},
    {"-epoch:", kPiece, nullptr,
     "-epoch:format seconds and milliseconds since 1970-01-01T00:00:00Z (int64), "
     "eg -epoch:%lld"},
    {"-week:", kPiece, nullptr,
     "-week:format ISO week-based year, ISO week, ISO weekday (1 Monday), weekday "
     "(0 Sunday), day of year, eg -week:%04d-W%02d-%d"},
    {"-iso", kSwitch, nullptr,
     "-iso the options -date:%04d-%02d-%02d -decor:T -time:%02d:%02d:%02d -zone:%5:s "
     "where it stands; as first argument the column the stamp starts from\n"
     "-iso:3 -iso:6 -iso:9 the same with a fraction of 3, 6 or 9 digits before the offset, "
     "eg 2024-01-15T10:30:05.123+00:00",
     false, true},
    {"-lines", kMode, ChooseLines,
     "-lines every line of standard input after a stamp and a blank, "
     "eg command | brezzet -lines > log; -lines:TEXT puts TEXT after the stamp instead"},
    {"-convert", kMode, ChooseConvert,
     "-convert every line of standard input with the date at its start (after blanks and a "
     "[) replaced by the stamp of its moment, eg brezzet -iso -convert -utc < syslog; "
     "-elapsed: and -delta: then count from the first and the previous converted line"},
    {"-elapsed:", kPiece, nullptr,
     "-elapsed:format time since the start: hours, minutes, seconds, milliseconds, "
     "microseconds, total seconds, total milliseconds, eg -elapsed:%02d:%02d:%02d.%03d"},
    {"-delta:", kPiece, nullptr,
     "-delta:format the same for the time since the previous line, eg -delta:+%6:lld.%4:03d"},
    {"-span:", kPiece, nullptr,
     "-span:format the span from the stamp's moment to -until: or -since: (without them, "
     "until the clock), as TC39 Temporal counts it: sign (- or nothing), years, months, days, "
     "hours, minutes, seconds, milliseconds, whole days, total hours, minutes, seconds and "
     "milliseconds (int64), ISO 8601 duration, eg -span:%9:lld or -span:%1:s%10:lld"},

    // Other programs' format texts, each the whole stamp.
    {"+", kWholeStamp, nullptr,
     "+FORMAT the whole stamp in GNU date's format: %Y %m %d %H %M %S %N %z %Z %a %b %s ... with "
     "the flags - _ 0 ^ # and a width, eg +%F or '+%a, %d %b %Y %T %z' or +%T.%3N; the names "
     "in the -lang: language, else as in the C locale; no other piece beside it"},
    {"-format:", kWholeStamp, nullptr,
     "-format:PATTERN the whole stamp in .NET's date and time pattern (PowerShell's Get-Date "
     "-Format): yyyy MM dd HH mm ss fff zzz K ddd MMMM tt '...', or o, r, s, u, eg "
     "-format:yyyy-MM-ddTHH:mm:ss.fffK; the names in the -lang: language, else en-US's; no other "
     "piece beside it"},
    // The moment relative to another, in the language's words.
    {"-relative:", kPiece, nullptr,
     "-relative:format the stamp's moment relative to -until: or -since: (without them, to "
     "the clock) in the language's words: long (yesterday, in 3 days), long always numeric "
     "(1 day ago), short, short always, narrow, narrow always (3d ago); the signed count "
     "(int64) and its unit (year, month, week, day, hour, minute, second); under 24 hours "
     "apart in hours, minutes or seconds, else by the calendar dates, eg -relative:%1:s"},

    // The time window.
    {"-filter", kMode, ChooseFilter,
     "-filter the lines of standard input as they stand, but for the records outside the "
     "window of -after: and -before: (a record: a line whose date -convert finds, with the "
     "lines after it that have none), eg brezzet -filter \"-after:2024-01-15 08:00\" "
     "\"-before:2024-01-15 09:00\" < app.log; "
     "with -convert instead, the records kept are converted"},
    {"-after:", kLateSetting, ReadAfter,
     "-after:MOMENT keep the records at or after this moment, read as -at: reads its moment"},
    {"-before:", kLateSetting, ReadBefore, "-before:MOMENT keep the records before this moment"},
    {"-sorted", kLateSetting, ReadSorted,
     "-sorted the records are in time order: a file on standard input is searched for "
     "-after: and the run stops at the first record at or after -before:"},

    // Runs of stamps.
    {"-every:", kLateSetting, ReadEvery,
     "-every:STEP a run of stamps, one a line: the stamp's moment, then that moment plus 1, 2, "
     "3... times STEP, written as -shift:'s AMOUNTS, eg -every:1d, -every:1mo, -every:-1w or "
     "-every:1b, up to -to:, -count: or the year 9999; its messages go to standard error and "
     "leave it out"},
    {"-to:", kLateSetting, ReadTo,
     "-to:MOMENT the run's last stamp is at or before MOMENT (at or after it for a run back), "
     "read as -at: reads it"},
    {"-count:", kSetting, ReadCount, "-count:N the run ends after N stamps"},
    {"-skip:", kLateSetting, ReadSkip,
     "-skip:LIST days a run leaves out and business days (-shift:'s and -every:'s unit b, "
     "-span:'s argument 15) step over: weekdays named in English or the -lang: language (mon, "
     "Mo), ISO dates 2024-12-25, ranges 2024-12-24..2024-12-31 and @FILE, a file of them one a "
     "line with # comments; business days leave out Saturday and Sunday too unless LIST names "
     "a weekday"},
};

} // namespace

// The view covers the whole table, including the kArgument rows that FindOption passes over. The
// array is static, so the span stays valid for the whole run and its length follows the rows.
std::span<const OptionRow> OptionRows() {
    return kOptions;
}

// The row whose name begins the entry, compared with case: "-date:%d" finds "-date:", and "+%F"
// finds "+". The pointer leads into the static table and does not depend on the entry's lifetime.
const OptionRow* FindOption(std::string_view entry) {
    // The first match wins. No name that is compared here is the beginning of another, so the
    // order of rows does not affect the result; a new name such as "-f" placed above "-file:"
    // would take that option's entries. The kArgument rows are skipped because --help and
    // --version count only as whole arguments, and a prefix match would accept "--helpme" too.
    for (const OptionRow& row : kOptions)
        if (row.kind != OptionKind::kArgument && BeginsWith(entry, row.name)) return &row;
    // Reached for an empty entry, for "-date" without its colon, for "-UTC", and also for "--help"
    // itself, whose row was skipped.
    return nullptr;
}

// Tells whether the text after a whole-stamp option's name can be taken as its format. Only
// "-format:" puts a condition on it; for "+" the answer is true whatever the text, even an empty
// one. The row's kind is not looked at, so a piece's row gives true as well.
bool IsWholeStampText(const OptionRow& row, std::string_view text) {
    // The row is recognised by its name, so this literal must change together with the one in the
    // table; otherwise the pattern check would no longer run and every text would pass.
    return row.name != "-format:" || foreign::IsDotNetPattern(text);
}

} // namespace brezzet::stamp
