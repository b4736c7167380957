/*
 * Writes the command's fixed texts to the console: the short usage, the long help and the version.
 * The help is the usage plus the extension entries, so an edit to the usage shows up in both. No
 * state is kept between calls.
 */
#include "usage.h"

#include "frame/console.h"

#ifndef BREZZET_VERSION
#error "the build passes the project's version as BREZZET_VERSION"
#endif

namespace brezzet::stamp {

void PrintUsage() {
    frame::Stream& out = frame::ConsoleOutput();
    out.PutText("Usage:\nbrezzet\n-help this screen\n-date:%02d-%02d-%02d where format=yyyymmdd\n"
                "-time(same as above)\n-decor:string must be inbetween,used as decor string "
                "between date/time,eg --\n");
    // For 2024-01-15 10:30:05 the pieces of the first example are 20240115, -- and 10:30:5: 02 is
    // a least width, so the year keeps its four digits, while a bare %d adds no zero.
    out.PutText("\nEx: brezzet -date:%02d%02d%02d -decor:-- -time:%d:%d:%d\n  brezzet -default2");
}

// The usage has to come first, as the line end that opens the text below closes its unfinished
// last line; without it the --help entry would run on from "brezzet -default2".
void PrintHelp() {
    PrintUsage();
    // The order of the words in a format entry is the numbering of its arguments, so the two must
    // change together. A position such as %4: picks an argument, and bare directives after it
    // count on from there: in the -in: example %4:02d is the hour and the %02d after it the
    // minute, number 5. For -span:, %9:lld is whole days and %1:s%10:lld the sign with total
    // hours; for -delta:, %6:lld.%4:03d is total seconds and milliseconds. The -week: example
    // gives 2024-W03-1 for 15 January 2024, a Monday.
    frame::ConsoleOutput().PutText(
        "\n"
        "--help this screen, with the extensions of the command line below\n"
        "--version the program's version\n"
        "-utc every piece in UTC instead of local time\n"
        "-lang:CODE month and weekday names and number separators in that language, eg de-DE\n"
        "-at:MOMENT this moment instead of the clock: 2024-01-15T10:30:05 (or a blank for T), "
        "2024-01-15 (midnight), each with optional .fraction and Z, +hh:mm or +hhmm; "
        "or @SECONDS[.fraction] since 1970-01-01T00:00:00Z; or a date as typed in the -lang: "
        "language, eg 01/15/2024 10:30 or Mon 01/15/2024\n"
        "-at:MOMENT also the program's stamps (20240115-103005) and ISO 8601's basic format, "
        "mail and HTTP dates (Mon, 15 Jan 2024 10:30:05 +0100), ctime and date, web server and "
        "syslog dates (Jan 15 10:30:05, the year the clock's), dates in words in the -lang: "
        "language or English (15 January 2024, January 15, 2024 10:30), and a time with AM or "
        "PM (01/15/2024 10:30 PM)\n"
        "-file:PATH the modification time of this file or folder instead of the clock\n"
        "-tz:ZONE every piece in this time zone: a name of the time zone database, eg "
        "Europe/Berlin, or a Windows zone name\n"
        "-from:ZONE dates read without an offset (-at:, -until:, -since:) are in this zone, "
        "named as -tz: names it; without it in the zone of the pieces\n"
        "-start:UNIT back to the start of the second, minute, hour, day, week (Monday), month, "
        "quarter or year\n"
        "-shift:AMOUNTS move the moment by signed groups of N and y, mo, w, d, h, min or s, "
        "eg -shift:-1d or -shift:+1mo-1d; after -start:\n"
        "-until:MOMENT the other end of the -span: piece, read as -at: reads its moment: the "
        "span until then\n"
        "-since:MOMENT the same, the span since then; of -until: and -since: the later counts\n"
        "-in:LAYOUT read every moment's text by this layout before the forms: directives as in "
        "-date:, their numbers naming fields: 1 year, 2 month, 3 day, 4 hour, 5 minute, 6 second, "
        "7 fraction, 8 offset (s), 9 weekday, 10 AM/PM (s), eg -in:%3:02d.%2:02d.%1:d_%4:02d:%02d\n"
        "-frac:format milliseconds, microseconds, nanoseconds, eg -frac:.%03d\n"
        "-zone:format offset sign, hours, minutes, zone name, +hh:mm (Z under -utc), "
        "eg -zone:%5:s\n"
        "-epoch:format seconds and milliseconds since 1970-01-01T00:00:00Z (int64), "
        "eg -epoch:%lld\n"
        "-week:format ISO week-based year, ISO week, ISO weekday (1 Monday), weekday "
        "(0 Sunday), day of year, eg -week:%04d-W%02d-%d\n"
        "-iso the options -date:%04d-%02d-%02d -decor:T -time:%02d:%02d:%02d -zone:%5:s "
        "where it stands; as first argument the column the stamp starts from\n"
        "-lines every line of standard input after a stamp and a blank, "
        "eg command | brezzet -lines > log; -lines:TEXT puts TEXT after the stamp instead\n"
        "-convert every line of standard input with the date at its start (after blanks and a "
        "[) replaced by the stamp of its moment, eg brezzet -iso -convert -utc < syslog; "
        "-elapsed: and -delta: then count from the first and the previous converted line\n"
        "-elapsed:format time since the start: hours, minutes, seconds, milliseconds, "
        "microseconds, total seconds, total milliseconds, eg -elapsed:%02d:%02d:%02d.%03d\n"
        "-delta:format the same for the time since the previous line, eg -delta:+%6:lld.%4:03d\n"
        "-span:format the span from the stamp's moment to -until: or -since: (without them, "
        "until the clock), as TC39 Temporal counts it: sign (- or nothing), years, months, days, "
        "hours, minutes, seconds, milliseconds, whole days, total hours, minutes, seconds and "
        "milliseconds (int64), ISO 8601 duration, eg -span:%9:lld or -span:%1:s%10:lld\n");
}

void PrintVersion() {
    // BREZZET_VERSION has to expand to a string literal, quotes included, because the compiler
    // joins it to its neighbours; a bare 1.2 would not compile. The blank before the name matters
    // too: right against the quote, it would be read as a literal suffix.
    frame::ConsoleOutput().PutText("brezzet " BREZZET_VERSION "\n");
}

} // namespace brezzet::stamp
