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
};
using StampLayout = std::vector<StampPart>;

// Whether a part of the layout shows what the needs name.
bool Needs(const StampLayout& layout, PieceNeeds needs);

// The stamp: the parts built from the moment and the durations in the
// language.
String BuildStamp(const StampLayout& layout, const moment::ZonedMoment& moment,
                  LanguageCode language, const StampDurations& durations);

} // namespace brezzet::pieces
