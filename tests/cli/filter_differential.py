#!/usr/bin/env python3
"""Runs brezzet -filter on random logs and windows and compares the output
with the records the test wrote into each window.

Usage: filter_differential.py [--emulator=CMD] [--windows] [--count=N] [--seed=N] PROGRAM_DIR

Each log mixes dated lines in several forms (ISO 8601 with Z, with offsets
that differ from line to line, without offset in the -from: zone, with a
fraction, after blanks or a "["), undated continuation lines, lines of random
bytes that cannot start with a date, CR LF ends, long lines and a last line
with or without end; its moments go up and down, or are sorted, when the run
says -sorted. The windows are random, often on a record's own moment. The
expected bytes are the records the test put in the window, as it wrote them.
"""
import datetime
import os
import random
import subprocess
import sys
import tempfile
import zoneinfo

EPOCH = datetime.datetime(1970, 1, 1, tzinfo=datetime.timezone.utc)
ZONES = ["UTC", "Europe/Berlin", "America/New_York", "Asia/Kolkata", "Australia/Lord_Howe"]


def iso(seconds, micro=0):
    return EPOCH + datetime.timedelta(seconds=seconds, microseconds=micro)


def dated_line(rng, seconds, micro, zone):
    """A line whose text starts with a date of the moment, in a random form."""
    t = iso(seconds, micro)
    form = rng.randrange(4)
    if form == 0:
        text = t.strftime("%Y-%m-%dT%H:%M:%S") + ("Z" if not micro else ".%06dZ" % micro)
    elif form == 1:
        hours = rng.randrange(-12, 15)
        local = t + datetime.timedelta(hours=hours)
        text = local.strftime("%Y-%m-%dT%H:%M:%S") + (".%06d" % micro if micro else "") + \
            ("%+03d:00" % hours)
    elif form == 2:
        local = t.astimezone(zoneinfo.ZoneInfo(zone))
        # a local time the zone's changes make unique
        back = datetime.datetime(*local.timetuple()[:6], tzinfo=zoneinfo.ZoneInfo(zone))
        if back.astimezone(datetime.timezone.utc) != t.replace(microsecond=0) or \
                local.fold or back.utcoffset() != (back.replace(fold=1)).utcoffset():
            text = t.strftime("%Y-%m-%dT%H:%M:%SZ")
            micro = 0
        else:
            text = local.strftime("%Y-%m-%d %H:%M:%S")
            micro = 0
    else:
        text = t.strftime("%Y-%m-%dT%H:%M:%S") + (".%03d" % (micro // 1000) if micro else "") + \
            "+00:00"
        micro = micro // 1000 * 1000
    lead = rng.choice(["", " ", "\t", "[", "  ["])
    return (lead + text).encode(), micro


def make_log(rng, sorted_log):
    zone = rng.choice(ZONES)
    count = rng.choice([0, 1, 5, 50, 500, 3000])
    start = rng.randrange(1262304000, 1893456000)  # 2010 to 2030
    seconds = start
    records = []  # (moment as (seconds, micro) or None, bytes)
    lines = []
    for i in range(count):
        kind = rng.randrange(10)
        end = rng.choice([b"\n", b"\n", b"\r\n"])
        if kind < 6 or i == 0 and not sorted_log:
            if sorted_log:
                seconds += rng.choice([0, 1, 1, 60, 3600])
            else:
                seconds = start + rng.randrange(-86400, 86400)
            micro = rng.choice([0, 0, 0, rng.randrange(1, 1000000)])
            text, micro = dated_line(rng, seconds, micro, zone)
            moment = (seconds, micro)
            # after a blank and a bar: nothing a date could go on with
            tail = b" | " + bytes(rng.choice(b"abc xyz=0123") for _ in range(rng.randrange(60)))
            if rng.randrange(40) == 0:
                tail += b"L" * rng.randrange(4000, 9000)
            lines.append((moment, text + tail + end))
        elif kind < 9:
            lines.append((None, b"    at frame " + str(i).encode() + end))
        else:
            junk = bytes(b for b in rng.randbytes(rng.randrange(80)) if b != 10)
            lines.append((None, b"#" + junk + end))
    if lines and rng.randrange(2):
        moment, line = lines[-1]
        lines[-1] = (moment, line.rstrip(b"\r\n"))
    return zone, lines


def expected(lines, after, before):
    keep = after is None and before is None
    out = []
    for moment, line in lines:
        if moment is not None:
            keep = (after is None or moment >= after) and (before is None or moment < before)
        if keep:
            out.append(line)
    return b"".join(out)


def bound_text(moment):
    seconds, micro = moment
    return iso(seconds, micro).strftime("%Y-%m-%dT%H:%M:%S") + ".%06dZ" % micro


def main():
    emulator, count, seed, positional, windows = [], 150, 20250104, [], False
    for arg in sys.argv[1:]:
        if arg.startswith("--emulator="):
            emulator = [p for p in arg[len("--emulator="):].split(";") if p]
        elif arg == "--windows":
            windows = True
        elif arg.startswith("--count="):
            count = int(arg[len("--count="):])
        elif arg.startswith("--seed="):
            seed = int(arg[len("--seed="):])
        elif arg.startswith("--"):
            pass
        else:
            positional.append(arg)
    folder = positional[0]
    exe = os.path.join(folder, "brezzet.exe" if windows or os.path.exists(
        os.path.join(folder, "brezzet.exe")) else "brezzet")
    rng = random.Random(seed)
    failures = 0
    for case in range(count):
        sorted_log = rng.randrange(2) == 0
        zone, lines = make_log(rng, sorted_log)
        moments = [m for m, _ in lines if m is not None] or [(1700000000, 0)]

        def pick():
            m = rng.choice(moments)
            return rng.choice([m, (m[0] + rng.randrange(-3600, 3600), m[1]), (m[0], 0)])
        after = pick() if rng.randrange(3) else None
        before = pick() if rng.randrange(3) else None
        if after and before and rng.randrange(2):
            after, before = min(after, before), max(after, before)
        args = ["-filter", "-from:" + zone]
        if after:
            args.append("-after:" + bound_text(after))
        if before:
            args.append("-before:" + bound_text(before))
        if sorted_log and rng.randrange(2):
            args.append("-sorted")
        data = b"".join(line for _, line in lines)
        with tempfile.TemporaryFile() as f:
            f.write(data)
            f.seek(0)
            proc = subprocess.run(emulator + [exe] + args, stdin=f, stdout=subprocess.PIPE,
                                  stderr=subprocess.PIPE, env={"TZ": "UTC", "LANG": "C.UTF-8",
                                                               **{k: os.environ[k] for k in
                                                                  ("HOME", "WINEPREFIX", "PATH")
                                                                  if k in os.environ}},
                                  timeout=120)
        want = expected(lines, after, before)
        if proc.returncode != 0 or proc.stdout != want:
            failures += 1
            print("FAIL case %d: %s (exit %d, %s)\n  got %d bytes, expected %d" %
                  (case, " ".join(args), proc.returncode, proc.stderr[:200], len(proc.stdout),
                   len(want)))
            if failures > 5:
                break
    print("%d cases, %d failed" % (count, failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
