// -convert's step for one line, past the reading of its date: the stamp of a
// moment 30 seconds after the one before, in Europe/Berlin, built by the
// engine for every line (BuildStamp on the zone's moment) and by the plan
// that -convert uses (kept pieces, compiled steps), plus the zone's state
// looked up for every line against the span it holds for.
#include <benchmark/benchmark.h>

#include "moment/shown_zone.h"
#include "pieces/stamp_plan.h"

namespace {

using namespace brezzet;
using namespace brezzet::pieces;

const StampLayout& IsoLayout() {
    static const StampLayout layout{{PieceOf("-date:"), "%04d-%02d-%02d"},
                                    {nullptr, "T"},
                                    {PieceOf("-time:"), "%02d:%02d:%02d"},
                                    {PieceOf("-zone:"), "%5:s"}};
    return layout;
}

const moment::ShownZone& Berlin() {
    static const moment::ShownZone zone =
        moment::ShownZone::Named(*zone::FindTimeZone("Europe/Berlin"));
    return zone;
}

constexpr std::int64_t kStart = 1709251231; // 2024-03-01T00:00:31Z

void BM_EngineStampPerLine(benchmark::State& state) {
    std::int64_t seconds = kStart;
    for (auto _ : state) {
        const moment::ZonedMoment m = Berlin().MomentAt({seconds += 30, 0});
        benchmark::DoNotOptimize(BuildStamp(IsoLayout(), m, kEnUs, {}));
    }
}
BENCHMARK(BM_EngineStampPerLine);

void BM_PlannedStampPerLine(benchmark::State& state) {
    StampPlan plan(IsoLayout(), kEnUs);
    std::int64_t seconds = kStart;
    moment::ZonedMoment m = Berlin().MomentAt({seconds, 0});
    for (auto _ : state) {
        m = Berlin().MomentAt({seconds += 30, 0});
        bool printable = false;
        benchmark::DoNotOptimize(plan.Build(m, {}, printable));
    }
}
BENCHMARK(BM_PlannedStampPerLine);

void BM_ZoneStatePerLine(benchmark::State& state) {
    const zone::TimeZone& rules = *Berlin().Rules();
    std::int64_t seconds = kStart;
    for (auto _ : state)
        benchmark::DoNotOptimize(rules.At(seconds += 30).utcOffset);
}
BENCHMARK(BM_ZoneStatePerLine);

void BM_ZoneSpanPerLine(benchmark::State& state) {
    const zone::TimeZone& rules = *Berlin().Rules();
    std::int64_t seconds = kStart;
    zone::StateSpan span = rules.SpanAt(seconds);
    for (auto _ : state) {
        seconds += 30;
        if (seconds >= span.end) span = rules.SpanAt(seconds);
        benchmark::DoNotOptimize(span.state->utcOffset);
    }
}
BENCHMARK(BM_ZoneSpanPerLine);

} // namespace
