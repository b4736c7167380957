#!/usr/bin/env python3
"""Runs the README's examples and compares their output with the lines under them.

Usage: readme_examples.py README PROGRAM_DIR FAKETIME_LIBRARY

In each fenced code block of README, a line that begins with "$ " is a command (lines right after
it that begin with "> " continue it) and the lines after it, up to the next command or the block's
end, are its output. The commands of a block run one after another in one shell (so a variable or
file one makes is there for the next), in a folder of the block's own that holds the files of
fixtures/ and what setup.sh makes there, with private copies of the programs first on PATH, the
clock fixed at 2024-01-15 10:30:05 and TZ=UTC. Only the programs run with the fixed clock: each name on
PATH is a small script that preloads the clock library for its program alone. Preloaded into the
shell, the library shares a semaphore among the shell's children, which the first child of a
pipeline to end takes away from the others. The clock is read from the file that
FAKETIME_TIMESTAMP_FILE names, so a fixture may move it on. Message lines end with CR LF; the
comparison reads CR LF as a line end, and the stamp without line end as a last line.

An HTML comment before a block (after the previous block) sets what its commands need:
    <!-- examples: TZ=Europe/Berlin -->    environment entries, NAME=VALUE
    <!-- examples: clock=09:58:17 -->      the clock at another time of 2024-01-15
    <!-- examples: timing -->              the output depends on pauses: the clock runs from the
                                           fixed moment, and digits are not compared
    <!-- examples: skip -->                the block is not run
Text in parentheses there is a remark for the reader.
It exits non-zero when an example's output differs, and ends with "N passed, N failed".
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
FIXED_TIME = "2024-01-15 10:30:05"
SETTINGS = re.compile(r"<!--\s*examples:(.*?)-->", re.S)
MARK = "\x1eexample-end\x1e"


def blocks(text):
    """(settings, [(command, expected lines)]) for each code block with commands."""
    result = []
    pending = ""
    in_block, lines, start = False, [], 0
    for number, line in enumerate(text.split("\n"), 1):
        if line.startswith("```"):
            if in_block:
                examples = parse_examples(lines, start)
                if examples:
                    result.append((parse_settings(pending), examples))
                pending = ""
            in_block, lines, start = not in_block, [], number
        elif in_block:
            lines.append(line)
        else:
            pending += line + "\n"
    return result


def parse_examples(lines, start):
    examples = []
    for offset, line in enumerate(lines, 1):
        if line.startswith("$ "):
            examples.append({"line": start + offset, "command": line[2:], "expected": []})
        elif line.startswith("> ") and examples and not examples[-1]["expected"]:
            examples[-1]["command"] += "\n" + line[2:]
        elif examples:
            examples[-1]["expected"].append(line)
    return examples


def parse_settings(prose):
    settings = {"env": {}, "timing": False, "skip": False, "clock": FIXED_TIME}
    for match in SETTINGS.finditer(prose):
        for word in re.sub(r"\(.*?\)", " ", match.group(1), flags=re.S).split():
            if word.startswith("clock="):
                settings["clock"] = FIXED_TIME.split()[0] + " " + word[len("clock="):]
            elif "=" in word:
                name, value = word.split("=", 1)
                settings["env"][name] = value
            elif word in ("timing", "skip"):
                settings[word] = True
            else:
                raise SystemExit("unknown example setting %r" % word)
    return settings


def normalise(output, timing):
    text = output.replace("\r\n", "\n")
    if text.endswith("\n"):
        text = text[:-1]
    if timing:
        text = re.sub(r"\d", "0", text)
    return text


def run_block(settings, examples, program_dir, preload):
    with tempfile.TemporaryDirectory() as folder:
        bin_dir = os.path.join(folder, "bin")
        real_dir = os.path.join(folder, "programs")
        os.mkdir(bin_dir)
        os.mkdir(real_dir)
        for program in ("brezzet", "greeting"):
            shutil.copy2(os.path.join(program_dir, program), real_dir)
            wrapper = os.path.join(bin_dir, program)
            with open(wrapper, "w") as f:
                f.write('#!/bin/sh\nLD_PRELOAD="$EXAMPLE_PRELOAD" exec "%s" "$@"\n'
                        % os.path.join(real_dir, program))
            os.chmod(wrapper, 0o755)
        work = os.path.join(folder, "work")
        shutil.copytree(os.path.join(HERE, "fixtures"), work)
        subprocess.run([os.path.join(HERE, "setup.sh")], cwd=work, check=True)
        clock_file = os.path.join(folder, "clock")
        with open(clock_file, "w") as f:
            f.write(("@" if settings["timing"] else "") + settings["clock"] + "\n")
        script = "".join("%s\nprintf '%s'\n" % (e["command"], MARK) for e in examples)
        env = {"PATH": bin_dir + ":/usr/bin:/bin", "TZ": "UTC", "LANG": "C.UTF-8",
               "EXAMPLE_PRELOAD": preload, "FAKETIME_TIMESTAMP_FILE": clock_file,
               "FAKETIME_NO_CACHE": "1", "NO_FAKE_STAT": "1"}
        if settings["timing"]:
            env["FAKETIME_DONT_FAKE_MONOTONIC"] = "1"
        env.update(settings["env"])
        proc = subprocess.run(["bash", "-c", script], cwd=work, env=env, stdout=subprocess.PIPE,
                              stderr=subprocess.STDOUT, timeout=120)
        outputs = proc.stdout.decode("utf-8", "replace").split(MARK)
    problems = []
    for example, output in zip(examples, outputs):
        got = normalise(output, settings["timing"])
        want = normalise("\n".join(example["expected"]), settings["timing"])
        if got != want:
            problems.append("README.md:%d: $ %s\n  printed  %r\n  expected %r"
                            % (example["line"], example["command"], got, want))
    return problems


def main():
    if len(sys.argv) != 4:
        raise SystemExit(__doc__)
    readme, program_dir, preload = sys.argv[1:]
    with open(readme, encoding="utf-8") as f:
        text = f.read()
    passed = failed = skipped = 0
    for settings, examples in blocks(text):
        if settings["skip"]:
            skipped += len(examples)
            continue
        problems = run_block(settings, examples, program_dir, preload)
        for problem in problems:
            print("FAIL " + problem)
        failed += len(problems)
        passed += len(examples) - len(problems)
    print("%d passed, %d failed, %d skipped" % (passed, failed, skipped))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
