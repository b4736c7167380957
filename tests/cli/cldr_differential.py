#!/usr/bin/env python3
"""Reads back what Intl.DateTimeFormat writes: for every language of the
translation table and every style below, random moments between 1970 and 2100
are written by Node's Intl.DateTimeFormat (ICU's CLDR data, time zone UTC,
intl_texts.js beside this file) and read by
`brezzet -iso -utc -lang:CODE -at:TEXT`, which must print the moment the text
shows: midnight for a date alone, the minute and second dropped where the
text has none.

Usage: cldr_differential.py [--emulator=CMD] [--count=N] [--seed=N]
                            [--sample=N] [--jobs=N] [--node=PATH] [--show=N]
                            [--inventory] PROGRAM_DIR

The styles: dateStyle medium, long and full, alone or with timeStyle medium or
short; and the numeric options, year numeric with month and day each numeric
or 2-digit, alone or with an hour, an hour and minute, or all three (each
numeric or 2-digit, drawn). Every language and style gets --count moments
(default 3), drawn with a fixed seed, so a run is repeatable; an hour near a
day period's edge is drawn as often as any hour.

A date of three numbers alone that the typed-date form reads first, in the
date order it takes (the translation table's, day first where the locale
writes the day before the month and the table puts the year last), as
another date than CLDR's order gives keeps that reading; such cases are left
out and counted on a line of their own.

--emulator=CMD runs the program through CMD (a ';'-separated command, such as
Wine's): the texts reach it as command-line arguments in UTF-16. Under an
emulator only every --sample'th case runs (default 16; 1 otherwise).
--jobs=N runs N programs at a time (default 2); the outcome does not depend on
it. --show=N prints the first N failures in full (default 20). --inventory also
prints, for each language, the literal texts and the names (months, weekdays,
day periods) that the texts contain. The last line is "N passed, N failed";
the exit code is 1 when a case fails, 77 when Node is missing.
"""
import calendar
import collections
import concurrent.futures
import json
import os
import random
import re
import shutil
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))

# The codes of the translation table and the locale Intl writes for each
# (sr-SP is Serbian in Latin letters, zh-TW traditional Chinese).
LANGUAGES = [
    ("ca-ES", "ca-ES"), ("cs-CZ", "cs-CZ"), ("de-DE", "de-DE"), ("en-US", "en-US"),
    ("es-ES", "es-ES"), ("fi-FI", "fi-FI"), ("fr-FR", "fr-FR"), ("hu-HU", "hu-HU"),
    ("it-IT", "it-IT"), ("nl-NL", "nl-NL"), ("pl-PL", "pl-PL"), ("pt-BR", "pt-BR"),
    ("ro-RO", "ro-RO"), ("ru-RU", "ru-RU"), ("sk-SK", "sk-SK"), ("sr-SP", "sr-Latn-RS"),
    ("tr-TR", "tr-TR"), ("zh-CN", "zh-Hans-CN"), ("zh-TW", "zh-Hant-TW"),
]

FIRST = calendar.timegm((1970, 1, 1, 0, 0, 0))
LAST = calendar.timegm((2100, 12, 31, 23, 59, 59))
# Hours at which day periods begin in some language, drawn as often as a
# random hour: 12 and 0 (noon and midnight on a twelve-hour clock) among them.
EDGE_HOURS = [0, 4, 5, 6, 8, 9, 10, 11, 12, 13, 18, 19, 20, 21, 22, 23]


def styles():
    """(name, options) of every style; the numeric ones' time fields are
    named by letters (h, hm, hms) and drawn per case."""
    out = []
    for date in ("medium", "long", "full"):
        out.append((f"date {date}", {"dateStyle": date}))
        for clock in ("medium", "short"):
            out.append((f"date {date} time {clock}", {"dateStyle": date, "timeStyle": clock}))
    for month in ("numeric", "2-digit"):
        for day in ("numeric", "2-digit"):
            for clock in ("", "h", "hm", "hms"):
                name = f"numeric M:{month} d:{day}" + (f" {clock}" if clock else "")
                out.append((name, {"year": "numeric", "month": month, "day": day, "time": clock}))
    return out


def draw_moment(rng):
    seconds = rng.randint(FIRST, LAST)
    if rng.random() < 0.5:
        day = seconds - seconds % 86400
        seconds = day + rng.choice(EDGE_HOURS) * 3600 + rng.randint(0, 3599)
    return seconds


def draw_cases(count, seed):
    """(code, locale, style name, Intl options, epoch seconds) in a fixed order."""
    rng = random.Random(seed)
    cases = []
    for code, locale in LANGUAGES:
        for name, template in styles():
            for _ in range(count):
                options = {k: v for k, v in template.items() if k != "time"}
                for field, letter in (("hour", "h"), ("minute", "m"), ("second", "s")):
                    if letter in template.get("time", ""):
                        options[field] = rng.choice(["numeric", "2-digit"])
                cases.append((code, locale, name, options, draw_moment(rng)))
    return cases


def intl_texts(node, cases):
    request = [{"locale": locale, "options": options, "epoch": epoch}
               for _, locale, _, options, epoch in cases]
    done = subprocess.run([node, os.path.join(HERE, "intl_texts.js")],
                          input=json.dumps(request).encode("utf-8"), stdout=subprocess.PIPE,
                          check=True, timeout=300)
    return json.loads(done.stdout.decode("utf-8"))


def expected_moment(epoch, parts):
    """The moment the text shows, as `-iso -utc` prints it."""
    shown = {kind for kind, _ in parts}
    t = epoch
    if "hour" not in shown:
        t -= t % 86400
    elif "minute" not in shown:
        t -= t % 3600
    elif "second" not in shown:
        t -= t % 60
    y, mo, d, h, mi, s = time.gmtime(t)[:6]
    return "%04d-%02d-%02dT%02d:%02d:%02dZ" % (y, mo, d, h, mi, s)


# A date of three numbers alone (no time) is read first by the typed-date
# form, in its date order, as it was before dates were read in words; the
# later reader never sees it. Where that order differs from CLDR's, such a
# text with a day of 12 or less reads as another date, and keeping it so is
# the rule for texts that already had a meaning. Those cases are left out
# here, each counted in the summary line.
TYPED_DATE = re.compile(r"^(\d{1,4})([/.\- ])(\d{1,2})\2(\d{1,4})\.?$")


def table_scan_order(code):
    """The date order ("mdy", "dmy", ...) that the typed-date form reads in:
    the language's translation table's, day first where the locale's short
    date pattern (lang/date_order_data.cpp) writes the day before the month
    and the table's order puts the year last."""
    path = os.path.join(HERE, "..", "..", "lang", "translations", code + ".tr")
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines()
    order = "mdy"
    for i, line in enumerate(lines):
        if line.startswith('"date-scan\\a'):
            order = lines[i + 1].strip().strip('";')
            break
    with open(os.path.join(HERE, "..", "..", "lang", "date_order_data.cpp"),
              encoding="utf-8") as f:
        locale = re.search(r'LanguageCodeOf\("%s"\), "(\w+)"' % code.upper(), f.read())
    if locale and locale.group(1).index("d") < locale.group(1).index("m") and order[-1] == "y":
        order = "dmy"
    return order


def typed_date_differs(code, text, expected):
    """True when the typed-date form reads the text, in the table's order, as
    a date other than the expected one."""
    match = TYPED_DATE.match(text)
    if not match:
        return False
    order = table_scan_order(code)
    numbers = dict(zip(order, (int(match.group(1)), int(match.group(3)), int(match.group(4)))))
    if not 1 <= numbers["m"] <= 12 or numbers["y"] < 1000:
        return False
    if numbers["d"] < 1 or numbers["d"] > calendar.monthrange(numbers["y"], numbers["m"])[1]:
        return False
    return "%04d-%02d-%02d" % (numbers["y"], numbers["m"], numbers["d"]) != expected[:10]


NAME_PARTS = ("month", "weekday", "dayPeriod", "era", "relatedYear", "yearName")


def inventory(cases, texts):
    """{code: (literals, names)}: the distinct literal parts and the parts
    that are names, not numbers, of every language's texts."""
    found = collections.OrderedDict()
    for (code, _, _, _, _), written in zip(cases, texts):
        literals, names = found.setdefault(code, (set(), set()))
        for kind, value in written["parts"]:
            if kind == "literal":
                literals.add(value)
            elif kind in NAME_PARTS and not value.isdigit():
                names.add((kind, value))
    return found


def shown(text):
    """A text with its blanks other than U+0020 made visible."""
    marks = {"\u00a0": "<NBSP>", "\u202f": "<NNBSP>", "\u2009": "<THIN>"}
    return "".join(marks.get(ch, ch) for ch in text)


def print_inventory(found):
    for code, (literals, names) in found.items():
        print(f"== {code}")
        print("  literals: " + " | ".join(sorted(repr(shown(t)) for t in literals)))
        by_kind = collections.defaultdict(list)
        for kind, value in sorted(names):
            by_kind[kind].append(shown(value))
        for kind, values in by_kind.items():
            print(f"  {kind}: " + ", ".join(values))


def main():
    emulator, count, seed, sample, show, jobs = [], 3, 20240905, None, 20, 2
    node, positional, want_inventory = shutil.which("node") or "/usr/bin/node", [], False
    for arg in sys.argv[1:]:
        if arg.startswith("--emulator="):
            emulator = [p for p in arg[len("--emulator="):].split(";") if p]
        elif arg.startswith("--count="):
            count = int(arg[len("--count="):])
        elif arg.startswith("--seed="):
            seed = int(arg[len("--seed="):])
        elif arg.startswith("--sample="):
            sample = int(arg[len("--sample="):])
        elif arg.startswith("--show="):
            show = int(arg[len("--show="):])
        elif arg.startswith("--jobs="):
            jobs = int(arg[len("--jobs="):])
        elif arg.startswith("--node="):
            node = arg[len("--node="):]
        elif arg == "--inventory":
            want_inventory = True
        elif arg.startswith("--"):
            pass  # the black-box runner's other modes change nothing here
        else:
            positional.append(arg)
    if len(positional) != 1:
        print(__doc__, file=sys.stderr)
        return 2
    if not os.path.exists(node):
        print("SKIP: Node.js is not installed")
        return 77
    program = os.path.join(positional[0], "brezzet")
    if not os.path.exists(program):
        program += ".exe"
    if sample is None:
        sample = 16 if emulator else 1

    cases = draw_cases(count, seed)
    written = intl_texts(node, cases)
    texts = written["texts"]
    print(f"Intl.DateTimeFormat of ICU {written['icu']} (CLDR {written['cldr']})")
    if want_inventory:
        print_inventory(inventory(cases, texts))

    env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "TZ": "UTC", "LANG": "C.UTF-8"}
    for name in ("HOME", "WINEPREFIX", "WINEDEBUG"):
        if name in os.environ:
            env[name] = os.environ[name]
    by_style = collections.defaultdict(lambda: [0, 0])
    by_language = collections.defaultdict(lambda: [0, 0])
    failed = passed = 0

    def run(i):
        args = ["-iso", "-utc", "-lang:" + cases[i][0], "-at:" + texts[i]["text"]]
        done = subprocess.run(emulator + [program] + args, stdout=subprocess.PIPE, env=env,
                              stdin=subprocess.DEVNULL, timeout=60)
        return args, done.stdout.decode("utf-8", "replace")

    chosen = [i for i in range(0, len(cases), sample)
              if not typed_date_differs(cases[i][0], texts[i]["text"],
                                        expected_moment(cases[i][4], texts[i]["parts"]))]
    excluded = len(range(0, len(cases), sample)) - len(chosen)
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        outputs = list(pool.map(run, chosen))
    for i, (args, got) in zip(chosen, outputs):
        code, _, style, options, epoch = cases[i]
        text = texts[i]["text"]
        expected = expected_moment(epoch, texts[i]["parts"])
        ok = got == expected
        by_style[style][0 if ok else 1] += 1
        by_language[code][0 if ok else 1] += 1
        if ok:
            passed += 1
            continue
        failed += 1
        if failed <= show:
            print("FAIL brezzet %s\n  %s %s\n  got      %r\n  expected %r"
                  % (" ".join(args[:3] + ["-at:" + shown(text)]), style,
                     json.dumps(options), got, expected))
    if failed:
        print("\npassed/failed by style:")
        for style, (ok, bad) in by_style.items():
            print(f"  {style:36} {ok:4} {bad:4}")
        print("passed/failed by language:")
        for code, (ok, bad) in by_language.items():
            print(f"  {code:36} {ok:4} {bad:4}")
    if excluded:
        print("%d left out: read first by the typed-date form in the table's date order"
              % excluded)
    print("%d passed, %d failed" % (passed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
