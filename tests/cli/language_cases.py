# Black-box cases for month and weekday names, translation files beside the
# program and the export, at 2024-01-15 10:30:05.

def sections(count, first):
    def check(data):
        heads = [line for line in data.split(b"\r\n") if line.startswith(b"LANGUAGE ")]
        if len(heads) != count:
            return "%d sections, expected %d" % (len(heads), count)
        if heads[0] != first:
            return "first section %r, expected %r" % (heads[0], first)
        if b"\n" in data.replace(b"\r\n", b""):
            return "a line end without CR"
        return None
    return check


def starts_with(prefix):
    return lambda data: None if data.startswith(prefix) else "begins %r" % data[:len(prefix) + 40]


JUNK = bytes(range(256)) * 40 + b"LANGUAGE \"DE-DE\"; \"date\\vMay\", \x00"

CASES = [
    dict(name="month names in three cases", args=["-date:%2:Month %2:MONTH %2:month", "-decor:", "-time:"],
         stdout=b"January JANUARY january"),
    dict(name="short month names", args=["-date:%2:Mon|%2:MON|%2:mon", "-decor:", "-time:"],
         stdout=b"Jan|JAN|jan"),
    dict(name="weekday of a number", args=["-date:%2:Day %2:DY %2:dy", "-decor:", "-time:"],
         stdout=b"Monday MO mo"),
    dict(name="twelve-hour clock", args=["-date:", "-decor:", "-time:%tw %1:02tw %1:tw %02tw"],
         stdout=b"10 10 10 06"),
    dict(name="roman and ordinal", args=["-date:%R %3:[11,12,13:th;10%1:st;2:nd;3:rd;th]s", "-decor:",
                                          "-time:"], stdout=b"MMXXIV th"),
    dict(name="a German file leaves the English output alone",
         files={"de.tr": b'LANGUAGE "DE-DE";\n"date\\vJanuary", "Hartung";\n'},
         args=["-date:%2:Month", "-decor:", "-time:"], stdout=b"January"),
    dict(name="junk files and a folder named x.tr leave start-up silent",
         files={"junk.tr": JUNK, "empty.tr": b"", "x.tr": None, "bad.tr": b"LANGUAGE \"xx\";"},
         args=[], stdout=b"20240115-103005"),
    dict(name="export all languages", args=["--export-tr"], stdout=b"",
         expect_files={"all.tr": sections(19, b'LANGUAGE "EN-US UTF-8";')}),
    dict(name="export one language", args=["--export-tr", "deDE"], stdout=b"",
         expect_files={"deDE.tr": starts_with(
             b'LANGUAGE "DE-DE UTF-8";\r\n// \r\n"Empty drive",\r\n\t"Empty drive";\r\n\r\n'
             b'"Aborted by user.",\r\n\t"Vom Benutzer abgebrochen.";\r\n\r\n')}),
    dict(name="export in windows-1252 with Czech comments", args=["--export-tr", "DEDE2", "CSCZ"],
         stdout=b"", expect_files={"DEDE2.tr": starts_with(
             b'LANGUAGE "DE-DE windows-1252";\r\n// \r\n// "Empty drive"\r\n"Empty drive",\r\n')}),
    dict(name="export after other arguments", args=["-x", "-date:%d", "--export-tr", "enUS"], stdout=b"",
         expect_files={"enUS.tr": sections(1, b'LANGUAGE "EN-US UTF-8";')}),
    dict(name="an exported file read back changes nothing",
         files={"fr.tr": b'LANGUAGE "FR-FR";\n"date\\vJanuary", "janvier" /* c */ "!";\n'},
         args=["--export-tr", "frFR"], stdout=b"",
         expect_files={"frFR.tr": lambda d: None if b'"janvier!"' in d else "no loaded text"}),
    dict(name="an export stem with a path writes nothing", args=["--export-tr", "../x"], stdout=b"",
         absent_files=["../x.tr", "x.tr"]),
]

# Exports replace their file whole: never in place, never half written.
OLD_ALL = b'LANGUAGE "DE-DE";\n"date\\vMay", "old";\n'

CASES += [
    dict(name="an export replaces the file it names", files={"all.tr": OLD_ALL},
         args=["--export-tr"], stdout=b"",
         expect_files={"all.tr": sections(19, b'LANGUAGE "EN-US UTF-8";')}),
    dict(name="a failed write leaves the old file and no temporary file",
         files={"all.tr": OLD_ALL}, file_size_limit=8192, args=["--export-tr"], stdout=b"",
         expect_files={"all.tr": OLD_ALL}),
    dict(name="a temporary file left by a killed export is not read",
         files={"all.tr.4242-0.tmp": b'LANGUAGE "DE-DE";\n"date\\vMay", "Wonnemond";\n'},
         args=["--export-tr", "deDE"], stdout=b"",
         expect_files={"deDE.tr": lambda d: None if b'"date\\vMay",\r\n\t"Mai";' in d
                       else "the temporary file was read"}),
    dict(name="an export into a folder that cannot be written changes nothing",
         files={"deDE.tr": OLD_ALL}, read_only_folder=True, args=["--export-tr", "deDE"],
         stdout=b"", expect_files={"deDE.tr": OLD_ALL}),
]

# The number handler takes en-US's separators from the locale data: the same
# with the C library's locales and without any (LOCPATH points nowhere; glibc
# then leaks its search path in newlocale, which a sanitized build would
# report as the program's).
NO_LOCALES = {"LOCPATH": "/nonexistent", "ASAN_OPTIONS": "detect_leaks=0"}
CASES += [
    dict(name="language-aware number" + label, args=["-date:%1:nl|%1:vlf", "-decor:", "-time:"],
         env=env, stdout=b"2,024|2,024",
         stdout_live=lambda c: ("{0:,}|{0:,}".format(c.year)).encode())
    for label, env in [("", {}), (" without installed locales", NO_LOCALES)]
]
