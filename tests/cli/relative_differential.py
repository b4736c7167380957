#!/usr/bin/env python3
"""Compares the arguments of brezzet's -relative: piece with what Node's
Intl.RelativeTimeFormat writes, the amount counted by TC39 Temporal's
reference polyfill, for random pairs of moments in the years 1 to 9999 in
the 19 languages of the translation table and codes of the locale table with
texts of their own (de-AT, en-GB, es-MX ...).

Usage: relative_differential.py [--emulator=CMD] [--pairs=N] [--seed=N]
                                DRIVER REFERENCE_DIR

DRIVER is the stamp driver (stamp_driver.cpp beside this file), which runs
the stamp command's steps for every line of its standard input; REFERENCE_DIR
holds relative_reference.mjs and the polyfill (tools/deps.sh test installs
it). The texts are compared only against the CLDR release that the data of
lang/ comes from: when Node's ICU carries another, the test says so and is
skipped (exit code 77).

Each pair is a reference (-until: or -since:) and a moment (-at:), drawn at
distances from under a second to millennia, across midnights, with
fractions of a second; in UTC and fixed offsets over the whole range, and in
zones with daylight saving changes and 30- and 45-minute offsets from 1990
to 2030, where the time zone database of the system and Node's agree.
"""
import datetime
import json
import os
import random
import subprocess
import sys

CLDR_RELEASE = "48"
# The table's codes and the locale Intl takes for each.
LOCALES = {
    "CA-ES": "ca-ES", "CS-CZ": "cs-CZ", "DE-DE": "de-DE", "EN-US": "en-US", "ES-ES": "es-ES",
    "FI-FI": "fi-FI", "FR-FR": "fr-FR", "HU-HU": "hu-HU", "IT-IT": "it-IT", "NL-NL": "nl-NL",
    "PL-PL": "pl-PL", "PT-BR": "pt-BR", "RO-RO": "ro-RO", "RU-RU": "ru-RU", "SK-SK": "sk-SK",
    "SR-SP": "sr-Latn", "TR-TR": "tr-TR", "ZH-CN": "zh-CN", "ZH-TW": "zh-Hant-TW",
}
# Codes of the locale table with texts or grouping of their own, which Intl
# takes as they are. Not fr-CH: its grouping is an apostrophe in the npm
# packages' CLDR 48.2 and U+202F in the CLDR 48.0 of Node's ICU 78.2.
REGIONAL = ["DE-AT", "DE-CH", "EN-AU", "EN-CA", "EN-GB", "EN-ZA", "ES-AR", "ES-CR", "ES-MX",
            "FR-CA", "IT-CH", "PT-PT", "ZH-HK", "ZH-SG"]
WHOLE_RANGE_ZONES = ["UTC", "Etc/GMT+12", "Etc/GMT-14", "Etc/GMT-5"]
CHANGING_ZONES = ["Europe/Berlin", "America/New_York", "Australia/Sydney", "Australia/Adelaide",
                  "Asia/Kolkata", "Asia/Kathmandu", "Australia/Lord_Howe", "Pacific/Chatham",
                  "America/St_Johns"]
RELATIVE = "-relative:" + "|".join(["%%%d:s" % n for n in range(1, 7)] + ["%7:lld", "%8:s"])
EPOCH = datetime.datetime(1970, 1, 1)
FIRST = int((datetime.datetime(1, 1, 1) - EPOCH).total_seconds())
LAST = int((datetime.datetime(9999, 12, 31, 23, 59, 59) - EPOCH).total_seconds())
# Distances in seconds: under a second, a minute, an hour, a day, around a
# day, a week, a month, a year, many years.
DISTANCES = [1, 60, 3600, 86400, 90000, 172800, 604800, 2678400, 31622400, 3155760000,
             200000000000]


def iso(seconds, nanosecond):
    moment = EPOCH + datetime.timedelta(seconds=seconds)
    return moment.strftime("%Y-%m-%dT%H:%M:%S").rjust(19, "0") + ".%09dZ" % nanosecond


def draw_pair(rng):
    if rng.random() < 0.5:
        zone, first, last = rng.choice(WHOLE_RANGE_ZONES), FIRST + 86400, LAST - 86400
    else:
        zone = rng.choice(CHANGING_ZONES)
        first = int((datetime.datetime(1990, 1, 1) - EPOCH).total_seconds())
        last = int((datetime.datetime(2030, 1, 1) - EPOCH).total_seconds())
    reference = rng.randrange(first, last)
    distance = rng.randrange(0, rng.choice(DISTANCES))
    if rng.random() < 0.2:
        # Near midnight of a wall clock some hours away.
        distance = rng.choice([86400, 172800, 82800, 90000]) + rng.randrange(-120, 120)
    moment = reference + rng.choice([-1, 1]) * distance
    moment = min(max(moment, first), last)
    fractions = [rng.randrange(0, 1000000000) if rng.random() < 0.5 else 0 for _ in range(2)]
    return {"locale": rng.choice(sorted(LOCALES) + REGIONAL), "zone": zone,
            "moment": [moment, fractions[0]], "reference": [reference, fractions[1]],
            "since": rng.random() < 0.5}


def run_driver(emulator, driver, lines):
    run = subprocess.run(emulator + [driver], input="".join(l + "\n" for l in lines).encode(),
                         stdout=subprocess.PIPE, timeout=600)
    if run.returncode != 0:
        raise SystemExit("the driver failed (exit code %d)" % run.returncode)
    outputs = run.stdout.decode("utf-8", "replace").split("\x1e")
    outputs = [o.lstrip("\r\n") for o in outputs]
    if outputs[-1] != "" or len(outputs) != len(lines) + 1:
        raise SystemExit("the driver wrote %d answers for %d cases" % (len(outputs) - 1,
                                                                       len(lines)))
    return outputs[:-1]


def run_reference(folder, cases):
    run = subprocess.run(["node", "relative_reference.mjs"], input=json.dumps(cases).encode(),
                         stdout=subprocess.PIPE, cwd=folder, timeout=600)
    if run.returncode != 0:
        raise SystemExit("relative_reference.mjs failed (exit code %d)" % run.returncode)
    return json.loads(run.stdout)


def main():
    emulator, seed, count, positional = [], 20270104, 4000, []
    for arg in sys.argv[1:]:
        name, _, value = arg.partition("=")
        if name == "--emulator":
            emulator = [p for p in value.split(";") if p]
        elif name == "--seed":
            seed = int(value)
        elif name == "--pairs":
            count = int(value)
        elif name.startswith("--"):
            pass  # the options of the other cli tests (--windows, --sanitized)
        else:
            positional.append(arg)
    driver, folder = positional
    if not os.path.isdir(os.path.join(folder, "node_modules", "@js-temporal")):
        print("SKIP: the polyfill is not installed (tools/deps.sh test)")
        return 77
    rng = random.Random(seed)
    pairs = [draw_pair(rng) for _ in range(count)]
    answer = run_reference(folder, {"pairs": [
        dict(p, locale=LOCALES.get(p["locale"], p["locale"])) for p in pairs]})
    icu, cldr = answer["versions"]["icu"], answer["versions"]["cldr"]
    if cldr.split(".")[0] != CLDR_RELEASE:
        print(f"SKIP: Node's ICU {icu} carries CLDR {cldr}, not CLDR {CLDR_RELEASE} of the "
              "data; its texts are not compared")
        return 77
    lines = []
    for p in pairs:
        other = "-since:" if p["since"] else "-until:"
        lines.append("\t".join(["-lang:" + p["locale"], "-tz:" + p["zone"],
                                "-at:" + iso(*p["moment"]), other + iso(*p["reference"]),
                                "-date:", "-decor:", "-time:", RELATIVE]))
    got = run_driver(emulator, driver, lines)
    failed = 0
    for line, expected, output in zip(lines, answer["pairs"], got):
        if output != expected:
            failed += 1
            if failed <= 20:
                print("FAIL: %s\n  expected %s\n  got      %s" % (line.replace("\t", " "),
                                                                 expected, output))
    print(f"{len(pairs) - failed} of {len(pairs)} pairs agree with Node {icu} (CLDR {cldr})")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
