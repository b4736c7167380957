// A stamp's layout made ready to be built many times, for -convert's lines:
// each piece's format text compiled once, and each piece's text kept until
// what it shows changes (a date piece is built again only on a new day).
// The bytes are always those that BuildStamp gives.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "format/int_format.h"
#include "pieces/stamp_layout.h"

namespace brezzet::pieces {

class StampPlan {
  public:
    // The layout and its option list must outlive the plan.
    StampPlan(const StampLayout& layout, LanguageCode language);

    // What BuildStamp gives for the moment and durations, valid until the
    // next call; printable tells whether every byte of it is printable
    // ASCII (" " to "~").
    std::string_view Build(const moment::ZonedMoment& moment, const StampDurations& durations,
                           bool& printable);

  private:
    struct Part {
        const StampPart* part;
        std::optional<format::IntFormat> plan; // for a piece of int arguments
        bool built = false;
        PieceKey key{};         // what the text shows
        String bytes;           // the part's text, in its first length bytes
        std::size_t length = 0; // (a plan writes in place, in room made once)
        bool printable = false; // the text is printable ASCII
        std::size_t offset = 0; // where the text stands in the stamp
    };
    // Builds the piece's text again (what it shows has changed).
    void Rebuild(Part& p, const Piece& piece, const moment::ZonedMoment& moment,
                 const StampDurations& durations);
    // Puts every part's text into the stamp, each at its new offset.
    void Assemble();

    LanguageCode language_;
    std::vector<Part> parts_;
    // The last stamp, in its first size_ bytes: a part whose text changes but
    // keeps its length is written over its old text alone.
    String stamp_;
    std::size_t size_ = 0;
    bool assembled_ = false;
};

} // namespace brezzet::pieces
