#include "reading/name_match.h"

#include "text/ascii.h"
#include "text/case.h"
#include "text/utf.h"

namespace brezzet::reading {

namespace {

constexpr std::string_view kApostrophe = "\u2019";

// The length of an apostrophe, plain or typographic, at the start of text.
std::size_t ApostropheLength(std::string_view text) {
    if (!text.empty() && text[0] == '\'') return 1;
    return text.starts_with(kApostrophe) ? kApostrophe.size() : 0;
}

// Whether the name cannot start at the text by its first byte alone: two
// ASCII bytes that differ but for case (a blank or an apostrophe
// in the name reads its own way, and a byte beyond ASCII may fold to ASCII).
bool MissesAtFirstByte(std::string_view text, std::string_view name) {
    const auto a = static_cast<unsigned char>(text.empty() ? '\0' : text[0]);
    const auto b = static_cast<unsigned char>(name[0]);
    if (a >= 0x80 || b >= 0x80 || b == ' ' || b == '\t' || b == '\'') return false;
    return text::ToAsciiLower(char(a)) != text::ToAsciiLower(char(b));
}

} // namespace

char32_t FoldedFirst(std::string_view text) {
    if (text.empty()) return 0;
    if (static_cast<unsigned char>(text[0]) < 0x80) return char32_t(text::ToAsciiLower(text[0]));
    return text::FoldCase(text::DecodeUtf8(text).code);
}

bool detail::MayMatchNameSlowly(char32_t textFirst, std::string_view name) {
    if (name.empty() || BlankLengthAt(name) > 0 || ApostropheLength(name) > 0) return true;
    return FoldedFirst(name) == textFirst;
}

std::size_t MatchNameAt(const TextCursor& at, std::string_view name) {
    // Most names miss at their first byte: said without scanning the name.
    if (name.empty() || MissesAtFirstByte(at.Rest(), name)) return 0;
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
