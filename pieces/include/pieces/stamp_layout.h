// What one stamp shows: its parts in order, each a piece with its format text
// or a decoration's text, and the stamp they build for one moment.
#pragma once

#include <string_view>
#include <vector>

#include "pieces/piece.h"

namespace brezzet::pieces {

// One part of the stamp: a piece and its format text, or a decoration's text
// (a view into the option list's entry, whose end is the text's end).
struct StampPart {
    const Piece* piece = nullptr; // none for a decoration
    std::string_view text;
    // The language of a piece that writes its text itself (Piece::writes):
    // -lang:'s, 0 without it; the engine's pieces take the stamp's.
    LanguageCode ownLanguage = 0;
};

// The part's text for the moment and durations: a piece's in the stamp's
// language or its own, a decoration's as it stands.
String PartText(const StampPart& part, const moment::ZonedMoment& moment, LanguageCode language,
                const StampDurations& durations);
using StampLayout = std::vector<StampPart>;

// Whether the stamp is one piece that writes its text itself (+FORMAT,
// -format:), which keeps the line ends it writes on the console.
bool WritesWhole(const StampLayout& layout);

// Whether a part of the layout shows what the needs name.
bool Needs(const StampLayout& layout, PieceNeeds needs);

// The stamp: the parts built from the moment and the durations in the
// language.
String BuildStamp(const StampLayout& layout, const moment::ZonedMoment& moment,
                  LanguageCode language, const StampDurations& durations);

} // namespace brezzet::pieces
