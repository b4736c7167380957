#!/usr/bin/env python3
"""The month names of +FORMAT and -format: in the form a date takes and
stand-alone, in the languages whose two forms differ (Polish, Czech, Russian,
Catalan), every month, against Node's Intl and CLDR's JSON.

+FORMAT's %B and -format:'s MMMM beside a day are the wide name in the form a
date takes: the month part of Intl.DateTimeFormat's { day: "numeric", month:
"long" }; %OB and MMMM alone the stand-alone one: Intl's { month: "long" }.
The abbreviated names (%b beside a day and MMM) come from npm's
cldr-dates-full (months, format and stand-alone context), since Intl writes
some languages' short months as digits.

Usage: month_form_differential.py [--emulator=CMD] DRIVER INTL_SCRIPT CLDR_DIR

DRIVER is the stamp driver (stamp_driver.cpp), INTL_SCRIPT intl_texts.js
beside this file, CLDR_DIR the cldr-dates-full package (tools/deps.sh test
installs it). Exits 77 (skipped) without Node.
"""
import json
import os
import shutil
import subprocess
import sys

LANGUAGES = {"pl-PL": "pl", "cs-CZ": "cs", "ru-RU": "ru", "ca-ES": "ca"}
GNU = "+%d %B|%b|%OB|%Ob"
# .NET takes the form a date takes for every MMMM of a pattern with a day
# number: two patterns.
DOTNET = ["-format:d MMMM|d MMM", "-format:MMMM|MMM"]


def epoch_of(month):
    """The 15th of the month in 2024 at noon UTC."""
    import datetime
    return int(datetime.datetime(2024, month, 15, 12, tzinfo=datetime.timezone.utc).timestamp())


def intl_months(script, locale):
    cases = [dict(locale=locale, options=options, epoch=epoch_of(m))
             for m in range(1, 13)
             for options in ({"day": "numeric", "month": "long"}, {"month": "long"})]
    run = subprocess.run(["node", script], input=json.dumps(cases).encode(),
                         capture_output=True, check=True)
    texts = json.loads(run.stdout)["texts"]
    month = lambda t: "".join(v for k, v in t["parts"] if k == "month")
    return [(month(texts[2 * i]), month(texts[2 * i + 1])) for i in range(12)]


def cldr_months(folder, code):
    path = os.path.join(folder, "main", code, "ca-gregorian.json")
    with open(path, encoding="utf-8") as f:
        months = json.load(f)["main"][code]["dates"]["calendars"]["gregorian"]["months"]
    return [(months["format"]["abbreviated"][str(m)], months["stand-alone"]["abbreviated"][str(m)])
            for m in range(1, 13)]


def main():
    emulator, positional = [], []
    for arg in sys.argv[1:]:
        name, _, value = arg.partition("=")
        if name == "--emulator":
            emulator = [p for p in value.split(";") if p]
        elif not arg.startswith("--"):
            positional.append(arg)
    driver, script, cldr = positional
    if not shutil.which("node"):
        print("Node not found: skipped")
        return 77
    if not os.path.isdir(os.path.join(cldr, "main")):
        raise SystemExit("cldr-dates-full is missing at %s: run tools/deps.sh test" % cldr)

    expected, lines = [], []
    for language, code in LANGUAGES.items():
        for month, ((wide, alone), (short, short_alone)) in enumerate(
                zip(intl_months(script, language), cldr_months(cldr, code)), 1):
            at = "-at:2024-%02d-15T12:00:00Z" % month
            lines.append("\t".join([at, "-lang:" + language, GNU]))
            expected.append((language, month, "+FORMAT",
                             "15 %s|%s|%s|%s" % (wide, short, alone, short_alone)))
            lines.append("\t".join([at, "-lang:" + language, DOTNET[0]]))
            expected.append((language, month, DOTNET[0], "15 %s|15 %s" % (wide, short)))
            lines.append("\t".join([at, "-lang:" + language, DOTNET[1]]))
            expected.append((language, month, DOTNET[1], "%s|%s" % (alone, short_alone)))
    run = subprocess.run(emulator + [driver], input="".join(l + "\n" for l in lines).encode(),
                         capture_output=True, timeout=600)
    if run.returncode != 0:
        raise SystemExit("the driver failed (exit code %d)" % run.returncode)
    got = run.stdout.decode("utf-8", "replace").split("\x1e\r\n")[:-1]
    failed = 0
    for (language, month, option, want), output in zip(expected, got):
        if output != want:
            failed += 1
            print("FAIL %s month %d %s\n  brezzet %r\n  Intl and CLDR %r" % (
                language, month, option, output, want))
    print("%d month texts (%d languages, 12 months, +FORMAT and two -format:): %d passed, "
          "%d failed"
          % (len(expected), len(LANGUAGES), len(expected) - failed, failed))
    return 1 if failed or len(got) != len(expected) else 0


if __name__ == "__main__":
    sys.exit(main())
