#!/usr/bin/env python3
"""Round trips of -in: through the built program: a stamp written with pieces
at a moment, read back by the layout that mirrors the pieces, names the same
moment (its fields that the pieces print; the others take their defaults).

Usage: layout_round_trip.py [--emulator=CMD] PROGRAM_DIR

Each layout with names runs in every language of the translation tables and
without -lang:, through the twelve months. Under an emulator, whose programs
start slowly, each language takes every fourth month (a different fourth for
the next language), so that every month's name is still read in some.
"""
import os
import subprocess
import sys

LANGUAGES = [None, "ca-ES", "cs-CZ", "de-DE", "es-ES", "fi-FI", "fr-FR", "hu-HU", "it-IT",
             "nl-NL", "pl-PL", "pt-BR", "ro-RO", "ru-RU", "sk-SK", "sr-SP", "tr-TR", "zh-CN",
             "zh-TW"]

# The pieces (-date:, -decor:, -time: and an optional -week:, which shows the
# weekday as its fourth argument), the layout that reads the stamp back, which
# of the time's fields the stamp shows (h, m, s), and whether names are in it.
MARKER = "%1:[0,1,2,3,4,5,6,7,8,9,10,11:AM;PM]s"
TRIPS = [
    (["-date:%3:02d.%2:02d.%1:d", "-decor: ", "-time:%02d:%02d"],
     "%3:02d.%2:02d.%1:d %4:02d:%02d", "hm", False),
    (["-date:%04d%02d%02d", "-decor:_", "-time:%02d%02d"], "%04d%02d%02d_%02d%02d", "hm", False),
    (["-date:%3:2d/%2:2d/%1:4d", "-decor: ", "-time:%2d:%2d:%2d"],
     "%3:2d/%2:2d/%1:4d %4:2d:%2d:%2d", "hms", False),
    (["-date:%3:d.%2:R.%1:r", "-decor:", "-time:"], "%3:d.%2:r.%1:R", "", False),
    (["-date:%1:d-%2:d-%3:d", "-decor: ", "-time:%1:tw:%02d:%02d " + MARKER],
     "%1:d-%2:d-%3:d %4:tw:%02d:%02d %10:s", "hms", False),
    (["-date:%1:d-%2:d-%3:d", "-decor: ", "-time:%1:02tw.%02d" + MARKER.replace("AM;PM", "a.m.;p.m.")],
     "%1:d-%2:d-%3:d %4:02tw.%02d%10:s", "hm", False),
    (["-date:%3:d %2:Month %1:d", "-decor:", "-time:"], "%3:d %2:Month %1:d", "", True),
    (["-date:%2:MONTH %3:d, %1:d", "-decor: ", "-time:%02d:%02d"],
     "%2:month %3:d, %1:d %4:02d:%02d", "hm", True),
    (["-date:%2:mon %3:2d %1:d", "-decor:", "-time:"], "%2:Mon %3:2d %1:d", "", True),
    (["-date:%3:d %2:Mon %1:d", "-decor:", "-time:", "-week: %4:Day"], "%3:d %2:MON %1:d %9:day",
     "", True),
    (["-date:%1:d-%2:d-%3:d", "-decor:", "-time:", "-week: %4:DY"], "%1:d-%2:d-%3:d %9:Dy", "",
     True),
]

MOMENTS = [
    "2024-01-15T10:30:05", "2023-02-28T00:00:00", "2024-03-31T12:59:59", "1999-04-01T23:01:02",
    "2000-05-20T11:11:11", "2024-06-09T13:00:30", "1888-07-04T00:59:00", "9999-08-31T12:00:00",
    "0001-09-01T01:02:03", "2024-10-27T22:22:22", "2024-11-11T09:09:09", "2024-12-31T23:59:59",
]


def expected_iso(moment, shown):
    date, time = moment.split("T")
    h, m, s = time.split(":")
    return "%sT%s:%s:%sZ" % (date, h if "h" in shown else "00", m if "m" in shown else "00",
                             s if "s" in shown else "00")


def main():
    emulator, positional = [], []
    for arg in sys.argv[1:]:
        if arg.startswith("--emulator="):
            emulator = [p for p in arg[len("--emulator="):].split(";") if p]
        elif arg.startswith("--"):
            pass  # the black-box runner's other modes change nothing here
        else:
            positional.append(arg)
    program = os.path.join(positional[0], "brezzet")
    if not os.path.exists(program):
        program += ".exe"
    env = dict(os.environ, TZ="UTC")

    def run(args):
        return subprocess.run(emulator + [program] + args, stdout=subprocess.PIPE, env=env,
                              stdin=subprocess.DEVNULL, timeout=60).stdout.decode("utf-8", "replace")

    failed = runs = 0
    for pieces, layout, shown, names in TRIPS:
        for index, language in enumerate(LANGUAGES if names else [None]):
            lang = ["-lang:" + language] if language else []
            moments = MOMENTS[index % 4::4] if emulator else MOMENTS
            for moment in moments:
                written = run(["-utc", "-at:" + moment] + lang + pieces)
                read = run(["-iso", "-utc", "-in:" + layout, "-at:" + written] + lang)
                expected = expected_iso(moment, shown)
                runs += 1
                if read != expected:
                    failed += 1
                    print("FAIL %s %s: %r read by %r gives %r, not %r"
                          % (language or "-", moment, written, layout, read, expected))
    print("%d passed, %d failed" % (runs - failed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
