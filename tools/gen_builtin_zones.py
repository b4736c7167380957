#!/usr/bin/env python3
"""Writes the built-in copy of the time zone database, a C++ source of constant
data, from a folder of TZif files (Debian's tzdata: /usr/share/zoneinfo).

    gen_builtin_zones.py ZONEINFO-FOLDER OUTPUT.cpp

Every TZif file under the folder whose path is a zone name (letters, digits,
"/", "_", "-", "+") is a zone, except those under posix/ and right/ (copies
of the others, the latter counting leap seconds) and localtime and posixrules
(the machine's own zone and a default for rule-less TZ texts). Of each, the
copy keeps what its rules need:

- the 64-bit data of a version 2+ file (the 32-bit data of a version 1 file);
- its changes up to the one from which on the footer's TZ rule gives the same
  states (a "fat" file lists the rule's changes up to 2037 as well); the
  generator checks the rule against every dropped change;
- the local time types that the kept changes use, and type 0.

Zones with the same rules (links, and zones that became the same) are one
record. Records are bytes of LEB128 numbers:

    types            count, then per type: utcOffset zigzag-coded;
                     abbreviation's offset in the text pool * 2 + isDst
    rule             1 + the TZ rule's offset in the text pool; 0: none
    changes          count, then per change: step * types + type, where the
                     step is v / 3600 * 2 for a v of whole hours, else
                     v * 2 + 1, and v is the first moment zigzag-coded, then
                     the seconds since the change before (at least 1)

The names, sorted by their ASCII lower case for a binary search that ignores
case, each point at their record.
"""

import bisect
import os
import re
import struct
import sys

NAME = re.compile(r"[A-Za-z0-9/_+-]+")
SKIPPED_FOLDERS = {"posix", "right"}
SKIPPED_NAMES = {"localtime", "posixrules"}
DAY = 86400


# --- TZif ----------------------------------------------------------------


def read_tzif(data):
    """(changes, change types, types, TZ rule text or None) of TZif data;
    a type is (utcOffset, isDst, abbreviation). Raises ValueError when the
    data is not TZif."""
    if data[:4] != b"TZif":
        raise ValueError("not TZif")

    def counts(at):
        if len(data) < at + 44:
            raise ValueError("short header")
        return struct.unpack(">6L", data[at + 20:at + 44])

    version = data[4]
    isut, isstd, leaps, changes, types, chars = counts(0)
    at, size = 44, 4
    if version != 0:
        at += changes * 5 + types * 6 + chars + leaps * 8 + isstd + isut
        isut, isstd, leaps, changes, types, chars = counts(at)
        at, size = at + 44, 8
    end = at + changes * (size + 1) + types * 6 + chars + leaps * (size + 4) + isstd + isut
    if end > len(data) or types == 0:
        raise ValueError("short data")
    times = list(struct.unpack(">%d%s" % (changes, "q" if size == 8 else "l"),
                               data[at:at + changes * size]))
    at += changes * size
    change_types = list(data[at:at + changes])
    at += changes
    records = [struct.unpack(">lBB", data[at + 6 * i:at + 6 * i + 6]) for i in range(types)]
    at += 6 * types
    pool = data[at:at + chars]
    type_list = []
    for offset, is_dst, index in records:
        type_list.append((offset, bool(is_dst), pool[index:pool.index(b"\0", index)].decode("ascii")))
    rule = None
    if version != 0:
        if data[end:end + 1] != b"\n":
            raise ValueError("no footer")
        rule = data[end + 1:data.index(b"\n", end + 1)].decode("ascii") or None
    if any(b <= a for a, b in zip(times, times[1:])) or any(t >= types for t in change_types):
        raise ValueError("bad changes")
    return times, change_types, type_list, rule


# --- The TZ rule ---------------------------------------------------------

RULE = re.compile(
    r"(?P<std><[A-Za-z0-9+-]{3,}>|[A-Za-z]{3,})(?P<stdoff>[+-]?\d{1,2}(?::\d{1,2}){0,2})"
    r"(?:(?P<dst><[A-Za-z0-9+-]{3,}>|[A-Za-z]{3,})(?P<dstoff>[+-]?\d{1,2}(?::\d{1,2}){0,2})?"
    r",(?P<start>[^,]+),(?P<end>[^,]+))?")
DATE = re.compile(r"(?:J(?P<julian>\d{1,3})|(?P<zero>\d{1,3})|M(?P<m>\d{1,2})\.(?P<w>[1-5])\.(?P<d>[0-6]))"
                  r"(?:/(?P<time>[+-]?\d{1,3}(?::\d{1,2}){0,2}))?")


def duration(text):
    sign = -1 if text.startswith("-") else 1
    parts = [int(p) for p in text.lstrip("+-").split(":")] + [0, 0]
    return sign * (parts[0] * 3600 + parts[1] * 60 + parts[2])


def days_from_civil(year, month, day):
    """Days from 1970-01-01."""
    year -= month <= 2
    era = year // 400
    yoe = year - era * 400
    doy = (153 * ((month + 9) % 12) + 2) // 5 + day - 1
    return era * 146097 + yoe * 365 + yoe // 4 - yoe // 100 + doy - 719468


def is_leap(year):
    return year % 4 == 0 and (year % 100 != 0 or year % 400 == 0)


def year_of(seconds):
    """The year of the day the moment lies in."""
    days = seconds // DAY + 719468
    era = days // 146097
    doe = days - era * 146097
    yoe = (doe - doe // 1460 + doe // 36524 - doe // 146096) // 365
    doy = doe - (365 * yoe + yoe // 4 - yoe // 100)
    return era * 400 + yoe + ((5 * doy + 2) // 153 >= 10)


class Rule:
    """A TZ rule: the states it gives and the moments it changes them."""

    def __init__(self, text):
        m = RULE.fullmatch(text)
        if not m:
            raise ValueError("unreadable TZ rule " + text)
        self.standard = (-duration(m["stdoff"]), False, m["std"].strip("<>"))
        self.daylight = None
        if m["dst"]:
            offset = -duration(m["dstoff"]) if m["dstoff"] else self.standard[0] + 3600
            self.daylight = (offset, True, m["dst"].strip("<>"))
            self.dates = [DATE.fullmatch(m["start"]), DATE.fullmatch(m["end"])]
            if not all(self.dates):
                raise ValueError("unreadable TZ rule " + text)

    def change(self, year, which):
        """The moment of the year's start (0) or end (1) of daylight time."""
        d = self.dates[which]
        if d["julian"]:
            n = int(d["julian"])
            day = days_from_civil(year, 1, 1) + n - 1 + (n >= 60 and is_leap(year))
        elif d["zero"]:
            day = days_from_civil(year, 1, 1) + int(d["zero"])
        else:
            month, week, weekday = int(d["m"]), int(d["w"]), int(d["d"])
            first = days_from_civil(year, month, 1)
            day = first + (weekday - (first + 4)) % 7 + 7 * (week - 1)
            if day >= days_from_civil(year + (month == 12), month % 12 + 1, 1):
                day -= 7
        time = duration(d["time"]) if d["time"] else 7200
        offset = (self.standard if which == 0 else self.daylight)[0]
        return day * DAY + time - offset

    def changes(self, first_year, last_year):
        """[(moment, state after it)] of the years, in order; of changes at
        the same moment the later one counts."""
        if not self.daylight:
            return []
        out = []
        for year in range(first_year, last_year + 1):
            out.append((self.change(year, 0), self.daylight))
            out.append((self.change(year, 1), self.standard))
        out.sort(key=lambda c: c[0])  # stable: equal moments keep their order
        return out

    def state_at(self, seconds):
        if not self.daylight:
            return self.standard
        year = year_of(seconds + self.standard[0])
        state = None
        for moment, after in self.changes(year - 2, year + 1):
            if moment <= seconds:
                state = after
        return state


# --- Trimming ------------------------------------------------------------


def needed_changes(times, change_types, types, rule):
    """How many of the changes a reader needs: from the last one kept on, the
    rule gives the states of all the dropped ones, checked at every moment
    where either side changes."""
    n = len(times)
    if rule is None or n == 0:
        return n
    rule_changes = rule.changes(year_of(times[0]) - 1, year_of(times[-1]) + 1)
    moments = [m for m, _ in rule_changes]
    # Reading from the last change on, the rule must give its type there.
    if rule.state_at(times[-1]) != types[change_types[-1]]:
        return n
    keep = n
    for i in range(n - 2, -1, -1):
        state = types[change_types[i]]
        # [times[i], times[i + 1]): the file says state throughout.
        if rule.state_at(times[i]) != state:
            break
        lo = bisect.bisect_right(moments, times[i])
        hi = bisect.bisect_left(moments, times[i + 1])
        if any(rule_changes[j][1] != state for j in range(lo, hi)):
            break
        keep = i + 1
    return keep


# --- Encoding ------------------------------------------------------------


def leb128(value):
    out = bytearray()
    while True:
        byte = value & 0x7F
        value >>= 7
        if value:
            out.append(byte | 0x80)
        else:
            out.append(byte)
            return bytes(out)


def zigzag(value):
    return value * 2 if value >= 0 else -value * 2 - 1


def step(value):
    """Most changes lie whole hours apart: those steps are counted in hours."""
    return value // 3600 * 2 if value % 3600 == 0 else value * 2 + 1


class Pool:
    """NUL-ended texts, each stored once; offset() gives a text's place."""

    def __init__(self):
        self.data = bytearray()
        self.places = {}

    def offset(self, text):
        if text not in self.places:
            self.places[text] = len(self.data)
            self.data += text.encode("ascii") + b"\0"
        return self.places[text]


def encode_zone(times, change_types, types, rule_text, pool):
    # Type 0 stays first; the others in the order the kept changes use them.
    order = [0]
    for t in change_types:
        if t not in order:
            order.append(t)
    index = {t: i for i, t in enumerate(order)}
    out = bytearray(leb128(len(order)))
    for t in order:
        offset, is_dst, abbreviation = types[t]
        out += leb128(zigzag(offset)) + leb128(pool.offset(abbreviation) * 2 + is_dst)
    out += leb128(pool.offset(rule_text) + 1 if rule_text else 0)
    out += leb128(len(times))
    previous = None
    for time, t in zip(times, change_types):
        value = step(zigzag(time) if previous is None else time - previous) * len(order) + index[t]
        assert value < 1 << 63, "a change beyond the decoder's range"
        out += leb128(value)
        previous = time
    return bytes(out)


def zone_files(folder):
    """{name: path} of the zones under the folder."""
    found = {}
    for root, dirs, files in os.walk(folder):
        relative = os.path.relpath(root, folder)
        if relative == ".":
            dirs[:] = [d for d in dirs if d not in SKIPPED_FOLDERS]
        for f in files:
            name = f if relative == "." else relative.replace(os.sep, "/") + "/" + f
            if NAME.fullmatch(name) and name not in SKIPPED_NAMES:
                found[name] = os.path.join(root, f)
    return found


def version(folder):
    """ " (tzdata 2025b)" as the folder's tzdata.zi says, else nothing."""
    try:
        with open(os.path.join(folder, "tzdata.zi"), encoding="ascii") as f:
            first = f.readline().split()
    except (OSError, UnicodeDecodeError):
        return ""
    return f" (tzdata {first[2]})" if first[:2] == ["#", "version"] and len(first) > 2 else ""


def c_array(ctype, name, values, per_line=16):
    lines = [f"extern const {ctype} {name}[] = {{"]
    for i in range(0, len(values), per_line):
        lines.append("    " + ", ".join(str(v) for v in values[i:i + per_line]) + ",")
    lines.append("};")
    return "\n".join(lines)


def generate(folder):
    pool = Pool()
    records = []          # encoded zones, each once
    record_of = {}        # bytes -> index
    names = []            # (name, record index)
    kept = dropped = 0
    for name, path in sorted(zone_files(folder).items()):
        with open(path, "rb") as f:
            data = f.read()
        try:
            times, change_types, types, rule_text = read_tzif(data)
        except ValueError:
            continue  # not a zone: leap second lists and the like
        rule = Rule(rule_text) if rule_text else None
        keep = needed_changes(times, change_types, types, rule) if rule else len(times)
        record = encode_zone(times[:keep], change_types[:keep], types, rule_text, pool)
        if record not in record_of:
            record_of[record] = len(records)
            records.append(record)
            kept += keep
            dropped += len(times) - keep
        names.append((name, record_of[record]))
    if not names:
        sys.exit(f"gen_builtin_zones: no TZif files under {folder}")

    names.sort(key=lambda n: n[0].lower())
    for a, b in zip(names, names[1:]):
        if a[0].lower() == b[0].lower():
            sys.exit(f"gen_builtin_zones: {a[0]} and {b[0]} differ only in case")
    name_pool = bytearray()
    name_offsets = []
    for name, _ in names:
        name_offsets.append(len(name_pool))
        name_pool += name.encode("ascii") + b"\0"
    record_offsets = [0]
    for r in records:
        record_offsets.append(record_offsets[-1] + len(r))
    blob = b"".join(records)

    assert len(name_pool) < 1 << 16 and len(records) < 1 << 16, "names beyond 16-bit places"
    size = len(blob) + len(pool.data) + len(name_pool) + 4 * len(names) + 4 * len(record_offsets)
    text = f"""// Generated by tools/gen_builtin_zones.py from {folder}{version(folder)}; do not edit.
// {len(names)} names, {len(records)} zones, {kept} changes kept and {dropped} left to the TZ rules;
// {size} bytes of data.
#include "builtin_data.h"

namespace brezzet::zone::detail {{

extern const std::size_t kBuiltinNameCount = {len(names)};
extern const std::size_t kBuiltinZoneCount = {len(records)};

{c_array("unsigned char", "kBuiltinNames", list(name_pool), 24)}
extern const std::size_t kBuiltinNamesSize = sizeof kBuiltinNames;

{c_array("BuiltinNameRow", "kBuiltinNameIndex", [f"{{{o}, {r}}}" for o, (_, r) in zip(name_offsets, names)], 8)}

{c_array("unsigned char", "kBuiltinTexts", list(pool.data), 24)}
extern const std::size_t kBuiltinTextsSize = sizeof kBuiltinTexts;

{c_array("std::uint32_t", "kBuiltinZoneStarts", record_offsets, 10)}

{c_array("unsigned char", "kBuiltinZoneData", list(blob), 24)}

}} // namespace brezzet::zone::detail
"""
    return text, size


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    text, size = generate(sys.argv[1])
    current = None
    if os.path.exists(sys.argv[2]):
        with open(sys.argv[2], encoding="utf-8") as f:
            current = f.read()
    if current != text:
        with open(sys.argv[2], "w", encoding="utf-8", newline="\n") as f:
            f.write(text)


if __name__ == "__main__":
    main()
