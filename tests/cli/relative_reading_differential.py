#!/usr/bin/env python3
"""Compares the moments that brezzet reads from relative texts (-at:) with
TC39 Temporal's reference polyfill, run by Node, for random clocks in zones
with daylight saving changes and 30- and 45-minute offsets:

1. English texts drawn at random: now, today, yesterday and tomorrow with a
   time or none, weekdays with this, next and last, this/next/last UNIT,
   amounts with ago, in, a sign or nothing, in words or -shift:'s letters,
   in any case and with any blanks;
2. the texts Node's Intl.RelativeTimeFormat writes in the 19 languages of
   the translation table, three styles, both numerics, counts -60 to 60 of
   every unit (a fixed sample of them), read back with -lang: to the clock
   plus their amount. A text that two amounts share in a language is left
   out, and so is every text when Node's CLDR is not the data's.

Usage: relative_reading_differential.py [--emulator=CMD] [--english=N]
                                        [--intl=N] [--seed=N] DRIVER REFERENCE_DIR
"""
import json
import os
import random
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from relative_differential import CLDR_RELEASE, LOCALES, run_driver  # noqa: E402

ZONES = ["UTC", "Europe/Berlin", "America/New_York", "Australia/Sydney", "Australia/Adelaide",
         "Asia/Kolkata", "Asia/Kathmandu", "Australia/Lord_Howe", "Pacific/Chatham",
         "America/St_Johns", "America/Santiago"]
FIRST, LAST = 631152000, 1893456000  # 1990 to 2030
STAMP = ["-date:%04d-%02d-%02d", "-decor:T", "-time:%02d:%02d:%02d", "-frac:.%3:09d",
         "-zone:%5:s"]
BLANKS = [" ", " ", " ", "  ", "\u00a0", "\u202f"]
WEEKDAYS = [["monday", "mon"], ["tuesday", "tue", "tues"], ["wednesday", "wed"],
            ["thursday", "thu", "thur", "thurs"], ["friday", "fri"], ["saturday", "sat"],
            ["sunday", "sun"]]
# Unit: (amount key, factor, words, -shift: letter or None)
UNITS = {
    "year": ("years", 1, ["year", "years"], "y"),
    "month": ("months", 1, ["month", "months"], "mo"),
    "week": ("weeks", 1, ["week", "weeks"], "w"),
    "fortnight": ("weeks", 2, ["fortnight", "fortnights"], None),
    "day": ("days", 1, ["day", "days"], "d"),
    "hour": ("hours", 1, ["hour", "hours"], "h"),
    "minute": ("minutes", 1, ["minute", "minutes", "min", "mins"], "min"),
    "second": ("seconds", 1, ["second", "seconds", "sec", "secs"], "s"),
}
NAMED = {"second": ("seconds", 1), "minute": ("minutes", 1), "hour": ("hours", 1),
         "day": ("days", 1), "week": ("weeks", 1), "month": ("months", 1),
         "quarter": ("months", 3), "year": ("years", 1)}
INTL_UNITS = ["year", "quarter", "month", "week", "day", "hour", "minute", "second"]


def zero_amounts():
    return {k: 0 for k in ("years", "months", "weeks", "days", "hours", "minutes", "seconds")}


def cased(rng, text):
    pick = rng.random()
    return text.upper() if pick < 0.15 else text.capitalize() if pick < 0.3 else text


def blank(rng):
    return rng.choice(BLANKS)


def time_text(rng):
    """A time of day as text and as [h, m, s], or none."""
    if rng.random() < 0.5:
        return "", None
    h, m = rng.randrange(24), rng.randrange(60)
    if rng.random() < 0.3:
        s = rng.randrange(60)
        twelve = (h % 12) or 12
        return blank(rng) + "%d:%02d:%02d %s" % (twelve, m, s, "PM" if h >= 12 else "AM"), [h, m, s]
    return blank(rng) + "%d:%02d" % (h, m), [h, m, 0]


def english_case(rng):
    """(text, reference case without clock and zone)."""
    amounts, rule, time = zero_amounts(), None, None
    kind = rng.randrange(5)
    if kind == 0:
        word = rng.choice(["now", "today", "yesterday", "tomorrow"])
        amounts["days"] = {"yesterday": -1, "tomorrow": 1}.get(word, 0)
        text = cased(rng, word)
        if word != "now":
            extra, time = time_text(rng)
            text += extra
    elif kind == 1:
        weekday = rng.randrange(7)
        step = rng.choice(["", "this", "next", "last"])
        name = cased(rng, rng.choice(WEEKDAYS[weekday]))
        text = (cased(rng, step) + blank(rng) if step else "") + name
        rule = {"kind": {"": "onOrAfter", "this": "onOrAfter", "next": "after",
                         "last": "before"}[step], "weekday": weekday + 1, "count": 1}
        extra, time = time_text(rng)
        text += extra
    elif kind == 2:
        step = rng.choice(["this", "next", "last"])
        unit = rng.choice(sorted(NAMED))
        key, factor = NAMED[unit]
        amounts[key] = factor * {"this": 0, "next": 1, "last": -1}[step]
        text = cased(rng, step) + blank(rng) + cased(rng, unit)
    else:
        units = rng.sample(sorted(UNITS), rng.randint(1, 3))
        letters = kind == 4 and all(UNITS[u][3] for u in units)
        direction = rng.choice(["ago", "in", "+", "-", ""])
        sign = -1 if direction in ("ago", "-") else 1
        parts = []
        for unit in units:
            key, factor, words, letter = UNITS[unit]
            n = rng.randrange(0, 40 if unit in ("year", "month") else 100)
            amounts[key] += sign * factor * n
            if letters:
                parts.append("%d%s" % (n, letter))
            else:
                parts.append("%d%s%s" % (n, rng.choice(["", " ", "  "]) if unit != "fortnight" else " ",
                                         cased(rng, rng.choice(words))))
        body = ("" if letters else " ").join(parts) if letters else " ".join(parts)
        if direction == "ago":
            text = body + blank(rng) + cased(rng, "ago")
        elif direction == "in":
            text = cased(rng, "in") + blank(rng) + body
        else:
            text = direction + body
    return text, {"amounts": amounts, "rule": rule, "time": time}


def run_reference(folder, cases):
    run = subprocess.run(["node", "relative_reference.mjs"], input=json.dumps(cases).encode(),
                         stdout=subprocess.PIPE, cwd=folder, timeout=600)
    if run.returncode != 0:
        raise SystemExit("relative_reference.mjs failed (exit code %d)" % run.returncode)
    return json.loads(run.stdout)


# The data's own texts, to find the Intl texts that the language's other
# texts share (Portuguese "há 3 seg." is 3 seconds and 3 Mondays ago).
TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools")
FIELD_AMOUNTS = [("months", 12), ("months", 3), ("months", 1), ("days", 7), ("days", 1),
                 ("seconds", 3600), ("seconds", 60), ("seconds", 1)]


def data_matchers():
    """{code: [(regex, meaning of a count or None for a word's own)]}, or
    None without the npm packages of tools/cldr."""
    sys.path.insert(0, TOOLS)
    import re
    import gen_cldr_relative as gen
    import gen_cldr_dates as dates
    if not (dates.DATES.is_dir() and gen.NUMBERS.is_dir()):
        return None
    default_content = set(dates.load_json(dates.CORE / "defaultContent.json")["defaultContent"])
    rules = dates.load_json(dates.CORE / "supplemental" / "plurals.json")["supplemental"][
        "plurals-type-cardinal"]

    def words(text):
        return r"\s+".join(re.escape(w) for w in text.split())

    out = {}
    for code in LOCALES:
        data = gen.language_data(code, default_content, rules)
        matchers = []
        for field, widths in enumerate(data["texts"]):
            for relative, future, past in widths:
                for offset, text in zip(gen.OFFSETS, relative):
                    if text is None:
                        continue
                    meaning = (("weekday", field, offset) if field >= 8 else
                               (FIELD_AMOUNTS[field][0], FIELD_AMOUNTS[field][1] * offset))
                    matchers.append((re.compile(words(text) + r"\Z", re.I), lambda n, m=meaning: m))
                for sign, patterns in ((1, future), (-1, past)):
                    for pattern in patterns:
                        if pattern is None:
                            continue
                        before, _, after = pattern.partition("{0}")
                        regex = (words(before) + (r"\s+" if before[-1:].isspace() else "") +
                                 r"([\d.,\u00a0\u202f]+)" +
                                 (r"\s+" if after[:1].isspace() else "") + words(after) + r"\Z")
                        if field >= 8:
                            meaning = lambda n, f=field, s=sign: ("weekday", f, s * n)
                        else:
                            meaning = lambda n, f=field, s=sign: (
                                FIELD_AMOUNTS[f][0], FIELD_AMOUNTS[f][1] * s * n)
                        matchers.append((re.compile(regex, re.I), meaning))
        out[code] = matchers
    return out


def data_meanings(matchers, text):
    found = set()
    for regex, meaning in matchers:
        m = regex.match(text)
        if m:
            count = m.group(1) if m.groups() else "0"
            digits = "".join(c for c in count if c.isdigit())
            found.add(meaning(int(digits or 0)))
    return found


def normalized(unit, count):
    key, factor = NAMED[unit]
    if key == "weeks":
        key, factor = "days", 7
    if key == "years":
        key, factor = "months", 12
    return (key, factor * count)


def main():
    emulator, seed, english_count, intl_count, positional = [], 20270105, 3000, 4000, []
    for arg in sys.argv[1:]:
        name, _, value = arg.partition("=")
        if name == "--emulator":
            emulator = [p for p in value.split(";") if p]
        elif name == "--seed":
            seed = int(value)
        elif name == "--english":
            english_count = int(value)
        elif name == "--intl":
            intl_count = int(value)
        elif name.startswith("--"):
            pass  # the options of the other cli tests
        else:
            positional.append(arg)
    driver, folder = positional
    if not os.path.isdir(os.path.join(folder, "node_modules", "@js-temporal")):
        print("SKIP: the polyfill is not installed (tools/deps.sh test)")
        return 77
    rng = random.Random(seed)

    # The texts of Intl, and which of them two amounts share in a language.
    samples = [(code, unit, count) for code in sorted(LOCALES) for unit in INTL_UNITS
               for count in range(-60, 61)]
    samples = rng.sample(samples, min(intl_count, len(samples)))
    written = run_reference(folder, {"texts": [
        {"locale": LOCALES[code], "count": count, "unit": unit} for code, unit, count in samples]})
    icu, cldr = written["versions"]["icu"], written["versions"]["cldr"]
    compare_intl = cldr.split(".")[0] == CLDR_RELEASE
    if not compare_intl:
        print(f"NOTE: Node's ICU {icu} carries CLDR {cldr}, not CLDR {CLDR_RELEASE} of the data; "
              "its texts are not read back")
    meanings = {}
    for (code, unit, count), texts in zip(samples, written["texts"]):
        for text in texts:
            meanings.setdefault((code, text), set()).add(normalized(unit, count))
    # Every sampled amount of the language, in the sample's order, once per
    # text; left out where the data's texts give it two meanings.
    intl_cases = []
    matchers = data_matchers() if compare_intl else None
    if compare_intl and matchers is None:
        print("NOTE: the npm packages of tools/cldr are not installed; Intl's texts are not "
              "read back")
        compare_intl = False
    if compare_intl:
        seen = set()
        for (code, unit, count), texts in zip(samples, written["texts"]):
            for text in texts:
                if (code, text) in seen or len(meanings[(code, text)]) > 1:
                    continue
                if len(data_meanings(matchers[code], text)) > 1:
                    meanings[(code, text)].add("shared")
                    continue
                seen.add((code, text))
                amounts = zero_amounts()
                key, factor = NAMED[unit]
                amounts[key] = factor * count
                intl_cases.append((code, text, {"amounts": amounts, "rule": None, "time": None}))
    shared = sum(1 for m in meanings.values() if len(m) > 1)

    cases = [(None,) + english_case(rng) for _ in range(english_count)] + intl_cases
    lines, reads = [], []
    for code, text, case in cases:
        clock = rng.randrange(FIRST, LAST)
        zone = rng.choice(ZONES)
        reads.append(dict(case, clock=[clock, 0], zone=zone))
        lines.append("\t".join(["clock=%d" % clock, "-tz:" + zone] +
                               (["-lang:" + code] if code else []) + ["-at:" + text] + STAMP))
    answer = run_reference(folder, {"reads": reads})["reads"]
    got = run_driver(emulator, driver, lines)
    failed = refused = 0
    for line, expected, output in zip(lines, answer, got):
        if expected.startswith("error"):
            refused += 1
            continue
        if output != expected:
            failed += 1
            if failed <= 20:
                print("FAIL: %r\n  expected %s\n  got      %r" % (line, expected, output))
    print(f"{len(lines) - failed - refused} of {len(lines)} texts read as Temporal computes them "
          f"({english_count} English, {len(intl_cases)} of Intl {icu} (CLDR {cldr}); {shared} "
          f"texts two amounts share left out; {refused} the polyfill refused)")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
