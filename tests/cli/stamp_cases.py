# Black-box cases of the stamp command at 2024-01-15 10:30:05, and the greeting.
# stdout_live gives the stamp for another clock where it is not made of the
# plain date and time forms (for runs checked against the live clock).


def centred(text, width):
    left = (width - len(text)) // 2
    return b" " * left + text + b" " * (width - len(text) - left)

USAGE = (b"Usage:\r\nbrezzet\r\n-help this screen\r\n-date:%02d-%02d-%02d where format=yyyymmdd\r\n"
         b"-time(same as above)\r\n-decor:string must be inbetween,used as decor string between "
         b"date/time,eg --\r\n\r\nEx: brezzet -date:%02d%02d%02d -decor:-- -time:%d:%d:%d\r\n"
         b"  brezzet -default2")

CASES = [
    dict(name="no arguments", args=[], stdout=b"20240115-103005"),
    dict(name="-default2", args=["-default2"], stdout=b"2024-01-15--10:30:05"),
    dict(name="-default2 second", args=["-x", "-default2"],
         stdout=b"Unknown option -x\r\n20240115-103005"),
    dict(name="date format", args=["-date:%d/%d/%d"], stdout=b"2024/1/15-103005"),
    dict(name="empty decoration", args=["-decor:"], stdout=b"20240115103005"),
    dict(name="empty time", args=["-time:"], stdout=b"20240115-"),
    dict(name="help", args=["-help"], stdout=USAGE + b"20240115-103005"),
    dict(name="a second -help replaces the first", args=["-help", "-help"],
         stdout=USAGE + b"20240115-103005"),
    dict(name="unknown option", args=["-x"], stdout=b"Unknown option -x\r\n20240115-103005"),
    dict(name="-d replaces the date", args=["-d"], stdout=b"Unknown option -d\r\n-103005"),
    dict(name="lone hyphen", args=["-"], stdout=b"Unknown option -\r\n-103005"),
    dict(name="-date without colon", args=["-date"], stdout=b"Unknown option -date\r\n-103005"),
    dict(name="colon first", args=[":x"], stdout=b"Unknown option :x\r\n-103005"),
    dict(name="empty argument", args=[""], stdout=b"Unknown option \r\n-103005"),
    dict(name="last date wins", args=["-date:A", "-date:B"], stdout=b"B-103005"),
    dict(name="-d then -date", args=["-d", "-date:%d"],
         stdout=b"Unknown option -d\r\n-1030052024"),
    dict(name="decoration is not a format", args=["-decor:%d%%"], stdout=b"20240115%d%%103005"),
    dict(name="order follows the list", args=["-time:%d", "-decor:|", "-date:%3:d"],
         stdout=b"15|10", stdout_live=lambda c: b"%d|%d" % (c.day, c.hour)),
    dict(name="positions", args=["-time:%2:02d:%3:02d"], stdout=b"20240115-30:05"),
    dict(name="hex, zero-filled precision, float",
         args=["-date:%1:x %1:08.5d %1:.2f", "-decor:", "-time:"], stdout=b"7e8    02024 2024.00"),
    dict(name="padding", args=["-date:[%6<d|%6>d|%6=d]", "-decor:", "-time:"],
         stdout=b"[2024  |     1|  15  ]",
         stdout_live=lambda c: b"[%-6d|%6d|%s]" % (c.year, c.month, centred(b"%d" % c.day, 6))),
    dict(name="star width", args=["-date:%2:*d|", "-decor:", "-time:"], stdout=b"15|",
         stdout_live=lambda c: b"%*d|" % (c.month, c.day)),
    dict(name="invalid position", args=["-date:%4$d", "-decor:", "-time:"],
         stdout=b"<invalid pos=3>"),
    dict(name="invalid padding", args=["-date:%1001<d", "-decor:", "-time:"],
         stdout=b"2024<invalid padding>"),
    dict(name="backquote ends an id", args=["-date:%d`d", "-decor:", "-time:"], stdout=b"2024d"),
    dict(name="new line in a format", args=["-date:%d\n", "-decor:", "-time:"], stdout=b"2024\r\n"),
    dict(name="carriage return dropped", args=["-decor:a\rb"], stdout=b"20240115ab103005"),
    dict(name="UTF-8 decoration", args=["-decor:\u00e9\u20ac"],
         stdout=b"20240115\xc3\xa9\xe2\x82\xac103005"),
    # Windows hands programs their arguments as UTF-16 text: Wine turns each
    # byte that is not UTF-8 into U+FFFD on the way.
    dict(name="bytes that are not UTF-8 pass through", args=[b"-decor:\xff\xc3("],
         stdout=b"20240115\xff\xc3(103005",
         stdout_windows=b"20240115\xef\xbf\xbd\xef\xbf\xbd(103005"),
    # A surrogate pair written as two three-byte forms is not one character
    # of four bytes: the argument's bytes come back as they were given.
    dict(name="three-byte surrogate pair in an argument",
         args=[b"-date:%d|\xed\xa0\xbd\xed\xb8\x80|%d", b"-decor:", b"-time:"],
         stdout=b"2024|\xef\xbf\xbd\xef\xbf\xbd|1",
         stdout_windows=b"2024|" + b"\xef\xbf\xbd" * 4 + b"|1"),
    dict(name="huge width is returned whole", args=["-date:%3000d", "-decor:", "-time:"],
         stdout=b" " * 2996 + b"2024"),
    dict(name="width the library refuses", args=["-date:%2147483648d|", "-decor:", "-time:"],
         stdout=b"|"),
    dict(name="export argument ends the run", args=["-x", "-y", "--export-tr"], stdout=b""),
    dict(name="export argument is case-sensitive", args=["--EXPORT-TR"],
         stdout=b"Unknown option --EXPORT-TR\r\n20240115-103005"),
    dict(name="export prefix is an ordinary argument", args=["--export-trx"],
         stdout=b"Unknown option --export-trx\r\n20240115-103005"),
    dict(name="greeting", program="greeting", args=[],
         stdout=b"Hello.\r\nThis was compiled through norquellix!\r\n"),
    dict(name="reader of the output gone", args=["-help"], reader_gone=True),
    dict(name="greeting with the reader gone", program="greeting", reader_gone=True),
    dict(name="greeting ignores arguments", program="greeting", args=["-help", "\xff"],
         stdout=b"Hello.\r\nThis was compiled through norquellix!\r\n"),
]
