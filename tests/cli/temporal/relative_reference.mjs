// The answers of Node's Intl.RelativeTimeFormat, with the amount counted by
// TC39 Temporal's reference polyfill, for the differential test of
// -relative: (relative_differential.py beside this folder). Reads a JSON
// object from standard input and writes a JSON object:
//   {"pairs": [{"locale", "zone", "moment", "reference"}, ...],
//    "texts": [{"locale", "count", "unit"}, ...]}
// gives {"versions": {icu, cldr}, "pairs": ["t1|...|t6|count|unit", ...],
//        "texts": [[long auto, long always, short ..., narrow always], ...]}.
// Moments are [seconds, nanoseconds] since 1970-01-01T00:00:00Z.
import { Temporal } from '@js-temporal/polyfill';

const NS = 1000000000n;
const DAY = 86400n * NS;

const nanoseconds = (moment) => BigInt(moment[0]) * NS + BigInt(moment[1]);

// The unit and signed count of the moment against the reference: under a
// day of elapsed time its whole hours, minutes or seconds; else from the
// dates on the zone's wall clock, the reference's date until the moment's.
function amount(c) {
  const elapsed = nanoseconds(c.moment) - nanoseconds(c.reference);
  const size = elapsed < 0n ? -elapsed : elapsed;
  if (size < DAY) {
    const seconds = elapsed / NS;
    if (size >= 3600n * NS) return [Number(seconds / 3600n), 'hour'];
    if (size >= 60n * NS) return [Number(seconds / 60n), 'minute'];
    return [Number(seconds), 'second'];
  }
  const date = (moment) =>
    new Temporal.ZonedDateTime(nanoseconds(moment), c.zone).toPlainDate();
  const d = date(c.reference).until(date(c.moment), { largestUnit: 'years' });
  if (d.years !== 0) return [d.years, 'year'];
  if (d.months !== 0) return [d.months, 'month'];
  if (Math.abs(d.days) >= 7) return [Math.trunc(d.days / 7), 'week'];
  return [d.days, 'day'];
}

const formats = new Map();
function texts(locale, count, unit) {
  if (!formats.has(locale)) {
    const list = [];
    for (const style of ['long', 'short', 'narrow'])
      for (const numeric of ['auto', 'always'])
        list.push(new Intl.RelativeTimeFormat(locale, { style, numeric }));
    formats.set(locale, list);
  }
  // A count of 0 is written as +0, whatever the sign of what it came from.
  return formats.get(locale).map((f) => f.format(count === 0 ? 0 : count, unit));
}

const pad = (n, width) => String(n).padStart(width, '0');

// The stamp of -date:%04d-%02d-%02d -decor:T -time:%02d:%02d:%02d
// -frac:.%3:09d -zone:%5:s.
function stampOf(z) {
  const fraction = z.millisecond * 1000000 + z.microsecond * 1000 + z.nanosecond;
  return `${pad(z.year, 4)}-${pad(z.month, 2)}-${pad(z.day, 2)}T${pad(z.hour, 2)}:` +
         `${pad(z.minute, 2)}:${pad(z.second, 2)}.${pad(fraction, 9)}${z.offset}`;
}

// The clock plus the amounts (Temporal's add: the date units, then the time
// as elapsed time), then the rule's weekday from the date reached, then the
// time on that date (the start of the day for a rule without one).
function read(c) {
  let z = new Temporal.ZonedDateTime(nanoseconds(c.clock), c.zone).add(c.amounts);
  if (!c.rule && !c.time) return stampOf(z);
  let date = z.toPlainDate();
  if (c.rule) {
    const today = date.dayOfWeek;
    const w = c.rule.weekday;
    let days = 0;
    if (c.rule.kind === 'onOrAfter') days = (w - today + 7) % 7;
    else if (c.rule.kind === 'after') days = ((w - today + 6) % 7) + 1 + 7 * (c.rule.count - 1);
    else if (c.rule.kind === 'before') days = -(((today - w + 6) % 7) + 1) - 7 * (c.rule.count - 1);
    else days = -(today - 1) + 7 * c.rule.count + (w - 1);
    date = date.add({ days });
  }
  if (!c.time) return stampOf(date.toZonedDateTime(c.zone));
  const plainTime = new Temporal.PlainTime(c.time[0], c.time[1], c.time[2]);
  return stampOf(date.toZonedDateTime({ timeZone: c.zone, plainTime }));
}

let input = '';
for await (const chunk of process.stdin) input += chunk;
const cases = JSON.parse(input);
const out = {
  versions: { icu: process.versions.icu, cldr: process.versions.cldr },
  pairs: (cases.pairs || []).map((c) => {
    const [count, unit] = amount(c);
    return [...texts(c.locale, count, unit), count, unit].join('|');
  }),
  texts: (cases.texts || []).map((c) => texts(c.locale, c.count, c.unit)),
  reads: (cases.reads || []).map((c) => {
    try {
      return read(c);
    } catch (e) {
      return 'error: ' + e.message;
    }
  }),
};
process.stdout.write(JSON.stringify(out));
