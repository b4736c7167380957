// Minimal stand-in: UTF-8 only. The generated 8-bit tables replace it.
#include "text/charset.h"

namespace text {

namespace {
int g_defaultCharset = kUtf8;
}

int DefaultCharset() { return g_defaultCharset; }
void SetDefaultCharset(int charset) { g_defaultCharset = charset; }

std::string_view CharsetName(int charset) { return charset == kUtf8 ? "UTF-8" : ""; }

int CharsetByName(std::string_view name) {
    String key;
    for (char c : name)
        if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z')) key += c;
        else if (c >= 'A' && c <= 'Z') key += char(c + 32);
    return key == "utf8" ? kUtf8 : 0;
}

unsigned CodePageOfCharset(int charset) { return charset == kUtf8 ? 65001 : 0; }
int CharsetOfCodePage(unsigned codePage) { return codePage == 65001 ? kUtf8 : 0; }
String FromUtf8(std::string_view utf8, int) { return String(utf8); }
String ToUtf8(std::string_view bytes, int) { return String(bytes); }
int ByteOfUnit(int, char16_t unit) { return unit < 0x80 ? unit : -1; }
char16_t UnitOfByte(int, unsigned char byte) { return byte < 0x80 ? byte : 0; }

} // namespace text
