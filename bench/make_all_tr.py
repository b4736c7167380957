#!/usr/bin/env python3
"""Writes a translation file equivalent to what "brezzet --export-tr" writes:
one section per language (EN-US and the 18 of the built-in table), each with
every key of the table and its text (the English wording where a language has
none). The literals are taken over from lang/builtin_table.cpp as they stand,
since the file's string syntax is the C one.

Usage: make_all_tr.py BUILTIN_TABLE_CPP OUTPUT_FILE
"""
import re
import sys

ROW = re.compile(r'^\s*\{(k[A-Za-z]+),\s*("(?:[^"\\]|\\.)*"(?:\s*"(?:[^"\\]|\\.)*")*)\},')


def english(key_literal):
    """The key's English part: what follows a context ended by \\v or \\a."""
    body = key_literal[1:-1]
    for sep in ("\\v", "\\a"):
        if sep in body:
            return '"' + body.split(sep, 1)[1] + '"'
    return key_literal


def main():
    source, output = sys.argv[1], sys.argv[2]
    keys, languages = [], []
    with open(source, encoding="utf-8") as f:
        for line in f:
            m = ROW.match(line)
            if not m:
                continue
            name, literal = m.groups()
            if name == "kKeyMarker":
                keys.append((literal, {}))
            elif keys:
                keys[-1][1][name] = literal
                if name not in languages:
                    languages.append(name)
    out = []
    for name in ["kEnUs"] + languages:
        code = name[1:3].upper() + "-" + name[3:5].upper()
        out.append('LANGUAGE "%s UTF-8";\r\n// \r\n' % code)
        for key, texts in keys:
            text = texts.get(name, '""')
            if text == '""':
                text = english(key)
            out.append("%s,\r\n\t%s;\r\n\r\n" % (key, text))
    with open(output, "w", encoding="utf-8", newline="") as f:
        f.write("".join(out))


if __name__ == "__main__":
    main()
