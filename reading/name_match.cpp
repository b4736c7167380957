#include "reading/name_match.h"

#include "text/case.h"

namespace brezzet::reading {

namespace {

constexpr std::string_view kApostrophe = "\u2019";

// The length of an apostrophe, plain or typographic, at the start of text.
std::size_t ApostropheLength(std::string_view text) {
    if (!text.empty() && text[0] == '\'') return 1;
    return text.starts_with(kApostrophe) ? kApostrophe.size() : 0;
}

} // namespace

std::size_t MatchNameAt(const TextCursor& at, std::string_view name) {
    if (name.empty()) return 0;
    TextCursor in = at, want(name);
    while (!want.AtEnd()) {
        if (want.Blanks()) {
            if (!in.Blanks()) return 0;
            continue;
        }
        if (std::size_t length = ApostropheLength(want.Rest())) {
            std::size_t taken = ApostropheLength(in.Rest());
            if (taken == 0) return 0;
            want.Advance(length), in.Advance(taken);
            continue;
        }
        // The letters up to the next blank or apostrophe, case ignored.
        TextCursor scan = want;
        while (!scan.AtEnd() && !scan.AtBlank() && ApostropheLength(scan.Rest()) == 0)
            scan.Advance(1);
        std::string_view piece = name.substr(want.Position(), scan.Position() - want.Position());
        std::size_t taken = text::FoldedPrefixLength(in.Rest(), piece);
        if (taken == 0) return 0;
        want.Advance(piece.size()), in.Advance(taken);
    }
    return in.Position() - at.Position();
}

} // namespace brezzet::reading
