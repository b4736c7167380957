#!/usr/bin/env python3
"""Reads the Windows programs' version resources and manifests back.

Usage: check_resources.py --version=X.Y.Z --maintainer="Name <address>"
                          --license=LICENSE PROGRAM.exe=DESCRIPTION...

Each program must carry one version resource and one application manifest:
  - file and product version X.Y.Z.0 in the fixed part, an application for
    32/64-bit Windows;
  - one string table, U.S. English in UTF-16 (040904B0, the Translation
    entry 0x0409 0x04b0), holding exactly CompanyName (the maintainer's name
    without the address), FileDescription, FileVersion (X.Y.Z.0),
    InternalName (the file name without .exe), LegalCopyright (the license's
    copyright line), OriginalFilename, ProductName (brezzet) and
    ProductVersion (X.Y.Z);
  - the manifest as resource 1 of type RT_MANIFEST: asInvoker, the
    supportedOS entry of Windows 10 and 11, longPathAware true; brezzet's
    makes UTF-8 the process's code page (activeCodePage), which the others
    leave alone.
Prints each problem and exits with 1 when there is one.
"""
import os
import re
import sys
import xml.etree.ElementTree as ElementTree

try:
    import pefile
except ImportError:
    sys.exit("check_resources: pefile is missing (tools/deps.sh windows installs python3-pefile)")

RT_VERSION = pefile.RESOURCE_TYPE["RT_VERSION"]
RT_MANIFEST = pefile.RESOURCE_TYPE["RT_MANIFEST"]
VFT_APP = 1
VOS_NT_WINDOWS32 = 0x40004
WINDOWS_10_AND_11 = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"
# The programs that decode UTF-8 arguments.
UTF8_PROGRAMS = {"brezzet"}

NS = {
    "asm1": "urn:schemas-microsoft-com:asm.v1",
    "asm3": "urn:schemas-microsoft-com:asm.v3",
    "compat": "urn:schemas-microsoft-com:compatibility.v1",
    "ws2016": "http://schemas.microsoft.com/SMI/2016/WindowsSettings",
    "ws2019": "http://schemas.microsoft.com/SMI/2019/WindowsSettings",
}


def resources(pe, type_id):
    """{(id, language): bytes} of the resources of one type."""
    found = {}
    if not hasattr(pe, "DIRECTORY_ENTRY_RESOURCE"):
        return found
    for kind in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        if kind.id != type_id:
            continue
        for entry in kind.directory.entries:
            for language in entry.directory.entries:
                data = language.data.struct
                found[(entry.id, language.id)] = pe.get_data(data.OffsetToData, data.Size)
    return found


def version_problems(pe, program, description, version, company, copyright_line):
    problems = []
    if len(resources(pe, RT_VERSION)) != 1:
        problems.append("%d version resources, not one" % len(resources(pe, RT_VERSION)))
    if not hasattr(pe, "VS_FIXEDFILEINFO"):
        return problems + ["no version resource"]
    numbers = [int(n) for n in version.split(".")] + [0] * (4 - len(version.split(".")))
    fixed = pe.VS_FIXEDFILEINFO[0]
    expected_ms, expected_ls = numbers[0] << 16 | numbers[1], numbers[2] << 16 | numbers[3]
    for name, actual, expected in [
            ("FileVersion", (fixed.FileVersionMS, fixed.FileVersionLS), (expected_ms, expected_ls)),
            ("ProductVersion", (fixed.ProductVersionMS, fixed.ProductVersionLS),
             (expected_ms, expected_ls)),
            ("FileType", fixed.FileType, VFT_APP), ("FileOS", fixed.FileOS, VOS_NT_WINDOWS32)]:
        if actual != expected:
            problems.append("fixed %s is %r, not %r" % (name, actual, expected))

    tables, translations = [], []
    for info in pe.FileInfo[0]:
        tables += getattr(info, "StringTable", [])
        for var in getattr(info, "Var", []):
            translations.append(var.entry.get(b"Translation"))
    if translations != ["0x0409 0x04b0"]:
        problems.append("Translation entries %r, not ['0x0409 0x04b0']" % translations)
    if [table.LangID for table in tables] != [b"040904B0"]:
        return problems + ["string tables %r, not one 040904B0" % [t.LangID for t in tables]]
    strings = {key.decode(): value.decode() for key, value in tables[0].entries.items()}
    expected = {
        "CompanyName": company,
        "FileDescription": description,
        "FileVersion": ".".join(str(n) for n in numbers),
        "InternalName": program,
        "LegalCopyright": copyright_line,
        "OriginalFilename": program + ".exe",
        "ProductName": "brezzet",
        "ProductVersion": version,
    }
    for key in sorted(set(strings) | set(expected)):
        if strings.get(key) != expected.get(key):
            problems.append("%s is %r, not %r" % (key, strings.get(key), expected.get(key)))
    return problems


def manifest_problems(pe, program):
    manifests = resources(pe, RT_MANIFEST)
    if [key[0] for key in manifests] != [1]:
        return ["manifest resources %r, not one with the id 1" % sorted(manifests)]
    root = ElementTree.fromstring(next(iter(manifests.values())))
    problems = []

    def texts(path):
        return [(element.text or "").strip() for element in root.findall(path, NS)]

    levels = [e.get("level") for e in root.findall(
        "asm3:trustInfo/asm3:security/asm3:requestedPrivileges/asm3:requestedExecutionLevel", NS)]
    if levels != ["asInvoker"]:
        problems.append("requested execution levels %r, not ['asInvoker']" % levels)
    systems = [e.get("Id") for e in root.findall(
        "compat:compatibility/compat:application/compat:supportedOS", NS)]
    if WINDOWS_10_AND_11 not in systems:
        problems.append("supportedOS %r lacks Windows 10 and 11 %s" % (systems, WINDOWS_10_AND_11))
    settings = "asm3:application/asm3:windowsSettings/"
    if texts(settings + "ws2016:longPathAware") != ["true"]:
        problems.append("longPathAware is %r, not ['true']" % texts(settings + "ws2016:longPathAware"))
    code_page = texts(settings + "ws2019:activeCodePage")
    expected = ["UTF-8"] if program in UTF8_PROGRAMS else []
    if code_page != expected:
        problems.append("activeCodePage is %r, not %r" % (code_page, expected))
    return problems


def main():
    options, programs = {}, []
    for argument in sys.argv[1:]:
        match = re.fullmatch(r"--(version|maintainer|license)=(.*)", argument, re.S)
        if match:
            options[match.group(1)] = match.group(2)
        elif "=" in argument:
            programs.append(argument.split("=", 1))
        else:
            sys.exit(__doc__)
    if set(options) != {"version", "maintainer", "license"} or not programs:
        sys.exit(__doc__)
    # "Name <address>" names the company by its name part.
    company = re.sub(r"\s*<[^>]*>\s*$", "", options["maintainer"])
    with open(options["license"], encoding="utf-8") as f:
        copyright_line = next(line.rstrip("\n") for line in f if line.startswith("Copyright "))

    failed = False
    for path, description in programs:
        program = os.path.basename(path)[:-len(".exe")]
        pe = pefile.PE(path)
        problems = version_problems(pe, program, description, options["version"], company,
                                    copyright_line) + manifest_problems(pe, program)
        for problem in problems:
            print("%s: %s" % (os.path.basename(path), problem))
        failed = failed or bool(problems)
        if not problems:
            print("%s: version %s, %s, manifest as expected" % (os.path.basename(path),
                                                               options["version"], description))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
