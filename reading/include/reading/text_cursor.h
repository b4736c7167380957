// One cursor over a text that every reader of a moment's text walks: digits,
// fractions, blanks, signs, offsets and names from a list. A read takes what
// it asks for and moves on, or reports false; after a false read the position
// is unspecified, and a reader that wants to try something else goes back to
// a position it saved.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "text/ascii.h"

namespace brezzet::reading {

// The length in bytes of the blank that the text begins with, 0 when none:
// space, tab, and the no-break and typographic spaces (U+00A0, U+2000-U+200A,
// U+202F, U+205F, U+3000) in UTF-8. What every reader and -in:'s layouts take
// for a blank.
std::size_t BlankLengthAt(std::string_view text);

// The text without the blanks, CR and LF around it: how a moment's text
// given by itself is read.
std::string_view TrimmedMomentText(std::string_view text);

class TextCursor {
  public:
    explicit TextCursor(std::string_view text, std::size_t position = 0)
        : text_(text), pos_(position) {}

    std::string_view Text() const { return text_; }
    std::size_t Position() const { return pos_; }
    void MoveTo(std::size_t position) { pos_ = position; }
    void Advance(std::size_t count) { pos_ += count; }
    std::string_view Rest() const { return text_.substr(pos_); }

    bool AtEnd() const { return pos_ >= text_.size(); }
    // The byte at the cursor, '\0' at the end.
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
    bool AtDigit() const { return text::IsDigit(Peek()); }

    bool Take(char c) {
        if (AtEnd() || text_[pos_] != c) return false;
        ++pos_;
        return true;
    }
    // The byte at the cursor when it is one of chars, else '\0' (and no move).
    char TakeOneOf(std::string_view chars) {
        char c = Peek();
        if (c == '\0' || chars.find(c) == chars.npos) return '\0';
        ++pos_;
        return c;
    }
    // The word, ASCII letters in any case.
    bool TakeIgnoringAsciiCase(std::string_view word) {
        if (text_.size() - pos_ < word.size() ||
            !text::EqualsIgnoringAsciiCase(text_.substr(pos_, word.size()), word))
            return false;
        pos_ += word.size();
        return true;
    }

    // Exactly count digits, the number within [low, high]; a digit after them
    // is left for the next read.
    bool Digits(int count, int low, int high, int& value) {
        value = 0;
        for (int i = 0; i < count; ++i) {
            if (!AtDigit()) return false;
            value = value * 10 + (text_[pos_++] - '0');
        }
        return value >= low && value <= high;
    }

    // Text of a fixed shape, the common case of the readers, checked in one
    // pass: each "0" of shape stands for a digit, each other byte for itself
    // ("0000-00-00"). Takes the text when it has the shape, else does not
    // move; DigitsAt then reads the fields' values where they stand.
    bool TakeShape(std::string_view shape) {
        if (text_.size() - pos_ < shape.size()) return false;
        const char* at = text_.data() + pos_;
        for (std::size_t i = 0; i < shape.size(); ++i)
            if (shape[i] == '0' ? !text::IsDigit(at[i]) : at[i] != shape[i]) return false;
        pos_ += shape.size();
        return true;
    }
    // The number that the count digits at position write; they must be
    // digits (as TakeShape has checked).
    int DigitsAt(std::size_t position, int count) const {
        int value = 0;
        for (int i = 0; i < count; ++i)
            value = value * 10 + (text_[position + std::size_t(i)] - '0');
        return value;
    }

    // min to max digits and no more (a further digit refuses), the number
    // within [low, high].
    bool Number(int min, int max, int low, int high, int& value) {
        value = 0;
        int digits = 0;
        for (; AtDigit(); ++digits) {
            if (digits == max) return false;
            value = value * 10 + (text_[pos_++] - '0');
        }
        return digits >= min && value >= low && value <= high;
    }

    // A fraction's 1 to 9 digits (no tenth), as nanoseconds ("5" is half a
    // second).
    bool FractionDigits(int& nanosecond);

    // The length in bytes of the blank at the cursor, 0 when none (BlankLengthAt).
    std::size_t BlankLength() const { return BlankLengthAt(Rest()); }
    bool AtBlank() const { return BlankLength() > 0; }
    // One or more blanks.
    bool Blanks() {
        std::size_t start = pos_;
        while (std::size_t length = BlankLength())
            pos_ += length;
        return pos_ > start;
    }

    // "+" 1, "-" -1, else 0 (and no move).
    int Sign() { return Take('+') ? 1 : Take('-') ? -1 : 0; }

    // An offset from UTC in seconds east: "Z" or a sign, hours
    // 00-23 and minutes 00-59 as hh:mm or hhmm, or hours alone when
    // hoursAlone. False when none stands there.
    bool Offset(int& seconds, bool hoursAlone = true);

    // The name of the list that the text at the cursor starts with, its case
    // folded as text::FoldCase folds it ("MÄRZ" is "März", "Aprıl" is
    // "April"); of several, the
    // longest ("Červenec" before "Červen"). The index in the list; none (and
    // no move) when no name matches. Empty names never match.
    std::optional<int> Name(std::span<const std::string_view> names);

  private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

} // namespace brezzet::reading
