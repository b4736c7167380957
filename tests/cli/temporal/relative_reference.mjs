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
};
process.stdout.write(JSON.stringify(out));
