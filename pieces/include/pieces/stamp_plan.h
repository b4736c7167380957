// A stamp's layout made ready to be built many times, for -convert's lines:
// each piece's format text compiled once, and each piece's text kept until
// what it shows changes (a date piece is built again only on a new day).
// The bytes are always those that BuildStamp gives.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "format/plain_decimal.h"
#include "pieces/stamp_layout.h"

namespace brezzet::pieces {

// A format text of int arguments compiled into steps: plain text, and the
// plain decimal directive ("%d", "%02d", "%3:4d": digits between "%" and
// "d", a leading "0" filling with zeros), which it writes as the engine
// would, without the engine. A text with any other directive has no plan.
class IntPlan {
  public:
    static std::optional<IntPlan> Compile(const char* formatText, int argumentCount);

    // The most bytes that Run writes.
    std::size_t LongestText() const;
    // Writes the text for the arguments (argumentCount of them) at `at`,
    // where there must be room for LongestText() bytes; returns its end.
    char* Run(const int* arguments, char* at) const;
    // Whether the plan's plain texts are printable ASCII, and so every text
    // it writes (digits, "-" and blanks besides).
    bool Printable() const { return printable_; }

  private:
    // A plain text, then the field of a directive unless argument < 0 (a
    // text after the last field).
    struct Step {
        String text;
        int argument = -1; // the directive's argument
        format::DecimalField field;
        bool pair = false; // "02": two digits for 0 to 99
    };
    std::vector<Step> steps_;
    bool printable_ = false;
};

// Whether every byte is printable ASCII, " " to "~".
bool IsPrintableAscii(std::string_view text);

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
        std::optional<IntPlan> plan; // for a piece of int arguments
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
