// The engine's compiled int format: a format text of int arguments made into
// steps once, to be run for many sets of arguments. It serves plain text and
// the plain decimal directive ("%d", "%02d", "%3:4d": digits alone between
// "%" and "d", a leading "0" filling with zeros), and writes what
// FormatValues writes for int values, without the engine. A text with any
// other directive does not compile.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "format/plain_decimal.h"

namespace brezzet::format {

class IntFormat {
  public:
    static std::optional<IntFormat> Compile(const char* formatText, int argumentCount);

    // The most bytes that Run writes.
    std::size_t LongestText() const;
    // Writes the text for the arguments (argumentCount of them) at `at`,
    // where there must be room for LongestText() bytes; returns its end.
    char* Run(const int* arguments, char* at) const;
    // Whether the format's plain texts are printable ASCII, and so every
    // text it writes (digits, "-" and blanks besides).
    bool Printable() const { return printable_; }

  private:
    // A plain text, then the field of a directive unless argument < 0 (a
    // text after the last field).
    struct Step {
        String text;
        int argument = -1; // the directive's argument
        DecimalField field;
        bool pair = false; // "02": two digits for 0 to 99
    };
    std::vector<Step> steps_;
    bool printable_ = false;
};

} // namespace brezzet::format
