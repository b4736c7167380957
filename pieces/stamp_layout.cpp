/*
 * Turns a layout into text by rendering its parts in order and joining the results, and answers
 * two questions about a layout without rendering it. A part with no piece is literal text.
 */
#include "pieces/stamp_layout.h"

namespace brezzet::pieces {

bool WritesWhole(const StampLayout& layout) {
    // The size test comes first, so an empty layout gives false.
    return layout.size() == 1 && layout[0].piece && layout[0].piece->writes;
}

bool Needs(const StampLayout& layout, PieceNeeds needs) {
    for (const StampPart& part : layout)
        if (part.piece && part.piece->needs == needs) return true;
    return false;
}

String PartText(const StampPart& part, const moment::ZonedMoment& moment, LanguageCode language,
                const StampDurations& durations) {
    if (!part.piece) return String(part.text);
    // A piece with its own writer gets the part's ownLanguage, not the caller's language.
    if (part.piece->writes) {
        String text;
        part.piece->writes(text, part.text, moment, part.ownLanguage);
        return text;
    }
    // A format text is the end of its entry, so its view ends where the
    // entry's bytes do.
    return FormatPiece(*part.piece, part.text.data(), moment, language, durations);
}

String BuildStamp(const StampLayout& layout, const moment::ZonedMoment& moment,
                  LanguageCode language, const StampDurations& durations) {
    String stamp;
    for (const StampPart& part : layout)
        stamp += PartText(part, moment, language, durations);
    return stamp;
}

} // namespace brezzet::pieces
