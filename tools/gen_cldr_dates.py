#!/usr/bin/env python3
"""Writes lang/cldr_dates_data.cpp: the Gregorian calendar texts of CLDR for
every language of the translation table (lang/translations/*.tr), which the
readers of dates in words use: month and weekday names in both contexts and
both widths, the day periods with the hours they cover, and the date, time
and date-time patterns as lists of fields, literal texts and blanks.

The data comes from the npm packages cldr-dates-full (main/<locale>/
ca-gregorian.json) and cldr-core (supplemental/dayPeriods.json, timeData.json,
defaultContent.json), which tools/cldr/package-lock.json pins and
`npm ci --prefix tools/cldr` installs (tools/deps.sh test does).

Each code of the table stands for a CLDR locale: its language with the
code's region (SR-SP is Serbian in Latin letters in Serbia, ZH-CN and ZH-TW
are simplified and traditional Chinese). Such a locale is CLDR's default
content of a parent whose data it shares (es-ES is es, zh-Hant-TW zh-Hant);
the generator follows defaultContent.json up to the folder that has the data,
so a code that named a locale with data of its own would be caught.

    gen_cldr_dates.py            rewrite lang/cldr_dates_data.cpp
    gen_cldr_dates.py --check    exit 1 when the committed file differs
Exits with 77 when the npm packages are not installed.
"""

import json
import pathlib
import sys
import unicodedata

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import generated_files  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parent.parent
MODULES = ROOT / "tools" / "cldr" / "node_modules"
DATES = MODULES / "cldr-dates-full" / "main"
CORE = MODULES / "cldr-core"
TRANSLATIONS = ROOT / "lang" / "translations"
OUTPUT = ROOT / "lang" / "cldr_dates_data.cpp"
CLDR_VERSION = "48"

# The CLDR locale of a code where it is not the code itself: the script that
# the code implies, and SP (no region of ISO 3166 today) as Serbia.
LOCALE_OF_CODE = {
    "SR-SP": "sr-Latn-RS",
    "ZH-CN": "zh-Hans-CN",
    "ZH-TW": "zh-Hant-TW",
}

# The patterns of a language, in the order of CldrPattern (lang/cldr_dates.h):
# (name in the generated comments, where in ca-gregorian.json, fallbacks).
# Skeletons name an entry of availableFormats; where a language has no entry
# of its own for a two-digit date, the numeric date stands for it, as the
# pattern generator of ICU picks it and widens the numbers.
PATTERNS = [
    ("date full", ("dateFormats", "full")),
    ("date long", ("dateFormats", "long")),
    ("date medium", ("dateFormats", "medium")),
    ("time medium", ("timeFormats", "medium")),
    ("time short", ("timeFormats", "short")),
    ("date-time full", ("dateTimeFormats", "full")),
    ("date-time long", ("dateTimeFormats", "long")),
    ("date-time medium", ("dateTimeFormats", "medium")),
    ("date-time short", ("dateTimeFormats", "short")),
    ("at-time full", ("dateTimeFormats-atTime", "standard", "full")),
    ("at-time long", ("dateTimeFormats-atTime", "standard", "long")),
    ("at-time medium", ("dateTimeFormats-atTime", "standard", "medium")),
    ("at-time short", ("dateTimeFormats-atTime", "standard", "short")),
    ("yMd", ("dateTimeFormats", "availableFormats", "yMd")),
    ("yMMdd", ("dateTimeFormats", "availableFormats", "yMMdd"),
     ("dateTimeFormats", "availableFormats", "yMd")),
    ("H", ("dateTimeFormats", "availableFormats", "H")),
    ("Hm", ("dateTimeFormats", "availableFormats", "Hm")),
    ("Hms", ("dateTimeFormats", "availableFormats", "Hms")),
    ("h", ("dateTimeFormats", "availableFormats", "h")),
    ("hm", ("dateTimeFormats", "availableFormats", "hm")),
    ("hms", ("dateTimeFormats", "availableFormats", "hms")),
]

# The pattern letters the readers know, by the field they stand for; any
# other letter in a pattern above stops the generator.
FIELD_LETTERS = "yMLdEcaBHhms"
LITERAL, BLANK, TIME_PART, DATE_PART = "'", " ", "0", "1"

MONTH_CONTEXTS = [("format", "wide"), ("format", "abbreviated"),
                  ("stand-alone", "wide"), ("stand-alone", "abbreviated")]
WEEKDAYS = ["sun", "mon", "tue", "wed", "thu", "fri", "sat"]

# The day periods in the order of CldrDayPeriod, and the widths kept.
DAY_PERIODS = ["am", "pm", "midnight", "noon", "morning1", "morning2", "afternoon1",
               "afternoon2", "evening1", "evening2", "night1", "night2"]
PERIOD_WIDTHS = {"abbreviated": 1, "wide": 2}


def load_json(path):
    return json.loads(path.read_text(encoding="utf-8"))


def table_codes():
    """The codes of the translation files (EN-US among them), sorted."""
    return sorted(path.stem.upper() for path in TRANSLATIONS.glob("*.tr"))


def data_locale(code, default_content):
    """The folder of cldr-dates-full that holds the data of the code's locale."""
    tag = LOCALE_OF_CODE.get(code, code[:2].lower() + "-" + code[3:])
    while not (DATES / tag).is_dir():
        if tag not in default_content:
            sys.exit(f"{code}: CLDR has no data for {tag}")
        tag = tag.rpartition("-")[0]
    return tag


def region_of(code):
    tag = LOCALE_OF_CODE.get(code, code)
    return tag.rpartition("-")[2].upper()


def is_blank(ch):
    return unicodedata.category(ch) == "Zs"


def parse_pattern(pattern):
    """A CLDR pattern as items (field, width, text): a letter run is a field
    of that width; '{0}' and '{1}' the time and date of a date-time pattern;
    every run of blanks (U+0020, U+00A0, U+202F, U+2009 ...) one blank;
    other characters, quoted or not, literal texts, adjacent ones merged."""
    items = []

    def literal(ch):
        if is_blank(ch):
            if not items or items[-1][0] != BLANK:
                items.append((BLANK, 0, ""))
        elif items and items[-1][0] == LITERAL:
            items[-1] = (LITERAL, 0, items[-1][2] + ch)
        else:
            items.append((LITERAL, 0, ch))

    i = 0
    while i < len(pattern):
        ch = pattern[i]
        if ch == "'":
            if pattern[i + 1:i + 2] == "'":
                literal("'")
                i += 2
                continue
            end = pattern.find("'", i + 1)
            while end != -1 and pattern[end + 1:end + 2] == "'":
                end = pattern.find("'", end + 2)
            if end == -1:
                sys.exit(f"unclosed quote in pattern {pattern!r}")
            for quoted in pattern[i + 1:end].replace("''", "'"):
                literal(quoted)
            i = end + 1
        elif ch == "{" and pattern[i + 2:i + 3] == "}" and pattern[i + 1] in "01":
            items.append((TIME_PART if pattern[i + 1] == "0" else DATE_PART, 0, ""))
            i += 3
        elif ch.isascii() and ch.isalpha():
            if ch not in FIELD_LETTERS:
                sys.exit(f"pattern {pattern!r}: the field {ch!r} is not read")
            run = i
            while run < len(pattern) and pattern[run] == ch:
                run += 1
            items.append((ch, run - i, ""))
            i = run
        else:
            literal(ch)
            i += 1
    return tuple(items)


def lookup(calendar, path):
    node = calendar
    for key in path:
        if not isinstance(node, dict) or key not in node:
            return None
        node = node[key]
    return node


def hour_of(text):
    """'06:00' as 6; the rules of the table's languages start on the hour."""
    hours, minutes = text.split(":")
    if minutes != "00":
        sys.exit(f"day period rule {text}: not on the hour")
    return int(hours)


def day_periods(locale, calendar, rule_sets):
    """(period, widths, from, before, name) of every distinct format name.
    am is 0 to 12, pm 12 to 24; a rule 'at' (midnight, noon) has from ==
    before; a period across midnight has from > before."""
    language = locale.split("-")[0]
    rules = rule_sets.get(locale) or rule_sets.get(language)
    if rules is None:
        sys.exit(f"{locale}: no day period rules")
    names = calendar["dayPeriods"]["format"]
    rows = {}
    for period in DAY_PERIODS:
        if period == "am":
            span = (0, 12)
        elif period == "pm":
            span = (12, 24)
        elif period in rules:
            rule = rules[period]
            if "_at" in rule:
                span = (hour_of(rule["_at"]),) * 2
            else:
                span = (hour_of(rule["_from"]), hour_of(rule["_before"]))
        else:
            continue
        for width, bit in PERIOD_WIDTHS.items():
            name = names[width].get(period)
            if name is None:
                sys.exit(f"{locale}: no {width} name of the day period {period}")
            key = (period, name)
            widths = rows[key][1] if key in rows else 0
            rows[key] = (period, widths | bit) + span + (name,)
    return list(rows.values())


def language_data(code, default_content, rule_sets, time_data):
    locale = data_locale(code, default_content)
    document = load_json(DATES / locale / "ca-gregorian.json")
    calendar = document["main"][locale]["dates"]["calendars"]["gregorian"]
    months = [[calendar["months"][context][width][str(m)] for m in range(1, 13)]
              for context, width in MONTH_CONTEXTS]
    weekdays = [[calendar["days"][context][width][d] for d in WEEKDAYS]
                for context, width in MONTH_CONTEXTS]
    patterns = []
    for name, *paths in PATTERNS:
        text = next((t for t in (lookup(calendar, p) for p in paths) if t is not None), None)
        if text is None:
            sys.exit(f"{code} ({locale}): no pattern {name}")
        patterns.append((text, parse_pattern(text)))
    hours = time_data.get(region_of(code)) or time_data["001"]
    cycle = hours["_preferred"]
    if cycle not in ("H", "h"):
        sys.exit(f"{code}: preferred hour cycle {cycle} is not read")
    return {
        "code": code, "locale": locale, "months": months, "weekdays": weekdays,
        "periods": day_periods(locale, calendar, rule_sets), "patterns": patterns,
        "cycle": cycle,
    }


class Pool:
    """Distinct texts, each ended by a zero byte, by offset."""

    def __init__(self):
        self.texts, self.offsets, self.size = [], {}, 0

    def add(self, text):
        if text not in self.offsets:
            self.offsets[text] = self.size
            self.texts.append(text)
            self.size += len(text.encode("utf-8")) + 1
        return self.offsets[text]


def c_text(text):
    out = []
    for ch in text:
        if ch in '"\\':
            out.append("\\" + ch)
        elif ord(ch) < 0x20:
            out.append(f"\\{ord(ch):03o}")
        elif is_blank(ch) and ch != " " or unicodedata.category(ch) in ("Cf", "Mn"):
            out.append(f"\\u{ord(ch):04X}")
        else:
            out.append(ch)
    return '"' + "".join(out) + '"'


# The enumerators of CldrField (lang/cldr_dates.h) by letter.
FIELD_NAMES = {
    LITERAL: "kLiteral", BLANK: "kBlank", TIME_PART: "kTime", DATE_PART: "kDate",
    "y": "kYear", "M": "kMonth", "L": "kStandAloneMonth", "d": "kDay", "E": "kWeekday",
    "c": "kStandAloneWeekday", "a": "kAmPm", "B": "kDayPeriod", "H": "kHour23",
    "h": "kHour12", "m": "kMinute", "s": "kSecond",
}


def item_text(item, pool):
    field, width, text = item
    offset = pool.add(text) if field == LITERAL else 0
    return f"{{{FIELD_NAMES[field]}, {width}, {offset}}}"


def generate(languages, versions):
    pool = Pool()
    for lang in languages:
        for names in lang["months"] + lang["weekdays"]:
            for name in names:
                pool.add(name)
        for row in lang["periods"]:
            pool.add(row[4])
    # Each distinct pattern once; a language refers to it by first item and count.
    distinct, first = [], {}
    items = []
    for lang in languages:
        for text, parsed in lang["patterns"]:
            if parsed not in first:
                first[parsed] = len(items)
                distinct.append((text, parsed))
                items.extend(parsed)
    for item in items:
        if item[0] == LITERAL:
            pool.add(item[2])
    if pool.size >= 1 << 16 or len(items) >= 1 << 16:
        sys.exit("the data outgrows its 16-bit offsets")

    lines = [
        "// generated by tools/gen_cldr_dates.py from " + ", ".join(
            f"{name} {version}" for name, version in versions.items()) + "; do not edit",
        "// clang-format off",
        "// The Gregorian calendar texts of the table's languages: names, day periods",
        "// and patterns. Locales: " + ", ".join(
            f"{lang['code']} {lang['locale']}" for lang in languages) + ".",
        '#include "cldr_dates_data.h"',
        "",
        "// Kept apart from the read-only data that every start touches: where the",
        "// linker knows the large-data section (x86-64), it lies after all other data;",
        "// only a date read in words touches it.",
        "#if defined(__ELF__)",
        '#define COLD [[gnu::section(".lrodata")]]',
        "#else",
        "#define COLD",
        "#endif",
        "",
        "namespace brezzet::lang {",
        "",
        "namespace {",
        "",
        f"// Every text, each ended by a zero byte ({pool.size} bytes).",
        "COLD constexpr char kPool[] =",
    ]
    for text in pool.texts:
        lines.append("    " + c_text(text)[:-1] + '\\0"')
    lines[-1] += ";"
    lines += ["", "// The items of every distinct pattern: field, width, literal text.",
              "using enum CldrField;", "COLD constexpr CldrPatternItem kItems[] = {"]
    for text, parsed in distinct:
        row = ", ".join(item_text(item, pool) for item in parsed)
        lines.append(f"    {row}, // {c_text(text)}")
    lines += ["};", "", "// The day periods of each language: period, widths, from, before, name.",
              "COLD constexpr CldrDayPeriodRow kDayPeriods[] = {"]
    period_first = []
    count = 0
    for lang in languages:
        period_first.append(count)
        for period, widths, start, before, name in lang["periods"]:
            lines.append(f"    {{{DAY_PERIODS.index(period)}, {widths}, {start}, {before}, "
                         f"{pool.offsets[name]}}}, // {lang['code']} {period} {c_text(name)}")
            count += 1
    lines += ["};", "", "// Each language, sorted by code.", "COLD constexpr CldrLanguageRow kLanguages[] = {"]
    for lang, periods in zip(languages, period_first):
        lines.append(f"    {{LanguageCodeOf(\"{lang['code']}\"), '{lang['cycle']}', "
                     f"{periods}, {len(lang['periods'])}, // {lang['locale']}")
        for group in (lang["months"], lang["weekdays"]):
            rows = ["{" + ", ".join(str(pool.offsets[n]) for n in names) + "}" for names in group]
            lines.append("     {" + ",\n      ".join(rows) + "},")
        refs = ", ".join(f"{{{first[parsed]}, {len(parsed)}}}" for _, parsed in lang["patterns"])
        lines.append(f"     {{{refs}}}}},")
    lines += [
        "};",
        "",
        "} // namespace",
        "",
        "CldrDateData BuiltinCldrDates() { return {kPool, kItems, kDayPeriods, kLanguages}; }",
        "",
        "} // namespace brezzet::lang",
        "",
    ]
    return "\n".join(lines)


def package_version(name):
    """The installed version of an npm package; it must be CLDR 48's."""
    version = load_json(MODULES / name / "package.json")["version"]
    if not version.startswith(CLDR_VERSION + "."):
        sys.exit(f"{name} {version} is installed; CLDR {CLDR_VERSION} is expected "
                 "(npm ci --prefix tools/cldr)")
    return version


def main():
    check = generated_files.check_requested(__doc__)
    if not (DATES.is_dir() and (CORE / "supplemental").is_dir()):
        print("SKIP: the npm packages of tools/cldr are not installed (npm ci --prefix tools/cldr)")
        return 77
    versions = {name: package_version(name) for name in ("cldr-dates-full", "cldr-core")}
    default_content = set(load_json(CORE / "defaultContent.json")["defaultContent"])
    rule_sets = load_json(CORE / "supplemental" / "dayPeriods.json")["supplemental"][
        "dayPeriodRuleSet"]
    time_data = load_json(CORE / "supplemental" / "timeData.json")["supplemental"]["timeData"]
    languages = [language_data(code, default_content, rule_sets, time_data)
                 for code in table_codes()]
    return generated_files.write_or_check({OUTPUT: generate(languages, versions)}, check,
                                          "tools/gen_cldr_dates.py", ROOT)


if __name__ == "__main__":
    sys.exit(main())
