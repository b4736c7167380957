// The stamp command's options: one row each, in the order --help lists them.
// Adding an option is a row here and its reader; a piece's row names the
// piece of the piece table that shows it.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "stamp/request.h"

namespace brezzet::stamp {

enum class OptionKind {
    // Recognised only as a whole argument, wherever it stands, before the
    // merge ("--help"); its reader chooses the mode.
    kArgument,
    // Read by the merge (-default2, -iso) or by the walk (-help's reader);
    // no setting.
    kSwitch,
    // A setting of the whole stamp, wherever it stands, read before the
    // walk: the zone, the language and the layout, which decide how a
    // moment's text reads.
    kSetting,
    // A setting read after every kSetting, in their zone, language and
    // layout: the moment and what is done to it.
    kLateSetting,
    // A piece of the stamp, its text the piece's format text.
    kPiece,
    // A decoration: its text stands in the stamp as it is.
    kDecor,
    // Chooses the mode in the walk; of the modes the later in the list
    // counts.
    kMode,
    // A piece that is the whole stamp (+FORMAT, -format:): of them the later
    // that reads counts, and the pieces, the decorations and the switches
    // of the columns given beside it are left out with a message.
    kWholeStamp,
};

// What a reader reads into: the request, with the surroundings and the
// entry it reads.
struct RequestReading {
    RequestReading(Request& r, const Surroundings& s, std::vector<std::optional<Message>>& m)
        : request(r), surroundings(s), said(m) {}

    Request& request;
    const Surroundings& surroundings;
    // The settings' messages, at most one for each entry, written in list
    // order once all are read: a moment's text is read in the zone and
    // language of entries that may stand after it.
    std::vector<std::optional<Message>>& said;
    std::size_t entry = 0;
    // The -shift: entry and its text, checked once the moment is known.
    std::optional<std::size_t> shiftEntry;
    String shiftText;
    // The -every: entry and its text, checked once the moment is known.
    std::optional<std::size_t> everyEntry;
    String everyText;

    void Say(const char* message, std::string_view subject) {
        said[entry] = Message{message, String(subject), true};
    }
};

// Reads the text after the option's name.
using OptionReader = void (*)(RequestReading& reading, const String& text);

struct OptionRow {
    std::string_view name;
    OptionKind kind;
    OptionReader read = nullptr; // none for a piece, the decoration and the merge's switches
    // Its lines in the usage text, as written, or none.
    const char* help = nullptr;
    // Whether -help's usage text shows them (else only --help's list).
    bool inUsage = false;
    // A switch that chooses pieces (-default2, -iso): left out beside a
    // whole-stamp piece, as the pieces are.
    bool choosesPieces = false;
};

// Every row, in the order --help lists them.
std::span<const OptionRow> OptionRows();

// The row of an option-list entry, which begins with its name; none for an
// unknown option. (No name begins another, so at most one row matches.)
const OptionRow* FindOption(std::string_view entry);

// The readers of the settings (settings.cpp).
void ReadUtc(RequestReading& r, const String& text);
void ReadTz(RequestReading& r, const String& text);
void ReadFrom(RequestReading& r, const String& text);
void ReadLang(RequestReading& r, const String& text);
void ReadIn(RequestReading& r, const String& text);
void ReadAt(RequestReading& r, const String& text);
void ReadFile(RequestReading& r, const String& text);
void ReadStart(RequestReading& r, const String& text);
void ReadShift(RequestReading& r, const String& text);
void ReadUntil(RequestReading& r, const String& text);
void ReadSince(RequestReading& r, const String& text);
// Whether a whole-stamp entry's text can be written: -format:'s pattern is
// one .NET takes; +FORMAT's every text.
bool IsWholeStampText(const OptionRow& row, std::string_view text);
// Once every entry is read: a shift is valid when it can be taken from the
// stamp's moment.
void CheckShift(RequestReading& r);

// The time window (window_options.cpp): -filter's mode, -after: and
// -before: read as -at: reads its moment, -sorted; once the walk is done,
// whether the request is windowed and the window's own messages.
void ChooseFilter(RequestReading& r, const String& text);
void ReadAfter(RequestReading& r, const String& text);
void ReadBefore(RequestReading& r, const String& text);
void ReadSorted(RequestReading& r, const String& text);
void CheckWindow(Request& request);

// The readers of a run's settings (run_settings.cpp): -every:, -to:,
// -count: and -skip:.
void ReadEvery(RequestReading& r, const String& text);
void ReadTo(RequestReading& r, const String& text);
void ReadCount(RequestReading& r, const String& text);
void ReadSkip(RequestReading& r, const String& text);
// Once every entry is read: the step is valid when it moves the run's first
// element; a -shift: with business days is checked against -skip:'s days.
void CheckEvery(RequestReading& r);
// After the walk: a request with -every: is a run, "Cannot combine -every:
// with -lines" (or -convert, -filter) when a line mode was chosen too.
void ChooseRun(Request& request);

} // namespace brezzet::stamp
