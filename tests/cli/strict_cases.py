# Black-box cases of -strict, for scripts: wherever it stands, every message
# line goes to standard error with the platform's line end (LF, CR LF on
# Windows), nothing to standard output, and the exit code is 1; a fault that
# the format engine writes into the stamp is such a message; in the line
# modes a message stops the run before any input is read. Without a message
# the stamp is as without -strict.
ALONE = ["-date:", "-decor:", "-time:x"]


def strict(name, args, lines, stdin=None, **extra):
    """-strict with the messages `lines` on standard error, exit code 1."""
    err = "".join(line + "\n" for line in lines).encode()
    case = dict(name=name, args=args, stdout=b"", stderr=err,
                stderr_windows=err.replace(b"\n", b"\r\n"), exit=1, clock=False,
                env={"TZ": "UTC"})
    if stdin is not None:
        case["stdin"] = stdin
    case.update(extra)
    return case


def never_reads(session):
    """The program must end without the input, which never comes."""


CASES = [
    # each message of the stamp's settings and walk
    strict("an invalid moment", ["-strict", "-at:bad"] + ALONE, ["Invalid moment bad"]),
    strict("an unknown option", ["-strict", "-x", "-at:2024-01-15"] + ALONE,
           ["Unknown option -x"]),
    strict("an invalid shift", ["-strict", "-shift:1m", "-at:2024-01-15"] + ALONE,
           ["Invalid shift 1m"]),
    strict("an unknown time zone", ["-strict", "-tz:Nowhere/Else", "-at:2024-01-15"] + ALONE,
           ["Unknown time zone Nowhere/Else"]),
    strict("a file that cannot be read", ["-strict", "-file:missing file"] + ALONE,
           ["Cannot read file missing file"]),
    strict("an invalid start", ["-strict", "-start:eon", "-at:2024-01-15"] + ALONE,
           ["Invalid start eon"]),
    strict("an unknown language", ["-strict", "-lang:xx-YY", "-at:2024-01-15"] + ALONE,
           ["Unknown language xx-YY"]),
    strict("an invalid layout", ["-strict", "-in:%q", "-at:2024-01-15"] + ALONE,
           ["Invalid layout %q"]),
    strict("an invalid -until:", ["-strict", "-at:2024-01-15", "-until:soon"] + ALONE,
           ["Invalid moment soon"]),
    # wherever it stands; every message in the order it has without -strict
    strict("-strict last", ["-at:bad"] + ALONE + ["-strict"], ["Invalid moment bad"]),
    strict("the messages in list order",
           ["-x", "-shift:1m", "-strict", "-tz:Nowhere", "-y", "-at:bad"] + ALONE,
           ["Invalid shift 1m", "Unknown time zone Nowhere", "Invalid moment bad",
            "Unknown option -x", "Unknown option -y"]),
    # a fault that the format engine writes into the stamp
    strict("a directive without its argument", ["-strict", "-date:%4$d", "-decor:", "-time:",
                                                "-at:2024-01-15"], ["<invalid pos=3>"]),
    strict("a padding out of range", ["-strict", "-date:%1001<d", "-decor:", "-time:",
                                      "-at:2024-01-15"], ["<invalid padding>"]),
    strict("a value that does not convert", ["-strict", "-at:2024-01-15", "-zone:%*d"] + ALONE,
           ["<Invalid value conversion: String -> int>"]),
    strict("a message and a fault", ["-strict", "-x", "-date:%4$d", "-decor:", "-time:",
                                     "-at:2024-01-15"], ["Unknown option -x", "<invalid pos=3>"]),
    # the line modes: stopped before the input
    strict("-lines with an unknown option", ["-strict", "-lines", "-x"], ["Unknown option -x"],
           stdin=b"a line\n"),
    strict("-convert with an unknown zone", ["-strict", "-iso", "-convert", "-tz:Nowhere"],
           ["Unknown time zone Nowhere"], stdin=b"2024-01-15T10:30:05Z x\n"),
    strict("-lines with a fault of the engine", ["-strict", "-lines", "-date:%4$d"],
           ["<invalid pos=3>"], stdin=b"a line\n"),
    dict(name="-convert with a message reads no input", args=["-strict", "-convert", "-x"],
         dialog=never_reads, stdout=b"", exit=1, clock=False, env={"TZ": "UTC"}),
    # without a message: the stamp, exit code 0
    dict(name="no message: the stamp", args=["-strict", "-iso", "-utc", "-at:2024-01-15T10:30:05Z"],
         stdout=b"2024-01-15T10:30:05Z", stderr=b"", clock=False, env={"TZ": "UTC"}),
    dict(name="no message: the converted lines", args=["-strict", "-iso", "-utc", "-convert"],
         stdin=b"2024-01-15T10:30:05+01:00 x\n", stdout=b"2024-01-15T09:30:05Z x\n", stderr=b"",
         clock=False, env={"TZ": "UTC"}),
    dict(name="no message: -help's usage text is output",
         args=["-strict", "-help", "-at:2024-01-15"] + ALONE,
         check=lambda out: None if out.startswith(b"Usage:") and out.endswith(b"x") else
         "not the usage text and the stamp: %r" % out[-40:], stderr=b"", clock=False,
         env={"TZ": "UTC"}),
    dict(name="no message: the clock's stamp", args=["-strict"], stdout=b"20240115-103005",
         stderr=b"", env={"TZ": "UTC"}),
]
