/*
 * Measures the signed time between two instants, and builds a piece's text by drawing its
 * arguments from the moment or durations and handing them to FormatValues.
 */
#include "pieces/piece.h"

#include <brezzet/format.h>

namespace brezzet::pieces {

Duration Duration::Between(moment::Instant from, moment::Instant to) {
    std::int64_t seconds = to.seconds - from.seconds;
    int nanosecond = to.nanosecond - from.nanosecond;
    if (nanosecond < 0) nanosecond += 1000000000, --seconds;
    Duration d;
    d.negative = seconds < 0;
    // The borrow leaves -2 s and 700000000 ns for 10.2 s to 8.9 s; this makes it -1 s and
    // 300000000 ns, a size of 1.3 s. The sign is read first, since seconds may become 0 here.
    if (d.negative && nanosecond > 0) nanosecond = 1000000000 - nanosecond, ++seconds;
    d.seconds = d.negative ? -seconds : seconds;
    d.nanosecond = nanosecond;
    return d;
}

String FormatPiece(const Piece& piece, const char* formatText, const moment::ZonedMoment& moment,
                   LanguageCode language, const StampDurations& durations) {
    PieceArguments a;
    if (piece.ints) {
        int ints[kMaxIntArguments];
        piece.ints(moment, ints);
        for (; a.count < piece.intArgumentCount; ++a.count)
            a.values[std::size_t(a.count)] = Value(ints[a.count]);
    } else if (piece.languageArguments) {
        a = piece.languageArguments(moment, durations, language);
    } else {
        a = piece.arguments(moment, durations);
    }
    // These point into a, which must outlive the formatting.
    const Value* pointers[kMaxArguments];
    for (int i = 0; i < a.count; ++i)
        pointers[i] = &a.values[std::size_t(i)];
    // Here a ValueTypeError would pass to the caller.
    if (!piece.showsTypeErrors) return FormatValues(language, formatText, pointers, a.count);
    try {
        return FormatValues(language, formatText, pointers, a.count);
    } catch (const ValueTypeError& error) {
        return "<" + String(error.what()) + ">";
    }
}

} // namespace brezzet::pieces
