/*
 * Writes a run of moments as stamps, one to a line, until the run gives no further element, passes
 * its end or reaches its count. Each element is put on the run's zone, tested against the skipped
 * days, built into a stamp by one plan and batched for the stream.
 */
#include "runs/every.h"

#include "pieces/stamp_plan.h"
#include "platform/platform.h"
#include "runs/batch_writer.h"
#include "runs/moment_cache.h"

namespace brezzet::runs {

namespace {

bool Before(moment::Instant a, moment::Instant b) {
    return a.seconds < b.seconds || (a.seconds == b.seconds && a.nanosecond < b.nanosecond);
}

// Whether the element lies beyond the run's end.
bool Past(const RunOfStamps& run, moment::Instant element) {
    // The end itself still belongs to the run: rising to an end at 10 s, 10 s is written and 10 s
    // plus 1 ns is not.
    if (!run.to) return false;
    return run.direction > 0 ? Before(*run.to, element) : Before(element, *run.to);
}

// Whether the console's form of printable ASCII is itself.
bool KeepsAscii(const frame::CoutStream& out) {
    String printable;
    for (char c = ' '; c <= '~'; ++c)
        printable += c;
    return out.ConsoleBytes(printable) == printable;
}

} // namespace

void StampRun(const pieces::StampLayout& layout, LanguageCode language, const RunOfStamps& run,
              const Moments& moments, moment::Instant clockReading, std::int64_t sinceStart,
              frame::CoutStream& out) {
    pieces::StampPlan plan(layout, language);
    BatchWriter batch(out);
    std::optional<MomentCache> cache;
    if (MomentCache::Serves(run.zone)) cache.emplace(run.zone);
    const bool spanned = pieces::Needs(layout, pieces::PieceNeeds::kSpan);
    const bool asciiKept = KeepsAscii(out);
    pieces::StampDurations durations{sinceStart, sinceStart};
    moment::ZonedMoment shown;
    std::int64_t written = 0;
    for (std::int64_t k = 0; !run.count || written < *run.count; ++k) {
        const std::optional<moment::Instant> element = run.run.At(k);
        if (!element || Past(run, *element)) break;
        const moment::ZonedMoment& m =
            cache ? cache->At(*element) : (shown = run.zone.MomentAt(*element));
        // The day is the one in the run's zone, so this follows the conversion. A skipped element
        // raises k but not written: three stamps with one skip between them take k from 0 to 3.
        if (!run.skip.Empty() &&
            run.skip.Has(moment::DaysFromCivil(m.civil.year, m.civil.month, m.civil.day)))
            continue;
        if (spanned) durations.span = moments.SpanOf(m, clockReading);
        bool printable = false;
        const std::string_view stamp = plan.Build(m, durations, printable);
        if (printable && asciiKept)
            batch.Put(stamp);
        else
            batch.PutConverted(stamp);
        batch.Put(platform::kLineEnd);
        ++written;
        // Stops even a run with neither count nor end; what is still batched is dropped.
        if (out.ReaderGone() || out.HasWriteError()) return;
    }
    batch.Send();
}

} // namespace brezzet::runs
