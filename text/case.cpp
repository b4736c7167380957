// Minimal stand-in: ASCII only. The generated case table replaces it.
#include "text/case.h"

namespace text {

char16_t ToUpperUnit(char16_t u) { return u >= 'a' && u <= 'z' ? char16_t(u - 32) : u; }
char16_t ToLowerUnit(char16_t u) { return u >= 'A' && u <= 'Z' ? char16_t(u + 32) : u; }

String ToUpper(std::string_view s, int) {
    String out(s);
    for (char& c : out) c = char(ToUpperUnit((unsigned char)c));
    return out;
}
String ToLower(std::string_view s, int) {
    String out(s);
    for (char& c : out) c = char(ToLowerUnit((unsigned char)c));
    return out;
}

} // namespace text
