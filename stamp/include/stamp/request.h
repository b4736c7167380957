// The command line read into a request: the mode that runs, the settings,
// the pieces of the stamp and the message lines to write first. Reading it
// touches neither disk nor console: the clock, file times, zones and
// languages come from the surroundings handed in, and the messages are
// values that the caller writes.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "frame/stream.h"
#include "pieces/stamp_layout.h"
#include "platform/platform.h"
#include "runs/window.h"
#include "stamp/option_list.h"
#include "stamp/settings.h"
#include "zone/time_zone.h"

namespace brezzet::stamp {

// What reading a request asks of the world around it.
struct Surroundings {
    moment::Instant (*clock)();                                              // the clock's reading
    bool (*fileTime)(const String& path, platform::SystemInstant& modified); // false: unreadable
    std::optional<zone::TimeZone> (*findZone)(std::string_view name);
    bool (*knowsLanguage)(LanguageCode code); // one of the translation or locale tables
    LanguageCode (*currentLanguage)();        // when -lang: names none
};

// The system's: the clock, the file system, the zone database, the
// translation tables and the locale table, the environment's language.
const Surroundings& SystemSurroundings();

// What the command does: one stamp (the default), a stamp before every line
// of standard input (-lines), every line's date converted (-convert), the
// texts of --help and --version; the records of standard input in a time
// window (-filter), or a run of stamps (-every:).
enum class Mode {
    kStamp,
    kLines,
    kConvert,
    kHelp,
    kVersion,
    // The time window.
    kFilter,
    // A run of stamps, one a line (-every:).
    kRun,
};

// A text written before the command's output: a message, what it is about
// and a line end ("Unknown option -x"), or -help's usage text, whose last
// line the stamp continues.
struct Message {
    String text;
    String subject;
    bool endsLine = true;
    friend bool operator==(const Message&, const Message&) = default;
};

struct Request {
    Request() = default;
    Request(Request&&) = default;
    Request& operator=(Request&&) = default;
    // The pieces view the option list's entries: a copy would view the
    // original's.
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;

    Mode mode = Mode::kStamp;
    OptionList options; // merged; the pieces' texts are views into it
    StampSettings settings;
    LanguageCode language = 0;     // the settings', else the current language
    pieces::StampLayout pieces;    // the stamp's parts, in list order
    String separator;              // after each line's stamp, under -lines
    std::vector<Message> messages; // in the order they are written
    // -strict: a message line (or a fault the format engine writes into the
    // stamp) stops the command, written to standard error, with exit code 1.
    bool strict = false;

    // The time window of -filter and -convert: -after:, -before:, -sorted.
    runs::TimeWindow window;
    // Under -filter, or with a window's option: the messages are errors,
    // written to standard error, and the program ends with status 1 without
    // reading its input.
    bool windowed = false;
};

// The command line's arguments read: --help or --version anywhere as a
// whole argument chooses that mode alone; otherwise the arguments are merged
// into the default column, the settings read, and the list walked for the
// pieces, the mode (of -lines and -convert the later) and the walk's own
// messages ("Unknown option", -help's usage text), in list order.
//
// The settings' messages come first, in list order, at most one for each
// entry ("Unknown time zone ZONE", "Unknown language CODE", "Invalid moment
// TEXT", "Cannot read file PATH", "Invalid start UNIT", "Invalid shift
// AMOUNTS", "Invalid layout LAYOUT"). A setting that cannot be used leaves
// the clock, the local zone, the current language and the moment as it is in
// force. A shift is tried on the settings' moment, or the clock's: one that
// leaves the years 1 to 9999 is invalid. A -until: or -since: text that
// names no moment is an invalid moment as well, and the span then ends at
// the clock, as without either.
//
// Under -filter, or with -after:, -before: or -sorted, the request is
// windowed; then a window's option without -filter or -convert ("Needs
// -filter or -convert: -sorted"), and -until: or -since: under -filter,
// which shows no piece ("The window is -after: and -before:,
// not -until:TEXT"), are messages too, after the walk's.
Request ReadRequest(const std::vector<String>& arguments, const Surroundings& surroundings);

// Writes the messages, in turn.
void WriteMessages(const std::vector<Message>& messages, frame::Stream& out);

} // namespace brezzet::stamp
