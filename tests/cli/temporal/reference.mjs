// The answers of TC39 Temporal's reference polyfill for the differential test
// of spans, shifts and starts (temporal_differential.py beside this folder).
// Reads a JSON array of cases from standard input and writes a JSON array of
// answers, one text each, in the same order; a case the polyfill refuses
// gets "error: " and its message.
//
// Moments are [seconds, nanoseconds] since 1970-01-01T00:00:00Z, the
// nanoseconds 0 to 999999999.
import { Temporal } from '@js-temporal/polyfill';

const NS = 1000000000n;

function zoned(moment, zone) {
  return new Temporal.ZonedDateTime(BigInt(moment[0]) * NS + BigInt(moment[1]), zone);
}

const pad = (n, width) => String(n).padStart(width, '0');

// The stamp of -date:%04d-%02d-%02d -decor:T -time:%02d:%02d:%02d
// -frac:.%3:09d -zone:%5:s.
function stampOf(z) {
  const fraction = z.millisecond * 1000000 + z.microsecond * 1000 + z.nanosecond;
  return `${pad(z.year, 4)}-${pad(z.month, 2)}-${pad(z.day, 2)}T${pad(z.hour, 2)}:` +
         `${pad(z.minute, 2)}:${pad(z.second, 2)}.${pad(fraction, 9)}${z.offset}`;
}

// The fourteen arguments of -span:, joined by "|".
//
// The polyfill implements an earlier text of Temporal in one respect: of two
// moments on the same calendar date, the current text's difference is the
// elapsed time between them, while the polyfill goes back to the first
// moment's time of day on that date, which the clocks may show twice (an
// hour of elapsed time too many, or a throw: "mixed-sign values"). For such
// pairs the answer is the polyfill's own elapsed time, until() and since()
// with hours the largest unit, as the current text gives it.
function span(c) {
  const a = zoned(c.a, c.zone);
  const b = zoned(c.b, c.zone);
  const sameDate = a.toPlainDate().equals(b.toPlainDate());
  const largestUnit = sameDate ? 'hours' : 'years';
  const d = c.op === 'since' ? a.since(b, { largestUnit }) : a.until(b, { largestUnit });
  const wholeDays = sameDate ? 0 : Math.abs(a.until(b, { largestUnit: 'days' }).days);
  let ns = b.epochNanoseconds - a.epochNanoseconds;
  if (ns < 0n) ns = -ns;
  const totals = [3600n * NS, 60n * NS, NS, 1000000n].map((unit) => (ns / unit).toString());
  return [d.sign < 0 ? '-' : '', d.years, d.months, d.days, d.hours, d.minutes, d.seconds,
          d.milliseconds].map((v) => (typeof v === 'number' ? Math.abs(v) : v))
    .concat([wholeDays], totals, [d.toString()]).join('|');
}

// -shift: months, then days on the wall clock (a time shown twice is the
// earlier, a skipped one moves on by the skip: "compatible"), then elapsed
// seconds. Temporal's own add() takes one sign for all its fields; the date
// part is added on the plain wall clock the same way, one field after the
// other, so that mixed signs ("+1mo-1d") keep their meaning.
function shift(c) {
  let z = zoned(c.at, c.zone);
  if (c.months !== 0 || c.days !== 0) {
    const wall = z.toPlainDateTime().add({ months: c.months }).add({ days: c.days });
    z = wall.toZonedDateTime(c.zone, { disambiguation: 'compatible' });
  }
  return stampOf(z.add({ seconds: c.seconds }));
}

// The first instant of the first day of a unit, as startOfDay() finds it.
function startOfDate(date, zone) {
  return date.toZonedDateTime({ timeZone: zone });
}

// -start: a second, minute or hour as round({ roundingMode: 'floor' }) takes
// it back, keeping the moment's own offset where the start is shown twice;
// a start the clocks skip is the end of the skip, the first instant of the
// unit that the clocks show (round() would resolve it past the skip, which
// can lie after the moment itself). A day and the longer units start at
// startOfDay() of their first day.
function start(c) {
  const z = zoned(c.at, c.zone);
  if (['second', 'minute', 'hour'].includes(c.unit)) {
    const wall = z.toPlainDateTime().round({ smallestUnit: c.unit, roundingMode: 'floor' });
    // Where the clocks skip the start, its earlier reading shows another time.
    const before = wall.toZonedDateTime(c.zone, { disambiguation: 'earlier' });
    if (!before.toPlainDateTime().equals(wall)) {
      return stampOf(before.getTimeZoneTransition('next'));
    }
    return stampOf(z.round({ smallestUnit: c.unit, roundingMode: 'floor' }));
  }
  const date = z.toPlainDate();
  switch (c.unit) {
    case 'day': return stampOf(z.startOfDay());
    case 'week': return stampOf(startOfDate(date.subtract({ days: date.dayOfWeek - 1 }), c.zone));
    case 'month': return stampOf(startOfDate(date.with({ day: 1 }), c.zone));
    case 'quarter':
      return stampOf(startOfDate(date.with({ month: Math.floor((date.month - 1) / 3) * 3 + 1,
                                             day: 1 }), c.zone));
    case 'year': return stampOf(startOfDate(date.with({ month: 1, day: 1 }), c.zone));
    default: throw new Error(`unknown unit ${c.unit}`);
  }
}

// The zone's changes of offset from one moment up to another: [seconds, the
// offset after it in seconds], after [first, the offset at first].
function transitions(c) {
  let z = zoned([c.from, 0], c.zone);
  const found = [[c.from, z.offsetNanoseconds / 1e9]];
  for (;;) {
    z = z.getTimeZoneTransition('next');
    if (z === null || z.epochNanoseconds >= BigInt(c.to) * NS) return found;
    found.push([Number(z.epochNanoseconds / NS), z.offsetNanoseconds / 1e9]);
  }
}

// An ISO 8601 duration that -span:%14:s wrote for the span from at until
// the other end, as Duration.from reads it, added to at by add(); then the
// stamp of the other end, where the sum should land.
function duration(c) {
  const sum = zoned(c.at, c.zone).add(Temporal.Duration.from(c.text));
  return `${stampOf(sum)}|${stampOf(zoned(c.other, c.zone))}`;
}


// Business days: the n-th date after the date (before it, n < 0) that
// skipped() does not hold, walked a day at a time.
function addBusinessDays(date, n, skipped) {
  const step = n < 0 ? -1 : 1;
  for (let left = Math.abs(n); left > 0;) {
    date = date.add({ days: step });
    if (!skipped(date)) left--;
  }
  return date;
}

// Whether a run's list holds the date: its ISO weekdays and ISO dates.
function listHolds(c, date) {
  return c.skipWeekdays.includes(date.dayOfWeek) || c.skipDates.includes(date.toString());
}

// The workweek of business days: the list, with Saturday and Sunday unless it
// names a weekday.
function workweekHolds(c, date) {
  return listHolds(c, date) || (c.skipWeekdays.length === 0 && date.dayOfWeek >= 6);
}

// A moment moved as shift() moves it, with business days after the days.
function shifted(z, c, months, days, business, seconds) {
  if (months !== 0 || days !== 0 || business !== 0) {
    let wall = z.toPlainDateTime().add({ months }).add({ days });
    if (business !== 0) {
      const date = addBusinessDays(wall.toPlainDate(), business, (d) => workweekHolds(c, d));
      wall = wall.with({ year: date.year, month: date.month, day: date.day });
    }
    z = wall.toZonedDateTime(c.zone, { disambiguation: 'compatible' });
  }
  return z.add({ seconds });
}

// -shift: with business days.
function business(c) {
  return stampOf(shifted(zoned(c.at, c.zone), c, c.months, c.days, c.business, c.seconds));
}

// -every: element k is the start shifted by k times the step, as one shift;
// an element whose date the list holds is left out but counts as a step; the
// run ends after count elements written, or past c.to in its direction.
function run(c) {
  const start = zoned(c.at, c.zone);
  const element = (k) => shifted(start, c, c.months * k, c.days * k, c.business * k,
                                 c.seconds * k);
  const direction = Temporal.ZonedDateTime.compare(element(1), start);
  if (direction === 0) return 'error: the step moves no element';
  const to = c.to === null ? null : BigInt(c.to[0]) * NS + BigInt(c.to[1]);
  let out = '';
  for (let k = 0, written = 0; written < c.count; k++) {
    // A run whose elements the list keeps skipping is passed over.
    if (k > 2000) return 'error: more than 2000 steps';
    const z = element(k);
    if (to !== null && (direction > 0 ? z.epochNanoseconds > to : z.epochNanoseconds < to)) break;
    if (listHolds(c, z.toPlainDate())) continue;
    out += stampOf(z) + '\n';
    written++;
  }
  return out;
}

const KINDS = { span, shift, start, transitions, duration, business, run };

function answer(c) {
  try {
    return KINDS[c.kind](c);
  } catch (e) {
    if (e instanceof RangeError) return `error: ${e.message}`;
    throw e;
  }
}

const chunks = [];
for await (const chunk of process.stdin) chunks.push(chunk);
const cases = JSON.parse(Buffer.concat(chunks).toString('utf8'));
process.stdout.write(JSON.stringify(cases.map(answer)));
