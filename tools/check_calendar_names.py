#!/usr/bin/env python3
"""Compares the month and weekday names of the translation files in
lang/translations/ with CLDR's stand-alone names (the babel package).

A name passes when, compared without case, it is
  - a full name:      CLDR's wide stand-alone name;
  - a short month:    CLDR's abbreviated stand-alone name without its final
                      dot, or the first three letters of the full name (the
                      table's three-letter abbreviations);
  - a short weekday:  CLDR's short or abbreviated stand-alone name without
                      its final dot, or the first two letters of the full name
                      (the table's two-letter abbreviations);
or it is listed in DELIBERATE below. The table writes every name with a
capital first letter, where CLDR mostly writes small letters.
Exits with 1 and a list of the names that differ; with 77 when babel is not
available.
"""

import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import tr_file  # noqa: E402

FOLDER = pathlib.Path(__file__).resolve().parent.parent / "lang" / "translations"

# The CLDR locale of each language of the table. SR-SP is Serbian in Latin
# letters; ZH-CN and ZH-TW are simplified and traditional Chinese.
LOCALES = {
    "CA-ES": "ca", "CS-CZ": "cs", "DE-DE": "de", "ES-ES": "es", "FI-FI": "fi",
    "FR-FR": "fr", "HU-HU": "hu", "IT-IT": "it", "NL-NL": "nl", "PL-PL": "pl",
    "PT-BR": "pt_BR", "RO-RO": "ro", "RU-RU": "ru", "SK-SK": "sk", "SR-SP": "sr_Latn",
    "TR-TR": "tr", "ZH-CN": "zh_Hans", "ZH-TW": "zh_Hant",
}

DAYS = ["Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"]
SHORT_DAYS = ["Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"]
MONTHS = ["January", "February", "March", "April", "May", "June", "July", "August",
          "September", "October", "November", "December"]
SHORT_MONTHS = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov",
                "Dec"]

# Names that differ from CLDR on purpose, by key, with the reason.
DELIBERATE = {
    # The May rows are fixed for every language by the table's definition.
    **{("*", "date\vMay"): "fixed", ("*", "sdate\vMay"): "fixed"},
    # Polish calendars abbreviate weekdays to these two letters (CLDR: nie, pon, wto, śro,
    # czw, pią, sob).
    **{("PL-PL", "date\v" + d): "two-letter" for d in ["Su", "Mo", "Tu", "Th", "Fr"]},
    # Brazilian Portuguese numbers the working days: 2ª for segunda-feira and so on.
    **{("PT-BR", "date\v" + d): "ordinal" for d in ["Mo", "Tu", "We", "Th", "Fr"]},
    # Turkish calendars write Pz for Pazar (CLDR: Pa).
    ("TR-TR", "date\vSu"): "two-letter",
    # Traditional Chinese month names in Chinese numerals, as the simplified ones
    # (CLDR: 1月 ... 12月 for both widths).
    **{("ZH-TW", "date\v" + m): "numerals" for m in MONTHS},
    **{("ZH-TW", "sdate\v" + m): "numerals" for m in SHORT_MONTHS},
}


def fold(text):
    return text.casefold()


def undotted(text):
    return text[:-1] if text.endswith(".") and len(text) > 1 else text


def expectations(locale):
    """{key: (forms that pass, CLDR's own form)} of the 38 calendar keys."""
    months = locale.months["stand-alone"]
    days = locale.days["stand-alone"]
    out = {}
    for i, day in enumerate(DAYS):
        cldr_day = (i + 6) % 7  # CLDR counts from Monday = 0
        wide = days["wide"][cldr_day]
        out["date\v" + day] = ({wide}, wide)
        short = {undotted(days["short"][cldr_day]), undotted(days["abbreviated"][cldr_day]),
                 wide[:2]}
        out["date\v" + SHORT_DAYS[i]] = (short, days["short"][cldr_day])
    for i, month in enumerate(MONTHS):
        wide = months["wide"][i + 1]
        out["date\v" + month] = ({wide}, wide)
        abbreviated = months["abbreviated"][i + 1]
        out["sdate\v" + SHORT_MONTHS[i]] = ({undotted(abbreviated), wide[:3]}, abbreviated)
    return out


def main():
    try:
        import babel
    except ImportError:
        print("SKIP: the babel package is not installed")
        return 77
    problems, checked = [], 0
    for path in sorted(FOLDER.glob("*.tr")):
        (code, entries), = tr_file.read(path)
        if code == "EN-US":
            continue
        texts = dict(entries)
        for key, (passing, cldr) in expectations(babel.Locale.parse(LOCALES[code])).items():
            if key not in texts:
                problems.append(f"{path.name}: no name for {key!r}")
                continue
            checked += 1
            if ("*", key) in DELIBERATE or (code, key) in DELIBERATE:
                continue
            if fold(texts[key]) not in {fold(p) for p in passing}:
                problems.append(f"{path.name}: {key!r} is {texts[key]!r}, CLDR has {cldr!r}")
    for problem in problems:
        print(problem)
    print(f"{checked} names checked against the CLDR data of babel {babel.__version__}, "
          f"{len(problems)} differ")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
