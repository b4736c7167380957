// The format engine against its peers: the stamp's pieces through
// FormatValues, one snprintf of the same format, and fmt::format with the
// equivalent replacement fields. Directives whose handlers are not in this
// build report themselves as skipped instead of measuring a fallback.
#include <benchmark/benchmark.h>

#include <cstdio>

#include <brezzet/format.h>

#include "format/registry.h"
#include "lang/lookup.h"

#if BREZZET_BENCH_FMT
#include <fmt/format.h>
#endif

namespace brezzet {
namespace {

using brezzet::Value;

// The process state the programs run with: en-US current.
void Prepare() {
    static bool done = false;
    if (done) return;
    brezzet::SelectLanguage(brezzet::kEnUs);
    done = true;
}

void BM_FormatValues_Stamp(benchmark::State& state) {
    Prepare();
    Value y(2014), m(9), d(23);
    for (auto _ : state)
        benchmark::DoNotOptimize(brezzet::FormatValues("%02d%02d%02d", y, m, d));
}
BENCHMARK(BM_FormatValues_Stamp);

void BM_Snprintf_Stamp(benchmark::State& state) {
    int y = 2014, m = 9, d = 23;
    char buf[64];
    for (auto _ : state) {
        benchmark::DoNotOptimize(y);
        int n = std::snprintf(buf, sizeof buf, "%02d%02d%02d", y, m, d);
        benchmark::DoNotOptimize(n);
        benchmark::DoNotOptimize(buf);
    }
}
BENCHMARK(BM_Snprintf_Stamp);

#if BREZZET_BENCH_FMT
void BM_FmtFormat_Stamp(benchmark::State& state) {
    int y = 2014, m = 9, d = 23;
    for (auto _ : state) {
        benchmark::DoNotOptimize(y);
        benchmark::DoNotOptimize(fmt::format("{:02}{:02}{:02}", y, m, d));
    }
}
BENCHMARK(BM_FmtFormat_Stamp);
#endif

// The time piece of -default2 and a few other printf shapes the engine serves.
void BM_FormatValues_Time(benchmark::State& state) {
    Prepare();
    Value h(7), m(5), s(9);
    for (auto _ : state)
        benchmark::DoNotOptimize(brezzet::FormatValues("%02d:%02d:%02d", h, m, s));
}
BENCHMARK(BM_FormatValues_Time);

void BM_FormatValues_PlainD(benchmark::State& state) {
    Prepare();
    Value y(2014), m(9), d(23);
    for (auto _ : state)
        benchmark::DoNotOptimize(brezzet::FormatValues("%d/%d/%d", y, m, d));
}
BENCHMARK(BM_FormatValues_PlainD);

void BM_FormatValues_Positions(benchmark::State& state) {
    Prepare();
    Value y(2014), m(9), d(23);
    for (auto _ : state)
        benchmark::DoNotOptimize(brezzet::FormatValues("%2:02d/%3:02d/%1:4d", y, m, d));
}
BENCHMARK(BM_FormatValues_Positions);

void BM_FormatValues_Padding(benchmark::State& state) {
    Prepare();
    Value y(2014), m(9), d(23);
    for (auto _ : state)
        benchmark::DoNotOptimize(brezzet::FormatValues("[%6<d|%6>d|%6=d]", y, m, d));
}
BENCHMARK(BM_FormatValues_Padding);

// One directive with a handler that lands in another part of the tree; the
// argument list is the stamp's date (year, month, day).
void DirectiveBenchmark(benchmark::State& state, const char* directive, const char* id) {
    Prepare();
    if (!format::FindHandler(id, brezzet::kIntType)) {
        state.SkipWithError("handler not in this build");
        for (auto _ : state) {
        }
        return;
    }
    Value y(2014), m(9), d(23);
    for (auto _ : state)
        benchmark::DoNotOptimize(brezzet::FormatValues(directive, y, m, d));
}
BENCHMARK_CAPTURE(DirectiveBenchmark, Month, "%2:Month", "Month");
BENCHMARK_CAPTURE(DirectiveBenchmark, Roman, "%R", "R");
BENCHMARK_CAPTURE(DirectiveBenchmark, NumberText, "%nl", "nl");
BENCHMARK_CAPTURE(DirectiveBenchmark, Choice, "%[1:one;other]s", "s");

} // namespace
} // namespace brezzet
