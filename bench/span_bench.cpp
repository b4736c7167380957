// Spans: what a -span: piece pays for its arithmetic. SpanUntil reads the
// zone's offset at both moments and resolves the first moment's time of day
// on the other's date; SpanText writes the ISO 8601 duration.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "moment/span.h"
#include "zone/time_zone.h"
#include "zone/zone_lookup.h"

namespace brezzet {
namespace {

constexpr moment::Instant kStamp{1705314605, 0};              // 2024-01-15T10:30:05Z
constexpr moment::Instant kChristmas{1735084800, 0};          // 2024-12-25T00:00:00Z
constexpr moment::Instant kNextMinute{1705314665, 500000000}; // a minute and a half later
constexpr moment::Instant kBirth{643161600, 0};               // 1990-05-20T00:00:00Z

void BM_SpanUntil_Utc(benchmark::State& state, moment::Instant other) {
    auto utc = [](std::int64_t) { return std::optional<int>(0); };
    for (auto _ : state)
        benchmark::DoNotOptimize(moment::SpanUntil(kStamp, other, utc));
}
BENCHMARK_CAPTURE(BM_SpanUntil_Utc, same_day, kNextMinute);
BENCHMARK_CAPTURE(BM_SpanUntil_Utc, months, kChristmas);
BENCHMARK_CAPTURE(BM_SpanUntil_Utc, decades_back, kBirth);

// A zone of the database (the built-in copy, found once).
void BM_SpanUntil_Berlin(benchmark::State& state, moment::Instant other) {
    std::optional<zone::TimeZone> tz = zone::detail::FindTimeZoneIn("Europe/Berlin", "");
    auto offsets = [&tz](std::int64_t seconds) {
        return std::optional<int>(tz->At(seconds).utcOffset);
    };
    for (auto _ : state)
        benchmark::DoNotOptimize(moment::SpanUntil(kStamp, other, offsets));
}
BENCHMARK_CAPTURE(BM_SpanUntil_Berlin, same_day, kNextMinute);
BENCHMARK_CAPTURE(BM_SpanUntil_Berlin, months, kChristmas);
BENCHMARK_CAPTURE(BM_SpanUntil_Berlin, decades_back, kBirth);

void BM_SpanText(benchmark::State& state) {
    auto utc = [](std::int64_t) { return std::optional<int>(0); };
    const moment::Span span = moment::SpanUntil(kBirth, {1705314605, 123000000}, utc);
    for (auto _ : state)
        benchmark::DoNotOptimize(moment::SpanText(span));
}
BENCHMARK(BM_SpanText);

} // namespace
} // namespace brezzet
