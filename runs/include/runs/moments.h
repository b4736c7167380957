// Which moments a run's stamps show, and how a run of lines reads their
// dates: the command answers from its settings (stamp/run_moments.h). A run
// knows nothing of options; what one stamp shows is the pieces' layout.
#pragma once

#include "moment/moment.h"
#include "moment/shown_zone.h"
#include "moment/span.h"
#include "reading/layout.h"
#include "reading/reading_context.h"

namespace brezzet::runs {

class Moments {
  public:
    virtual ~Moments() = default;

    // What a stamp shows for one reading of the clock: the settings' own
    // moment when they name one, else the reading, taken back to the start of
    // its unit and shifted, on the wall clock of the stamp's zone.
    virtual moment::ZonedMoment MomentAt(moment::Instant clockReading) const = 0;

    // The span of a stamp of the moment, to the other end the settings name
    // or to the clock's reading.
    virtual moment::Span SpanOf(const moment::ZonedMoment& stamp,
                                moment::Instant clockReading) const = 0;

    // The amount a -relative: piece shows of a stamp of the moment, against
    // the other end the settings name or the clock's reading.
    virtual moment::RelativeAmount RelativeOf(const moment::ZonedMoment& stamp,
                                              moment::Instant clockReading) const = 0;
};

// How the dates of a run's lines are read: by -in:'s layout (none: the
// forms at a line's start), in the zone of dates without an offset, with
// what the readers need (the language's names, the clock on that zone's wall
// clock). Each must outlive the run.
struct DateReading {
    const reading::Layout* layout;
    const moment::ShownZone& zone;
    const reading::ReadingContext& context;
};

// What -convert asks besides: each line names its own moment, so MomentAt
// never gives the settings' own (-at:, -file:).
class LineMoments : public Moments {
  public:
    // How the lines' dates are read.
    virtual DateReading Dates() const = 0;

    // The zone whose wall clock a line's moment is shown on as it is: the
    // stamp's zone, when neither -start: nor -shift: changes the moment.
    // Null otherwise: MomentAt gives each line's moment then.
    virtual const moment::ShownZone* PlainZone() const = 0;

    // The one reading of the clock that the run's dates are read against
    // (a date without a year is of the clock's) and its spans run to.
    virtual moment::Instant ClockReading() const = 0;
};

} // namespace brezzet::runs
