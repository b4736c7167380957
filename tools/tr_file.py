"""Reads language text files (".tr"), the form the program exports and loads.

Between tokens: white space (bytes 0x01 to 0x20), "//" comments to the end of
the line and "/* */" comments. A file is a run of sections,
    LANGUAGE "<code>";  then entries  "<key>", "<text>";
where a string is one or more C literals in a row, joined. Shared by the
generator of the built-in table and by the check of its names against CLDR.
"""

import pathlib
import re

ESCAPES = {"a": 7, "b": 8, "f": 12, "n": 10, "r": 13, "t": 9, "v": 11}
CODE = re.compile(r"^([A-Za-z]{2})[-_ ]?([A-Za-z]{2})( UTF-8)?$")


class TrError(Exception):
    pass


class _Reader:
    def __init__(self, data, name):
        self.data, self.pos, self.name = data, 0, name

    def fail(self, what):
        line = self.data.count(b"\n", 0, self.pos) + 1
        raise TrError(f"{self.name}:{line}: {what}")

    def skip(self):
        d = self.data
        while self.pos < len(d):
            if 1 <= d[self.pos] <= 0x20:
                self.pos += 1
            elif d.startswith(b"//", self.pos):
                end = d.find(b"\n", self.pos)
                self.pos = len(d) if end < 0 else end + 1
            elif d.startswith(b"/*", self.pos):
                end = d.find(b"*/", self.pos + 2)
                self.pos = len(d) if end < 0 else end + 2
            else:
                return

    def at(self, token):
        self.skip()
        return self.data.startswith(token, self.pos)

    def expect(self, token):
        if not self.at(token):
            self.fail(f"{token.decode()} expected")
        self.pos += len(token)

    def literal(self):
        d, out = self.data, bytearray()
        self.pos += 1  # the opening quote
        while True:
            if self.pos >= len(d) or d[self.pos] < 0x20:
                self.fail("unterminated literal")
            c = d[self.pos]
            self.pos += 1
            if c == ord('"'):
                return bytes(out)
            if c != ord("\\"):
                out.append(c)
                continue
            if self.pos >= len(d) or d[self.pos] < 0x20:
                self.fail("unterminated escape")
            e = chr(d[self.pos])
            self.pos += 1
            if e in ESCAPES:
                out.append(ESCAPES[e])
            elif e == "x":
                m = re.match(rb"[0-9A-Fa-f]{0,2}", d[self.pos:self.pos + 2])
                self.pos += len(m.group())
                out.append(int(m.group() or b"0", 16))
            elif "0" <= e <= "7":
                m = re.match(rb"[0-7]{0,2}", d[self.pos:self.pos + 2])
                self.pos += len(m.group())
                out.append(int(e.encode() + m.group(), 8) & 0xFF)
            else:
                out.append(ord(e))

    def string(self):
        if not self.at(b'"'):
            self.fail("string expected")
        text = b""
        while self.at(b'"'):
            text += self.literal()
        return text.split(b"\0")[0]  # a \0 escape ends the text


def read(path):
    """[(language code text such as "DE-DE", [(key, text), ...]), ...] of a file
    whose texts are UTF-8; raises TrError on a grammar error."""
    path = pathlib.Path(path)
    r = _Reader(path.read_bytes(), path.name)
    sections = []
    while True:
        r.skip()
        if r.pos >= len(r.data):
            return sections
        r.expect(b"LANGUAGE")
        code = CODE.match(r.string().decode("utf-8", "replace"))
        if not code:
            r.fail("LANGUAGE needs a code such as \"DE-DE\" or \"DE-DE UTF-8\"")
        r.expect(b";")
        entries = []
        while r.at(b'"'):
            key = r.string()
            r.expect(b",")
            text = r.string()
            r.expect(b";")
            try:
                entries.append((key.decode("utf-8"), text.decode("utf-8")))
            except UnicodeDecodeError:
                r.fail("not UTF-8")
        sections.append((f"{code[1]}-{code[2]}".upper(), entries))
