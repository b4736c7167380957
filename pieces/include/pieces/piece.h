// The pieces a stamp shows: one row each in the piece table (piece_table.cpp),
// which says what the piece takes from the stamp's one reading, in a fixed
// order, for its format text, and what the compiled plan keys it by.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include <brezzet/value.h>

#include "lang/lookup.h"
#include "moment/moment.h"
#include "moment/span.h"

namespace brezzet::pieces {

// A duration of -elapsed: or -delta:: its size in whole seconds and
// nanoseconds, and its sign. From a count of nanoseconds of the monotonic
// clock it is never negative (a negative count is none); between two moments
// it is the later less the earlier, and negative when the second comes first.
struct Duration {
    std::int64_t seconds = 0; // of the size
    int nanosecond = 0;       // of the size, 0 to 999999999
    bool negative = false;

    Duration() = default;
    Duration(std::int64_t nanoseconds) // NOLINT: a count of nanoseconds is a duration
        : seconds(nanoseconds > 0 ? nanoseconds / 1000000000 : 0),
          nanosecond(nanoseconds > 0 ? int(nanoseconds % 1000000000) : 0) {}
    static Duration Between(moment::Instant from, moment::Instant to);
    friend bool operator==(const Duration&, const Duration&) = default;
};

// The durations the pieces show besides the moment: of -elapsed: and -delta:
// since the program started and since the previous line arrived (since the
// start for the first line and for a single stamp), or under -convert since
// the first and the previous converted line's moment; and the span of -span:.
struct StampDurations {
    Duration elapsed;
    Duration delta;
    moment::Span span = {};
    // The amount of -relative:, against -until:'s or -since:'s moment or
    // the clock.
    moment::RelativeAmount relative = {};
};

// What a piece shows besides the moment, so that a run computes only what
// its pieces show.
enum class PieceNeeds {
    kMoment,    // the moment alone
    kDurations, // -elapsed: and -delta:'s durations
    kSpan,      // -span:'s span
    kRelative,  // -relative:'s amount
};

inline constexpr int kMaxIntArguments = 5;
inline constexpr int kMaxArguments = 15;

// A piece's arguments, built in place.
struct PieceArguments {
    std::array<Value, kMaxArguments> values;
    int count = 0;
};

// What a piece's kept text shows of the moment and the durations: up to
// three numbers and a text. The compiled plan builds a piece again only when
// its key changes.
struct PieceKey {
    std::int64_t values[3] = {};
    String text;
};

struct Piece {
    std::string_view option; // whose text is the piece's format text
    // A piece that passes ints alone: their count, and the function that
    // takes them from the moment (the engine and the compiled plan both read
    // them). 0 and none for the others.
    int intArgumentCount = 0;
    void (*ints)(const moment::ZonedMoment&, int (&)[kMaxIntArguments]) = nullptr;
    // The arguments of the other pieces.
    PieceArguments (*arguments)(const moment::ZonedMoment&, const StampDurations&) = nullptr;
    // The plan's key: whether the moment and durations give the kept key,
    // which then becomes theirs. None for a piece built every time.
    bool (*keep)(const moment::ZonedMoment&, const StampDurations&, PieceKey& kept) = nullptr;
    PieceNeeds needs = PieceNeeds::kMoment;
    // Whether a directive that reads an argument as a type it cannot convert
    // to shows the conversion error in angle brackets (the stamp goes on);
    // false for the first pieces, whose ints every directive reads.
    bool showsTypeErrors = true;
    // A piece whose text is another program's format text (+FORMAT,
    // -format:): it writes the moment by that text itself, in the language
    // of -lang: (0 without it: the other program's own texts), without the
    // engine. None for the engine's pieces.
    void (*writes)(String& out, std::string_view text, const moment::ZonedMoment&,
                   LanguageCode language) = nullptr;
    // The arguments of a piece whose texts are the language's, in place of
    // `arguments`.
    PieceArguments (*languageArguments)(const moment::ZonedMoment&, const StampDurations&,
                                        LanguageCode) = nullptr;
};

// The piece of the option ("-date:"), none for a name that is no piece's.
const Piece* PieceOf(std::string_view option);

// The piece's text in the language (for a piece that writes its text itself,
// the language is its own: -lang:'s, or 0). The date and time pieces pass ints only;
// the others pass texts and int64s too, which a directive can read as a type
// they cannot convert to: that piece's text is then the conversion error in
// angle brackets, and the stamp goes on.
String FormatPiece(const Piece& piece, const char* formatText, const moment::ZonedMoment& moment,
                   LanguageCode language, const StampDurations& durations = {});

} // namespace brezzet::pieces
