// Exact layouts: what -in: pays per line. The layout is compiled once; each
// line is searched by FindByLayout (a date at the start, a web server log's
// date after its address, a line without a date) or read whole by
// ReadByLayout.
#include <benchmark/benchmark.h>

#include <string_view>

#include "reading/layout.h"

namespace brezzet {
namespace {

reading::ReadingContext Context() {
    reading::ReadingContext context;
    context.clock = {2024, 1, 15, 10, 30, 5};
    return context;
}

constexpr std::string_view kIso = "%1:d-%2:02d-%3:02dT%4:02d:%02d:%02d";
constexpr std::string_view kWebLog = "%3:d/%2:Mon/%1:d:%4:d:%5:d:%6:d %8:s";

void BM_FindByLayout(benchmark::State& state, std::string_view layoutText, std::string_view line) {
    const std::optional<reading::Layout> layout = reading::CompileLayout(layoutText);
    const reading::ReadingContext context = Context();
    for (auto _ : state)
        benchmark::DoNotOptimize(reading::FindByLayout(*layout, line, context));
}
BENCHMARK_CAPTURE(BM_FindByLayout, date_first, kIso,
                  "2024-01-15T10:30:05 worker 3 finished job 1234 in 0.25 s\n");
BENCHMARK_CAPTURE(BM_FindByLayout, web_log, kWebLog,
                  "192.168.1.20 - - [15/Jan/2024:10:30:05 +0100] \"GET /index.html HTTP/1.1\" 200 "
                  "5120\n");
BENCHMARK_CAPTURE(BM_FindByLayout, no_date, kIso,
                  "    at org.example.Worker.run(Worker.java:117) from thread pool 2 of 16\n");

void BM_ReadByLayout(benchmark::State& state) {
    const std::optional<reading::Layout> layout = reading::CompileLayout(kWebLog);
    const reading::ReadingContext context = Context();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            reading::ReadByLayout(*layout, "15/Jan/2024:10:30:05 +0100", context));
}
BENCHMARK(BM_ReadByLayout);

void BM_CompileLayout(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(reading::CompileLayout(kWebLog));
}
BENCHMARK(BM_CompileLayout);

} // namespace
} // namespace brezzet
