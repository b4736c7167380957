/*
 * Reads small pieces of UTF-8 text at a cursor (fractions of a second, zone offsets, names from a
 * list) and recognizes blanks, ASCII or not. BlankLengthAt measures a single blank, and
 * TrimmedMomentText applies it at both ends of a text. FractionDigits and Name leave the cursor in
 * place when they find nothing, whereas Offset may stop partway, so its caller must keep the old
 * position if it wants to try something else.
 */
#include "reading/text_cursor.h"

#include "reading/name_match.h"
#include "text/case.h"

namespace brezzet::reading {

// The cursor moves only after the whole run is accepted. No digit, or more than nine, is a
// failure; nine digits still fit an int.
bool TextCursor::FractionDigits(int& nanosecond) {
    constexpr int kMaxDigits = 9;
    int value = 0, digits = 0;
    for (std::size_t at = pos_; at < text_.size() && text::IsDigit(text_[at]); ++at, ++digits) {
        if (digits == kMaxDigits) return false;
        value = value * 10 + (text_[at] - '0');
    }
    if (digits == 0) return false;
    pos_ += std::size_t(digits);
    // Missing digits count as zeros on the right: "25" becomes 250000000 nanoseconds.
    for (int i = digits; i < kMaxDigits; ++i)
        value *= 10;
    nanosecond = value;
    return true;
}

// The length in bytes of one blank at the start, not of a run; 0 when none stands there. Line ends
// are not blanks here.
std::size_t BlankLengthAt(std::string_view text) {
    const std::size_t left = text.size();
    if (left == 0) return 0;
    auto b = reinterpret_cast<const unsigned char*>(text.data());
    if (b[0] == ' ' || b[0] == '\t') return 1;
    if (b[0] < 0xC2) return 0;
    if (b[0] == 0xC2) return left >= 2 && b[1] == 0xA0 ? 2 : 0; // U+00A0
    // The blanks still to be tested are three bytes long, so this keeps b[1] and b[2] inside the
    // text.
    if (left < 3) return 0;
    if (b[0] == 0xE2 && b[1] == 0x80) // U+2000-U+200A, U+202F
        return (b[2] >= 0x80 && b[2] <= 0x8A) || b[2] == 0xAF ? 3 : 0;
    if (b[0] == 0xE2 && b[1] == 0x81 && b[2] == 0x9F) return 3; // U+205F
    if (b[0] == 0xE3 && b[1] == 0x80 && b[2] == 0x80) return 3; // U+3000
    return 0;
}

namespace {

bool IsLineEnd(char c) {
    return c == '\r' || c == '\n';
}

} // namespace

// The result is a view into the caller's text, empty when there is nothing but blanks and line
// ends.
std::string_view TrimmedMomentText(std::string_view text) {
    for (;;) {
        if (std::size_t blank = BlankLengthAt(text))
            text.remove_prefix(blank);
        else if (!text.empty() && IsLineEnd(text.front()))
            text.remove_prefix(1);
        else
            break;
    }
    for (;;) {
        if (!text.empty() &&
            (IsLineEnd(text.back()) || text.back() == ' ' || text.back() == '\t')) {
            text.remove_suffix(1);
            continue;
        }
        // The blanks beyond ASCII are two or three bytes long.
        std::size_t blank = 0;
        // The last byte does not tell where its character starts, so both lengths are tried. The
        // blank must fill the whole tail: a tab followed by two letters measures 1, not 3, and
        // stays.
        for (std::size_t length : {2u, 3u})
            if (text.size() >= length && BlankLengthAt(text.substr(text.size() - length)) == length)
                blank = length;
        if (blank == 0) break;
        text.remove_suffix(blank);
    }
    return text;
}

bool TextCursor::Offset(int& seconds, bool hoursAlone) {
    if (Take('Z')) {
        seconds = 0;
        return true;
    }
    int sign = Sign();
    int hours = 0, minutes = 0;
    if (!sign || !Digits(2, 0, 23, hours)) return false;
    bool colon = Take(':');
    // With a digit next, the minutes are still read, so "+053" fails instead of passing as "+05".
    if (!colon && hoursAlone && !AtDigit()) {
        seconds = sign * hours * 3600;
        return true;
    }
    if (!Digits(2, 0, 59, minutes)) return false;
    // The sign covers the minutes too: "-05:30" is -(18000 + 1800) = -19800.
    seconds = sign * (hours * 3600 + minutes * 60);
    return true;
}

// The longest name wins, and of equal ones the first in the list. Whether a word ends after the
// name is left to the caller.
std::optional<int> TextCursor::Name(std::span<const std::string_view> names) {
    std::string_view rest = Rest();
    std::optional<int> best;
    std::size_t bestLength = 0;
    const char32_t first = FoldedFirst(rest);
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i].empty() || !MayMatchName(first, names[i])) continue;
        std::size_t length = text::FoldedPrefixLength(rest, names[i]);
        if (length > bestLength) best = int(i), bestLength = length;
    }
    pos_ += bestLength;
    return best;
}

} // namespace brezzet::reading
