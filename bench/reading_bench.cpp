// The readers of a moment's text: FindMomentAtStart on the lines a converted
// log starts with, in each family of forms, and a line without a date. The
// context holds the language's names, gathered once, as for a run.
#include <benchmark/benchmark.h>

#include <memory>
#include <string_view>

#include "reading/moment_reader.h"

namespace brezzet {
namespace {

reading::ReadingContext Context(const char* language) {
    reading::ReadingContext context;
    context.language = language ? ParseLanguageCode(language) : 0;
    context.clock = moment::CivilTime{2024, 6, 1, 12, 0, 0};
    context.words = std::make_shared<const reading::CalendarWords>(context.language);
    return context;
}

void BM_FindMomentAtStart(benchmark::State& state, std::string_view line, const char* language) {
    reading::ReadingContext context = Context(language);
    for (auto _ : state)
        benchmark::DoNotOptimize(reading::FindMomentAtStart(line, context));
}
BENCHMARK_CAPTURE(BM_FindMomentAtStart, iso, "2024-01-15T10:30:05.123Z GET /index.html", nullptr);
BENCHMARK_CAPTURE(BM_FindMomentAtStart, iso_german, "2024-01-15T10:30:05.123Z GET /", "de-DE");
BENCHMARK_CAPTURE(BM_FindMomentAtStart, stamp, "20240115-103005 build started", nullptr);
BENCHMARK_CAPTURE(BM_FindMomentAtStart, syslog, "Jan 15 10:30:05 host sshd[1]: x", nullptr);
BENCHMARK_CAPTURE(BM_FindMomentAtStart, common_log, "15/Jan/2024:10:30:05 +0100] \"GET /\"",
                  nullptr);
BENCHMARK_CAPTURE(BM_FindMomentAtStart, mail, "Mon, 15 Jan 2024 10:30:05 +0100 x", nullptr);
BENCHMARK_CAPTURE(BM_FindMomentAtStart, words_german, "Montag, 15. Januar 2024 10:30 x", "de-DE");
BENCHMARK_CAPTURE(BM_FindMomentAtStart, no_date, "INFO starting the service", nullptr);

} // namespace
} // namespace brezzet
