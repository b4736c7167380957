"""Writing generated source files, or checking that the committed ones are
what their generator writes (the tests run the generators with --check)."""

import argparse
import sys


def check_requested(doc):
    """True when the command line asks for --check (the usage comes from doc)."""
    parser = argparse.ArgumentParser(description=doc.splitlines()[0])
    parser.add_argument("--check", action="store_true",
                        help="compare with the committed files instead of writing them")
    return parser.parse_args().check


def write_or_check(outputs, check, generator, root):
    """outputs: {path: text}. Writes the files that differ, or with check
    lists them on standard error; returns the exit code (1: a file is stale)."""
    stale = []
    for path, text in outputs.items():
        current = path.read_text(encoding="utf-8") if path.exists() else None
        if current == text:
            continue
        if check:
            stale.append(path)
        else:
            path.write_text(text, encoding="utf-8", newline="\n")
    for path in stale:
        print(f"{path.relative_to(root)} differs from what {generator} writes; run it",
              file=sys.stderr)
    return 1 if stale else 0
