// Runs one of the cases of the foreign formats a given number of times, for
// counting instructions with callgrind:
//   valgrind --tool=callgrind brezzet_foreign_count CASE N
// and subtract the count for N = 0. Each call appends to the same String,
// cleared before it, as a stamp does: after the first call none allocates.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "foreign/dotnet_format.h"
#include "foreign/gnu_format.h"

namespace brezzet {
namespace {

struct ForeignCase {
    const char* name;
    bool gnu;
    const char* format;
    LanguageCode language;
};

constexpr ForeignCase kCases[] = {
    {"gnu_iso", true, "%Y-%m-%dT%H:%M:%S.%3N%:z", 0},
    {"gnu_c", true, "%c", 0},
    {"gnu_flags", true, "%-d %^b %_5H|%10A|%::z", 0},
    {"gnu_polish", true, "%A, %d %B %Y", LanguageCodeOf("PL-PL")},
    {"gnu_polish_c", true, "%c", LanguageCodeOf("PL-PL")},
    {"dotnet_custom", false, "yyyy-MM-ddTHH:mm:ss.fffzzz", 0},
    {"dotnet_o", false, "o", 0},
    {"dotnet_russian", false, "dddd, d MMMM yyyy HH:mm", LanguageCodeOf("RU-RU")},
};

} // namespace
} // namespace brezzet

int main(int argc, char** argv) {
    using namespace brezzet;
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s CASE N\n", argv[0]);
        return 2;
    }
    const ForeignCase* chosen = nullptr;
    for (const ForeignCase& c : kCases) {
        if (std::strcmp(c.name, argv[1]) == 0) chosen = &c;
    }
    if (!chosen) {
        std::fprintf(stderr, "unknown case %s\n", argv[1]);
        return 2;
    }
    const long count = std::atol(argv[2]);
    // 2024-01-15T10:30:05.123456789+01:00.
    const moment::ZonedMoment m = moment::MomentInOffset({1705311005, 123456789}, 3600, "CET");
    String out;
    std::size_t total = 0;
    for (long i = 0; i < count; ++i) {
        out.clear();
        if (chosen->gnu) {
            foreign::AppendGnuFormat(out, chosen->format, m, {chosen->language});
        } else {
            foreign::AppendDotNetFormat(out, chosen->format, m, chosen->language);
        }
        total += out.size();
    }
    std::printf("%s %zu\n", out.c_str(), total);
    return 0;
}
