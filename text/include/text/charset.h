// Named character sets: identifiers, names, conversion between UTF-8 and the
// 8-bit sets, and the process-wide default character set.
#pragma once

#include "text/utf.h"

namespace brezzet::text {

// Character-set identifiers. 0 is "none"; 255 is UTF-8.
enum Charset : int {
    kCharsetNone = 0,
    kIso8859_1 = 1, // kIso8859_1 + n - 1 is iso8859-n, for n = 1 .. 10
    kIso8859_10 = 10,
    kWindows1250 = 20, // kWindows1250 + n is windows-125n, for n = 0 .. 8
    kWindows1258 = 28,
    kCp437 = 30,
    kCp850 = 31,
    kCp852 = 32,
    kCp866 = 33,
    kUtf8 = 255,
};

// The character set texts are converted into and lengths are counted in;
// UTF-8 when the process starts.
int DefaultCharset();
void SetDefaultCharset(int charset);

// The length of a text as widths and cuts count it: 16-bit units of its
// UTF-16 form under the UTF-8 default character set, bytes under an 8-bit one.
std::size_t CharacterCount(std::string_view text);

// CharacterCount when it is at most `limit`, and limit + 1 for a longer text;
// only about `limit` characters are read.
std::size_t CharacterCountUpTo(std::string_view text, std::size_t limit);

// The text cut to that many characters, counted as CharacterCount does.
String CutToCharacters(std::string_view text, std::size_t count);

// The set's name ("UTF-8", "windows-1252", "iso8859-2", "cp850"), or an empty
// view for an unknown identifier.
std::string_view CharsetName(int charset);

// Looks a name up comparing letters and digits only, without case, so that
// "utf8", "UTF-8" and "utf-8" are one. 0 when the name is unknown.
int CharsetByName(std::string_view name);

// The console code page of a set (1252, 28592, 850, 65001...), 0 if none;
// and the set of a code page, 0 if the code page is not known.
unsigned CodePageOfCharset(int charset);
int CharsetOfCodePage(unsigned codePage);

// UTF-8 into the set; every character the set lacks becomes 0x1F. For UTF-8
// the text is returned unchanged.
String FromUtf8(std::string_view utf8, int charset);

// Bytes of the set into UTF-8. For UTF-8 the bytes are returned unchanged.
String ToUtf8(std::string_view bytes, int charset);

// The set's byte for one 16-bit unit, or -1 when the set lacks it; and the
// unit of one byte (0 for an undefined byte). Only for 8-bit sets.
int ByteOfUnit(int charset, char16_t unit);
char16_t UnitOfByte(int charset, unsigned char byte);

} // namespace brezzet::text
