#!/usr/bin/env python3
"""Checks the CLDR calendar data against the writer it describes: every text
that Node's Intl.DateTimeFormat writes for the cases of the differential test
(tests/cli/cldr_differential.py: every language of the table, every style)
is written again from the data that tools/gen_cldr_dates.py makes, by the
rules that lang/include/lang/cldr_dates.h gives for choosing the patterns.
The two must agree up to the digits of the numbers and the kind of each
blank. So a reader that walks those patterns reads what Intl writes.

Exits with 1 and the texts that differ; with 77 when Node or the npm packages
of tools/cldr are missing, or Node's ICU has another CLDR version.
"""
import pathlib
import re
import shutil
import sys
import time

sys.dont_write_bytecode = True  # nothing written beside the sources by a test run

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))
sys.path.insert(0, str(ROOT / "tests" / "cli"))
import cldr_differential  # noqa: E402
import gen_cldr_dates as gen  # noqa: E402

# The names of the patterns, in the order of gen_cldr_dates.PATTERNS.
NAMES = [name for name, *_ in gen.PATTERNS]
DATE_STYLES = {"full": "date full", "long": "date long", "medium": "date medium"}
AT_TIME = {"full": "at-time full", "long": "at-time long", "medium": "at-time medium"}
TIME_STYLES = {"medium": "time medium", "short": "time short"}


def pattern(lang, name):
    return lang["patterns"][NAMES.index(name)][1]


def covers(row, hour):
    _, _, start, before, _ = row
    return start <= hour < before if start < before else hour >= start or hour < before


def period_name(lang, hour, flexible):
    """The abbreviated name of the day period the hour lies in: am or pm, or
    the first flexible period (not the instants midnight and noon)."""
    for row in lang["periods"]:
        kind, widths = row[0], row[1]
        if not widths & 1:
            continue
        if flexible and kind not in ("am", "pm", "midnight", "noon") and covers(row, hour):
            return row[4]
        if not flexible and kind == ("am" if hour < 12 else "pm"):
            return row[4]
    raise ValueError(f"{lang['code']}: no day period at {hour}")


def write(lang, items, epoch, parts=None, flexible=True):
    """The text of a pattern at the moment, each number as '#'."""
    year, month, _, hour, _, _, weekday = time.gmtime(epoch)[:7]
    weekday = (weekday + 1) % 7  # Sunday first
    out = []
    for field, width, text in items:
        if field == gen.LITERAL:
            out.append(text)
        elif field == gen.BLANK:
            out.append(" ")
        elif field in (gen.TIME_PART, gen.DATE_PART):
            out.append(parts[field])
        elif field in "ML" and width >= 3:
            group = (0 if field == "M" else 2) + (1 if width == 3 else 0)
            out.append(lang["months"][group][month - 1])
        elif field in "Ec":
            group = (0 if field == "E" else 2) + (1 if width < 4 else 0)
            out.append(lang["weekdays"][group][weekday])
        elif field == "a" or field == "B":
            out.append(period_name(lang, hour, flexible and field == "B"))
        elif field == "y":
            out.append(str(year))
        else:
            out.append("#")
    return "".join(out)


def written_from_data(lang, options, epoch):
    if "dateStyle" in options:
        date = write(lang, pattern(lang, DATE_STYLES[options["dateStyle"]]), epoch)
        if "timeStyle" not in options:
            return date
        clock = write(lang, pattern(lang, TIME_STYLES[options["timeStyle"]]), epoch)
        return write(lang, pattern(lang, AT_TIME[options["dateStyle"]]), epoch,
                     {gen.DATE_PART: date, gen.TIME_PART: clock})
    two_digits = options["month"] == options["day"] == "2-digit"
    date = write(lang, pattern(lang, "yMMdd" if two_digits else "yMd"), epoch)
    if "hour" not in options:
        return date
    skeleton = lang["cycle"] + ("m" if "minute" in options else "") + (
        "s" if "second" in options else "")
    clock = write(lang, pattern(lang, skeleton), epoch, flexible=False)
    return write(lang, pattern(lang, "at-time short"), epoch,
                 {gen.DATE_PART: date, gen.TIME_PART: clock})


def normal(text):
    """Digits as '#', every run of blanks as one U+0020."""
    return re.sub(r"\d+", "#", re.sub(r"\s+", " ", text))


def main():
    node = shutil.which("node") or "/usr/bin/node"
    if not pathlib.Path(node).exists():
        print("SKIP: Node.js is not installed")
        return 77
    if not gen.DATES.is_dir():
        print("SKIP: the npm packages of tools/cldr are not installed (tools/deps.sh test)")
        return 77
    default_content = set(gen.load_json(gen.CORE / "defaultContent.json")["defaultContent"])
    supplemental = gen.CORE / "supplemental"
    rules = gen.load_json(supplemental / "dayPeriods.json")["supplemental"]["dayPeriodRuleSet"]
    hours = gen.load_json(supplemental / "timeData.json")["supplemental"]["timeData"]
    languages = {code: gen.language_data(code.upper(), default_content, rules, hours)
                 for code, _ in cldr_differential.LANGUAGES}
    cases = cldr_differential.draw_cases(3, 20240905)
    written_all = cldr_differential.intl_texts(node, cases)
    if written_all["cldr"].split(".")[0] != gen.CLDR_VERSION:
        print(f"SKIP: Node.js writes with CLDR {written_all['cldr']}, the data is CLDR "
              f"{gen.CLDR_VERSION}'s")
        return 77
    texts = written_all["texts"]
    failed = 0
    for (code, _, style, options, epoch), written in zip(cases, texts):
        ours = written_from_data(languages[code], options, epoch)
        if normal(ours) != normal(written["text"]):
            failed += 1
            print(f"{code} {style}: Intl {written['text']!r}, from the data {ours!r}")
    print("%d passed, %d failed" % (len(cases) - failed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
