// Time zones: what a -tz: stamp pays for its zone. FindTimeZone reads one
// TZif file of the system's database (or decodes one record of the built-in
// copy) and At answers from the rules; nothing scans a folder.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "zone/time_zone.h"
#include "zone/zone_lookup.h"

namespace brezzet {
namespace {

constexpr std::int64_t k2024 = 1720000000; // 2024-07-03, among the file's changes
constexpr std::int64_t k2050 = 2540000000; // 2050-06-27, from the TZ rule

// The system's file of the name, then one moment.
void BM_FindTimeZone_System(benchmark::State& state, const char* name) {
    for (auto _ : state) {
        std::optional<zone::TimeZone> tz = zone::FindTimeZone(name);
        benchmark::DoNotOptimize(tz->At(k2024));
    }
}
BENCHMARK_CAPTURE(BM_FindTimeZone_System, berlin, "Europe/Berlin");
BENCHMARK_CAPTURE(BM_FindTimeZone_System, new_york_any_case, "america/new_york");
BENCHMARK_CAPTURE(BM_FindTimeZone_System, kolkata, "Asia/Kolkata");

// The built-in copy (no system folder), then one moment.
void BM_FindTimeZone_Builtin(benchmark::State& state, const char* name) {
    for (auto _ : state) {
        std::optional<zone::TimeZone> tz = zone::detail::FindTimeZoneIn(name, "");
        benchmark::DoNotOptimize(tz->At(k2024));
    }
}
BENCHMARK_CAPTURE(BM_FindTimeZone_Builtin, berlin, "Europe/Berlin");
BENCHMARK_CAPTURE(BM_FindTimeZone_Builtin, new_york_any_case, "america/new_york");
BENCHMARK_CAPTURE(BM_FindTimeZone_Builtin, windows_name, "W. Europe Standard Time");

// A refused name costs no file access.
void BM_FindTimeZone_Refused(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(zone::FindTimeZone("../etc/passwd"));
}
BENCHMARK(BM_FindTimeZone_Refused);

// At alone: among the listed changes, and by the TZ rule after them.
void BM_At(benchmark::State& state, std::int64_t moment) {
    std::optional<zone::TimeZone> tz = zone::detail::FindTimeZoneIn("Europe/Berlin", "");
    for (auto _ : state)
        benchmark::DoNotOptimize(tz->At(moment));
}
BENCHMARK_CAPTURE(BM_At, changes, k2024);
BENCHMARK_CAPTURE(BM_At, rule, k2050);

} // namespace
} // namespace brezzet
