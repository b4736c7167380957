#!/usr/bin/env python3
"""Writes lang/cldr_relative_data.cpp: CLDR's texts of relative time for every
language of the translation table (lang/translations/*.tr), and for the codes
of the locale table in those languages whose texts differ, which the writer
of -relative: and the reader of relative moments use: for year, quarter,
month, week, day, hour, minute, second and the seven weekdays, in the widths
long, short and narrow, the texts of relative-type -2 to 2 ("yesterday",
"next week") and the relativeTime patterns of every plural form, future and
past ("in {0} days", "{0} days ago"); besides, each language's cardinal
plural rules for whole numbers and the number symbols its counts are written
with (the grouping separator and the minimum grouping digits).

The data comes from the npm packages cldr-dates-full (main/<locale>/
dateFields.json), cldr-numbers-full (main/<locale>/numbers.json) and
cldr-core (supplemental/plurals.json), which tools/cldr/package-lock.json
pins; the locale of each code is the one tools/gen_cldr_dates.py finds.

    gen_cldr_relative.py            rewrite lang/cldr_relative_data.cpp
    gen_cldr_relative.py --check    exit 1 when the committed file differs
Exits with 77 when the npm packages are not installed.
"""

import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import gen_cldr_dates as dates  # noqa: E402
import gen_text_tables as text_tables  # noqa: E402
import generated_files  # noqa: E402

ROOT = dates.ROOT
NUMBERS = dates.MODULES / "cldr-numbers-full" / "main"
OUTPUT = ROOT / "lang" / "cldr_relative_data.cpp"

# The fields in the order of CldrRelativeField (lang/cldr_relative.h).
FIELDS = ["year", "quarter", "month", "week", "day", "hour", "minute", "second",
          "sun", "mon", "tue", "wed", "thu", "fri", "sat"]
# The widths in the order of CldrRelativeWidth; a width a field lacks
# takes the next wider one's, as CLDR's aliases say.
WIDTHS = ["", "-short", "-narrow"]
# The plural forms in the order of CldrPluralForm.
FORMS = ["zero", "one", "two", "few", "many", "other"]
OFFSETS = [-2, -1, 0, 1, 2]

# Flags of a plural rule's rows (CldrPluralRow).
NEGATED, NEXT_RANGE, NEXT_AND, NEXT_OR = 1, 2, 4, 8
UNBOUNDED = 0xFFFFFFFF


def field_entry(fields, name, width_index, get):
    """The entry of the field in the width, else of the next wider width."""
    for width in reversed(WIDTHS[:width_index + 1]):
        value = get(fields.get(name + width, {}))
        if value is not None:
            return value
    return None


def field_texts(fields, name, width_index):
    relative = [field_entry(fields, name, width_index, lambda f, o=o: f.get(f"relative-type-{o}"))
                for o in OFFSETS]
    patterns = {}
    for direction in ("future", "past"):
        patterns[direction] = [
            field_entry(fields, name, width_index,
                        lambda f, d=direction, form=form: f.get(f"relativeTime-type-{d}", {}).get(
                            f"relativeTimePattern-count-{form}"))
            for form in FORMS]
        if patterns[direction][-1] is None:
            sys.exit(f"{name}{WIDTHS[width_index]}: no {direction} pattern of the form other")
        for text in patterns[direction]:
            if text is not None and text.count("{0}") != 1:
                sys.exit(f"pattern {text!r}: not one count")
    return relative, patterns["future"], patterns["past"]


# A rule's operands for whole numbers: n and i are the number, every other
# (visible fraction digits, fraction, exponent) is 0.
def parse_rule(text):
    """A plural rule as a list of conjunctions of relations (mod, negated,
    ranges), with the relations on operands that are 0 for whole numbers
    decided here: a conjunction that cannot hold is left out, a relation
    that always holds too (a conjunction of none always holds)."""
    condition = text.split("@")[0].strip()
    if not condition:
        return None
    conjunctions = []
    for alternative in condition.split(" or "):
        relations, possible = [], True
        for relation in alternative.split(" and "):
            m = re.fullmatch(r"\s*([niftvwec])\s*(?:%\s*(\d+))?\s*(!=|=)\s*([\d.,\s]+)", relation)
            if not m:
                sys.exit(f"plural rule {text!r}: cannot read {relation!r}")
            operand, mod, op, ranges = m.group(1), int(m.group(2) or 0), m.group(3), m.group(4)
            spans = []
            for part in ranges.split(","):
                low, _, high = part.strip().partition("..")
                spans.append((int(low), int(high or low)))
            negated = op == "!="
            if operand not in "ni":
                value = 0
                holds = any(low <= value <= high for low, high in spans) != negated
                if not holds:
                    possible = False
                continue
            relations.append((mod, negated, spans))
        if possible:
            conjunctions.append(relations)
    return conjunctions


def plural_rows(rules):
    """The rows of a language's rules, the forms in the order of FORMS with
    other (what no rule gives) left out."""
    rows = []
    for form_index, form in enumerate(FORMS[:-1]):
        text = rules.get(f"pluralRule-count-{form}")
        if text is None:
            continue
        conjunctions = parse_rule(text)
        if not conjunctions:
            continue
        for c_index, relations in enumerate(conjunctions):
            if not relations:
                relations = [(0, False, [(0, UNBOUNDED)])]
            for r_index, (mod, negated, spans) in enumerate(relations):
                for s_index, (low, high) in enumerate(spans):
                    flags = NEGATED if negated else 0
                    if s_index + 1 < len(spans):
                        flags |= NEXT_RANGE
                    elif r_index + 1 < len(relations):
                        flags |= NEXT_AND
                    elif c_index + 1 < len(conjunctions):
                        flags |= NEXT_OR
                    rows.append((form_index, flags, mod, low, high))
    return rows


def plural_of(rows, n):
    """The plural form index the rows give n (the generator's own check)."""
    i = 0
    while i < len(rows):
        form, any_holds, all_hold = rows[i][0], False, True
        while True:
            first = rows[i]
            value = n % first[2] if first[2] else n
            inside = False
            while True:
                inside = inside or rows[i][3] <= value <= rows[i][4]
                if not rows[i][1] & NEXT_RANGE:
                    break
                i += 1
            all_hold = all_hold and inside != bool(first[1] & NEGATED)
            flags = rows[i][1]
            i += 1
            if flags & NEXT_AND:
                continue
            any_holds = any_holds or all_hold
            all_hold = True
            if flags & NEXT_OR:
                continue
            break
        if any_holds:
            return form
    return len(FORMS) - 1


def check_samples(language, rules, rows):
    """Every @integer sample of each rule gets that rule's form."""
    for form_index, form in enumerate(FORMS):
        text = rules.get(f"pluralRule-count-{form}", "")
        samples = text.partition("@integer")[2].partition("@decimal")[0]
        for part in samples.replace("…", "").split(","):
            part = part.strip()
            if not part or "c" in part:
                continue
            low, _, high = part.partition("~")
            for n in range(int(low), int(high or low) + 1):
                if plural_of(rows, n) != form_index:
                    sys.exit(f"{language}: {n} is not {form} by the generated rows")


def number_symbols(code, locale):
    document = dates.load_json(NUMBERS / locale / "numbers.json")
    numbers = document["main"][locale]["numbers"]
    if numbers["defaultNumberingSystem"] != "latn":
        sys.exit(f"{code}: digits {numbers['defaultNumberingSystem']} are not written")
    if numbers["decimalFormats-numberSystem-latn"]["standard"] != "#,##0.###":
        sys.exit(f"{code}: a grouping other than by three is not written")
    return numbers["symbols-numberSystem-latn"]["group"], int(numbers["minimumGroupingDigits"])


def language_data(code, default_content, plural_rules):
    locale = dates.data_locale(code, default_content)
    document = dates.load_json(dates.DATES / locale / "dateFields.json")
    fields = document["main"][locale]["dates"]["fields"]
    texts = [[field_texts(fields, name, w) for w in range(len(WIDTHS))] for name in FIELDS]
    language = locale.split("-")[0]
    rules = plural_rules.get(locale) or plural_rules[language]
    rows = plural_rows(rules)
    check_samples(code, rules, rows)
    group, minimum = number_symbols(code, locale)
    return {"code": code, "locale": locale, "texts": texts, "rules": rows, "group": group,
            "minimum": minimum}


# The CLDR locale of a code of the locale table where it is not the code
# itself: the script that the region implies.
LOCALE_OF_REGIONAL_CODE = {"ZH-HK": "zh-Hant-HK", "ZH-MO": "zh-Hant-MO", "ZH-SG": "zh-Hans-SG"}
# Codes of the locale table left on their language's row: Serbian in Bosnia
# (CLDR's is in Cyrillic letters, the table's Serbian in Latin ones).
REGIONAL_CODES_LEFT_OUT = {"SR-BA"}


def regional_codes(table):
    """The codes of the locale table (lang/locale_table.cpp) in a language of
    the translation table but not in it, whose locale CLDR has (CLDR has no
    EN-CB, the Caribbean of old Windows), sorted."""
    text = (ROOT / "lang" / "locale_table.cpp").read_text(encoding="utf-8")
    languages = {code[:2] for code in table}
    codes = sorted(set(re.findall(r'LanguageCodeOf\("([A-Z]{2}-[A-Z]{2})"\)', text)))
    out = []
    for code in codes:
        if code in table or code[:2] not in languages or code in REGIONAL_CODES_LEFT_OUT:
            continue
        tag = LOCALE_OF_REGIONAL_CODE.get(code, code[:2].lower() + "-" + code[3:])
        if (dates.DATES / tag).is_dir() and (NUMBERS / tag).is_dir():
            out.append((code, tag))
    return out


def regional_data(code, tag, plural_rules):
    """A code's data from its own CLDR folder."""
    document = dates.load_json(dates.DATES / tag / "dateFields.json")
    fields = document["main"][tag]["dates"]["fields"]
    texts = [[field_texts(fields, name, w) for w in range(len(WIDTHS))] for name in FIELDS]
    language = tag.split("-")[0]
    rules = plural_rules.get(tag) or plural_rules[language]
    rows = plural_rows(rules)
    check_samples(code, rules, rows)
    group, minimum = number_symbols(code, tag)
    return {"code": code, "locale": tag, "texts": texts, "rules": rows, "group": group,
            "minimum": minimum}


# The keys of CldrRelativeStart besides a folded character: a pattern that
# begins with its count, and a text that begins with a blank or an
# apostrophe, which the reader matches its own ways.
COUNT_FIRST, ANY_FIRST = 0, 0xFFFF
BLANKS = {0x20, 0x09, 0xA0, 0x202F, 0x205F, 0x3000} | set(range(0x2000, 0x200B))
APOSTROPHES = {ord("'"), 0x2019}
UPPER = dict(text_tables.case_pairs(str.upper, "upper"))
LOWER = dict(text_tables.case_pairs(str.lower, "lower"))


def fold(code):
    """A character folded as the reader folds names (text::FoldCase): ASCII
    letters to lower case; below U+0800 the lower case of the upper case."""
    if code < 0x80:
        return code + 32 if ord("A") <= code <= ord("Z") else code
    if code >= text_tables.CASE_LIMIT:
        return code
    upper = UPPER.get(code, code)
    return LOWER.get(upper, upper) if upper < text_tables.CASE_LIMIT else upper


def start_key(text, pattern):
    """The key a text is found by: its first character folded."""
    code = ord(text[0])
    if pattern and text.startswith("{"):
        return COUNT_FIRST
    if code in BLANKS or code in APOSTROPHES:
        return ANY_FIRST
    key = fold(code)
    if key in (COUNT_FIRST, ANY_FIRST) or key > 0xFFFF:
        sys.exit(f"a text's first character has no key: {text!r}")
    return key


def second_key(rest):
    """The key of the first character of rest after its leading blanks;
    ANY_FIRST where none follows or an apostrophe does."""
    rest = rest.lstrip("".join(chr(b) for b in BLANKS))
    if not rest or ord(rest[0]) in APOSTROPHES:
        return ANY_FIRST
    key = fold(ord(rest[0]))
    if key in (0, ANY_FIRST) or key > 0xFFFF:
        sys.exit(f"a character of a text has no key: {rest!r}")
    return key


def after_key(text, pattern):
    """The second key of a text, folded as the first: for a pattern, the
    character after its count and the blanks that follow it (the reader finds
    a count at the text's first digit, which holds only where no text before
    a count has one); for a word, the character after its first blanks.
    ANY_FIRST where there is none."""
    if pattern:
        slot = text.index("{0}")
        if any("0" <= c <= "9" for c in text[:slot]):
            sys.exit(f"a digit before a pattern's count: {text!r}")
        return second_key(text[slot + 3:])
    if ord(text[0]) in BLANKS or ord(text[0]) in APOSTROPHES:
        return ANY_FIRST
    blank = next((i for i, c in enumerate(text) if ord(c) in BLANKS), None)
    return ANY_FIRST if blank is None else second_key(text[blank:])


def starts_of(lang):
    """(key, slot, after) of each text of the language, sorted: the slot is
    (field * widths + width) * 17 + k, k 0-4 the texts of relative-type -2
    to 2, 5-10 the future and 11-16 the past patterns by plural form. A
    width's text that its next wider width has too is left out, as it reads
    the same."""
    starts = []
    for f, widths in enumerate(lang["texts"]):
        for w, (relative, future, past) in enumerate(widths):
            texts = list(relative) + list(future) + list(past)
            wider = None
            if w > 0:
                r, fu, pa = widths[w - 1]
                wider = list(r) + list(fu) + list(pa)
            for k, text in enumerate(texts):
                if not text or (wider is not None and wider[k] == text):
                    continue
                starts.append((start_key(text, k >= 5), (f * len(WIDTHS) + w) * 17 + k,
                               after_key(text, k >= 5)))
    return sorted(starts)


def same_data(a, b):
    return all(a[key] == b[key] for key in ("texts", "rules", "group", "minimum"))


def generate(languages, versions):
    pool = dates.Pool()
    pool.add("")
    for lang in languages:
        pool.add(lang["group"])
        for widths in lang["texts"]:
            for relative, future, past in widths:
                for text in relative + future + past:
                    if text is not None:
                        pool.add(text)
    if pool.size >= 1 << 16:
        sys.exit("the data outgrows its 16-bit offsets")

    def offset(text):
        return str(pool.offsets[text] if text is not None else 0)

    lines = [
        "// generated by tools/gen_cldr_relative.py from " + ", ".join(
            f"{name} {version}" for name, version in versions.items()) + "; do not edit",
        "// clang-format off",
        "// The texts of relative time of the table's languages, their plural rules",
        "// and number symbols. Locales: " + ", ".join(
            f"{lang['code']} {lang['locale']}" for lang in languages) + ".",
        '#include "cldr_relative_data.h"',
        "",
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
        f"// Every text, each ended by a zero byte ({pool.size} bytes); offset 0 is none.",
        "COLD constexpr char kPool[] =",
    ]
    for text in pool.texts:
        lines.append("    " + dates.c_text(text)[:-1] + '\\0"')
    lines[-1] += ";"
    lines += ["", "// The plural rules of each language: form, flags, modulus, range.",
              "COLD constexpr CldrPluralRow kPluralRows[] = {"]
    first_rule = []
    count = 0
    for lang in languages:
        first_rule.append(count)
        for form, flags, mod, low, high in lang["rules"]:
            lines.append(f"    {{{form}, {flags}, {mod}, {low}, {high}u}}, // {lang['code']} "
                         f"{FORMS[form]}")
            count += 1
    lines += ["};", "",
              "// Each language's texts by their first character folded (0: a pattern that",
              "// begins with its count, 0xFFFF: a blank or an apostrophe first), and the",
              "// slot of each: (field * 3 + width) * 17 + 0-4 relative-type -2 to 2,",
              "// 5-10 the future patterns, 11-16 the past ones by plural form; then the",
              "// character after a pattern's count, or after a word's first blanks (0xFFFF:",
              "// any).",
              "COLD constexpr CldrRelativeStart kStarts[] = {"]
    first_start = []
    count = 0
    for lang in languages:
        first_start.append(count)
        starts = starts_of(lang)
        lang["starts"] = len(starts)
        for i in range(0, len(starts), 8):
            lines.append("    " + " ".join(f"{{0x{key:04X}, {slot}, 0x{after:04X}}},"
                                         for key, slot, after in starts[i:i + 8]))
        count += len(starts)
    if count >= 1 << 16:
        sys.exit("the index outgrows its 16-bit offsets")
    lines += ["};", "",
              "// Each language, the table's sorted by code, then the locale table's codes",
              "// whose data differs from their language's: per field and width the texts",
              "// of relative-type -2 to 2, the future and the past patterns by plural form.",
              "COLD constexpr CldrRelativeRow kLanguages[] = {"]
    for lang, first, start in zip(languages, first_rule, first_start):
        lines.append(f"    {{LanguageCodeOf(\"{lang['code']}\"), {offset(lang['group'])}, "
                     f"{lang['minimum']}, {first}, {len(lang['rules'])}, {start}, "
                     f"{lang['starts']}, // {lang['locale']}")
        rows = []
        for name, widths in zip(FIELDS, lang["texts"]):
            parts = []
            for relative, future, past in widths:
                parts.append("{{" + ", ".join(map(offset, relative)) + "}, {" +
                             ", ".join(map(offset, future)) + "}, {" +
                             ", ".join(map(offset, past)) + "}}")
            rows.append("{" + ", ".join(parts) + "}")
        lines.append("     {" + ",\n      ".join(rows) + "}},")
    lines += [
        "};",
        "",
        "} // namespace",
        "",
        "CldrRelativeData BuiltinCldrRelative() { return {kPool, kPluralRows, kStarts, kLanguages}; }",
        "",
        "} // namespace brezzet::lang",
        "",
    ]
    return "\n".join(lines)


def main():
    check = generated_files.check_requested(__doc__)
    if not (dates.DATES.is_dir() and NUMBERS.is_dir() and (dates.CORE / "supplemental").is_dir()):
        print("SKIP: the npm packages of tools/cldr are not installed (npm ci --prefix tools/cldr)")
        return 77
    versions = {name: dates.package_version(name)
                for name in ("cldr-dates-full", "cldr-numbers-full", "cldr-core")}
    default_content = set(dates.load_json(dates.CORE / "defaultContent.json")["defaultContent"])
    plural_rules = dates.load_json(dates.CORE / "supplemental" / "plurals.json")["supplemental"][
        "plurals-type-cardinal"]
    table = dates.table_codes()
    languages = [language_data(code, default_content, plural_rules) for code in table]
    # The locale table's codes of these languages whose texts, plural rules or
    # grouping differ from their language's (de-AT groups with U+00A0, es-MX
    # writes "sem. pas."), after the table's own, so that a code without a row
    # of its own falls back to the table's row of its language.
    first_of = {}
    for lang in languages:
        first_of.setdefault(lang["code"][:2], lang)
    for code, tag in regional_codes(set(table)):
        data = regional_data(code, tag, plural_rules)
        if not same_data(data, first_of[code[:2]]):
            languages.append(data)
    return generated_files.write_or_check({OUTPUT: generate(languages, versions)}, check,
                                          "tools/gen_cldr_relative.py", ROOT)


if __name__ == "__main__":
    sys.exit(main())
