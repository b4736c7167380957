// Runs one of the benchmark cases a given number of times, for counting
// instructions with callgrind, which is repeatable where wall time on a busy
// machine is not:
//   valgrind --tool=callgrind brezzet_engine_count CASE N
// and subtract the count for N = 0. CASE is engine (the stamp's
// "%02d%02d%02d"), snprintf or fmt (the same with its peers), or one of the
// other directive cases of engine_bench.cpp: time, plaind, positions,
// padding, month, roman, numbertext, choice.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <brezzet/format.h>

#include "lang/lookup.h"

#if BREZZET_BENCH_FMT
#include <fmt/format.h>
#endif

namespace brezzet {
namespace {

struct EngineCase {
    const char* name;
    const char* format;
};

// The same formats as engine_bench.cpp, each with the stamp's date.
constexpr EngineCase kEngineCases[] = {
    {"engine", "%02d%02d%02d"},
    {"time", "%02d:%02d:%02d"},
    {"plaind", "%d/%d/%d"},
    {"positions", "%2:02d/%3:02d/%1:4d"},
    {"padding", "[%6<d|%6>d|%6=d]"},
    {"month", "%2:Month"},
    {"roman", "%R"},
    {"numbertext", "%nl"},
    {"choice", "%[1:one;other]s"},
};

} // namespace
} // namespace brezzet

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s CASE N\n", argv[0]);
        return 2;
    }
    const char* which = argv[1];
    long n = std::atol(argv[2]);
    brezzet::SelectLanguage(brezzet::kEnUs);
    volatile int y = 2014, m = 9, d = 23;
    std::size_t total = 0;
    for (const brezzet::EngineCase& c : brezzet::kEngineCases) {
        if (std::strcmp(which, c.name) != 0) continue;
        for (long i = 0; i < n; ++i)
            total += brezzet::FormatValues(c.format, brezzet::Value(int(y)), brezzet::Value(int(m)),
                                           brezzet::Value(int(d)))
                         .size();
        std::printf("%zu\n", total);
        return 0;
    }
    if (!std::strcmp(which, "snprintf")) {
        char buf[64];
        for (long i = 0; i < n; ++i)
            total += std::size_t(std::snprintf(buf, sizeof buf, "%02d%02d%02d", y, m, d));
#if BREZZET_BENCH_FMT
    } else if (!std::strcmp(which, "fmt")) {
        for (long i = 0; i < n; ++i)
            total += fmt::format("{:02}{:02}{:02}", y, m, d).size();
#endif
    } else {
        std::fprintf(stderr, "unknown case %s\n", which);
        return 2;
    }
    std::printf("%zu\n", total);
    return 0;
}
