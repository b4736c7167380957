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
#include "stamp/stamp_command.h"

namespace brezzet::stamp {

// A format text of int arguments compiled into steps: plain text, and the
// plain decimal directive ("%d", "%02d", "%3:4d": digits between "%" and
// "d", a leading "0" filling with zeros), which it writes as the engine
// would, without the engine. A text with any other directive has no plan.
class IntPlan {
  public:
    static std::optional<IntPlan> Compile(const char* formatText, int argumentCount);

    // Appends the text for the arguments (argumentCount of them) to out.
    void Run(const int* arguments, String& out) const;

  private:
    struct Step {
        String text;       // plain text; written when argument < 0
        int argument = -1; // the directive's argument
        format::DecimalField field;
    };
    std::vector<Step> steps_;
};

class StampPlan {
  public:
    // The layout and its option list must outlive the plan.
    StampPlan(const StampLayout& layout, LanguageCode language);

    // Appends what BuildStamp gives for the moment and durations to out.
    void Append(const moment::StampMoment& moment, const StampDurations& durations, String& out);

  private:
    // What a piece shows of the moment and the durations: the piece is built
    // again only when it changes.
    using Key = std::array<std::int64_t, 4>;
    struct Part {
        const StampPart* part;
        std::optional<IntPlan> plan; // for a piece of int arguments
        bool built = false;
        Key key{};
        String zoneName; // of the zone piece's key
        String bytes;
    };
    LanguageCode language_;
    std::vector<Part> parts_;
};

} // namespace brezzet::stamp
