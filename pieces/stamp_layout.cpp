#include "pieces/stamp_layout.h"

namespace brezzet::pieces {

bool Needs(const StampLayout& layout, PieceNeeds needs) {
    for (const StampPart& part : layout)
        if (part.piece && part.piece->needs == needs) return true;
    return false;
}

String BuildStamp(const StampLayout& layout, const moment::ZonedMoment& moment,
                  LanguageCode language, const StampDurations& durations) {
    String stamp;
    for (const StampPart& part : layout) {
        // A format text is the end of its entry, so its view ends where the
        // entry's bytes do.
        if (part.piece)
            stamp += FormatPiece(*part.piece, part.text.data(), moment, language, durations);
        else
            stamp += part.text;
    }
    return stamp;
}

} // namespace brezzet::pieces
