#!/usr/bin/env python3
"""Writes lang/locale_table.cpp: the locale table of language codes, their
English and native language names and Windows locale identifiers (LCIDs);
and platform/posix_locale_data.cpp: the locale texts of every LCID of the
table, which the POSIX side serves when the C library lacks the locale.

The rows (code and LCID, in search order) are typed in below. The names come
from the CLDR data of the babel package: the English name is the language's
name in English, the native name the language's name in its own language.
Chinese rows carry the script in the native name, as in "中文(繁體)". The
locale texts are the items a Windows locale query gives: the decimal point,
the thousands separator, and CLDR's stand-alone month and weekday names, full
and abbreviated, weekdays from Monday.

    gen_locale_table.py            rewrite both files
    gen_locale_table.py --check    exit 1 when a committed file differs
Exits with 77 when babel is not available.
"""

import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import generated_files  # noqa: E402

# Code and LCID of every row, in the order the table is searched. Several
# codes are the table's own rather than ISO pairs; LOCALE_OF_LCID says which
# locale each of those stands for. A row whose code an earlier row already
# has is kept but never found.
ROWS = [
    ("AR-SA", 0x0401), ("BG-BG", 0x0402), ("CA-ES", 0x0403), ("ZH-TW", 0x0404),
    ("CS-CZ", 0x0405), ("DA-DK", 0x0406), ("DE-DE", 0x0407), ("EL-GR", 0x0408),
    ("EN-US", 0x0409), ("ES-ES", 0x040A), ("FI-FI", 0x040B), ("FR-FR", 0x040C),
    ("HE-IL", 0x040D), ("HU-HU", 0x040E), ("IS-IS", 0x040F), ("IT-IT", 0x0410),
    ("JA-JP", 0x0411), ("KO-KR", 0x0412), ("NL-NL", 0x0413), ("NB-NO", 0x0414),
    ("PL-PL", 0x0415), ("PT-BR", 0x0416), ("RO-RO", 0x0418), ("RU-RU", 0x0419),
    ("HR-HR", 0x041A), ("SK-SK", 0x041B), ("SQ-AL", 0x041C), ("SV-SE", 0x041D),
    ("TH-TH", 0x041E), ("TR-TR", 0x041F), ("UR-PK", 0x0420), ("ID-ID", 0x0421),
    ("UK-UA", 0x0422), ("BE-BY", 0x0423), ("SL-SI", 0x0424), ("ET-EE", 0x0425),
    ("LV-LV", 0x0426), ("LT-LT", 0x0427), ("FA-IR", 0x0429), ("VI-VN", 0x042A),
    ("HY-AM", 0x042B), ("AZ-AZ", 0x042C), ("EU-ES", 0x042D), ("MK-MK", 0x042F),
    ("AF-ZA", 0x0436), ("KA-GE", 0x0437), ("FO-FO", 0x0438), ("HI-IN", 0x0439),
    ("MS-MY", 0x043E), ("KK-KZ", 0x043F), ("KY-KG", 0x0440), ("SW-KE", 0x0441),
    ("UZ-UZ", 0x0443), ("TT-RU", 0x0444), ("PA-IN", 0x0446), ("GU-IN", 0x0447),
    ("TA-IN", 0x0449), ("TE-IN", 0x044A), ("KN-IN", 0x044B), ("MR-IN", 0x044E),
    ("SA-IN", 0x044F), ("MN-MN", 0x0450), ("GL-ES", 0x0456), ("KO-IN", 0x0457),
    ("SY-SY", 0x045A), ("DI-MV", 0x0465), ("AR-IQ", 0x0801), ("ZH-CN", 0x0804),
    ("DE-CH", 0x0807), ("EN-GB", 0x0809), ("ES-MX", 0x080A), ("FR-BE", 0x080C),
    ("IT-CH", 0x0810), ("NL-BE", 0x0813), ("NN-NO", 0x0814), ("PT-PT", 0x0816),
    ("SR-SP", 0x081A), ("SV-FI", 0x081D), ("AZ-AZ", 0x082C), ("MS-BN", 0x083E),
    ("UZ-UZ", 0x0843), ("AR-EG", 0x0C01), ("ZH-HK", 0x0C04), ("DE-AT", 0x0C07),
    ("EN-AU", 0x0C09), ("ES-ES", 0x0C0A), ("FR-CA", 0x0C0C), ("SR-SP", 0x0C1A),
    ("AR-LY", 0x1001), ("ZH-SG", 0x1004), ("DE-LU", 0x1007), ("EN-CA", 0x1009),
    ("ES-GT", 0x100A), ("FR-CH", 0x100C), ("AR-DZ", 0x1401), ("ZH-MO", 0x1404),
    ("DE-LI", 0x1407), ("EN-NZ", 0x1409), ("ES-CR", 0x140A), ("FR-LU", 0x140C),
    ("AR-MA", 0x1801), ("EN-IE", 0x1809), ("ES-PA", 0x180A), ("FR-MC", 0x180C),
    ("AR-TN", 0x1C01), ("EN-ZA", 0x1C09), ("ES-DO", 0x1C0A), ("AR-OM", 0x2001),
    ("EN-JM", 0x2009), ("ES-VE", 0x200A), ("AR-YE", 0x2401), ("EN-CB", 0x2409),
    ("ES-CO", 0x240A), ("AR-SY", 0x2801), ("EN-BZ", 0x2809), ("ES-PE", 0x280A),
    ("AR-JO", 0x2C01), ("EN-TT", 0x2C09), ("ES-AR", 0x2C0A), ("AR-LB", 0x3001),
    ("EN-ZW", 0x3009), ("ES-EC", 0x300A), ("AR-KW", 0x3401), ("EN-PH", 0x3409),
    ("ES-CL", 0x340A), ("AR-AE", 0x3801), ("ES-UY", 0x380A), ("AR-BH", 0x3C01),
    ("ES-PY", 0x3C0A), ("AR-QA", 0x4001), ("ES-BO", 0x400A), ("ES-SV", 0x440A),
    ("ES-HN", 0x480A), ("ES-NI", 0x4C0A), ("ES-PR", 0x500A), ("HR-BA", 0x101A),
    ("BS-BA", 0x141A), ("SR-BA", 0x181A), ("CY-GB", 0x0452), ("MI-NZ", 0x0481),
    ("MT-MT", 0x043A), ("QU-BO", 0x046B), ("QU-EC", 0x086B), ("QU-PE", 0x0C6B),
    ("TN-ZA", 0x0432), ("XH-ZA", 0x0434), ("ZU-ZA", 0x0435), ("NS-ZA", 0x046C),
    ("SE-NO", 0x043B), ("SE-SE", 0x083B), ("SE-FI", 0x0C3B), ("SE-NO", 0x103B),
    ("SE-SE", 0x143B), ("SE-NO", 0x183B), ("SE-SE", 0x1C3B), ("SE-FI", 0x203B),
    ("SE-FI", 0x243B), ("SR-BA", 0x1C1A), ("BS-BA", 0x201A), ("FI-PH", 0x0464),
    ("LB-LU", 0x046E), ("PS-AF", 0x0463), ("FY-NL", 0x0462), ("AR-CL", 0x047A),
    ("NE-NP", 0x0461), ("IU-CA", 0x085D), ("GA-IE", 0x083C), ("MO-CA", 0x047C),
    ("RM-CH", 0x0417), ("BN-IN", 0x0445), ("ML-IN", 0x044C),
]

# The CLDR locale (language, optionally with script) that an LCID stands for,
# where the row's first two letters are not that language, or where the
# script decides the names. Other rows use their first two letters.
LOCALE_OF_LCID = {
    0x0404: "zh_Hant", 0x0804: "zh_Hans", 0x0C04: "zh_Hant", 0x1004: "zh_Hans",
    0x1404: "zh_Hant",
    0x042C: "az_Latn", 0x082C: "az_Cyrl",
    0x0443: "uz_Latn", 0x0843: "uz_Cyrl",
    0x081A: "sr_Latn", 0x0C1A: "sr_Cyrl", 0x181A: "sr_Latn", 0x1C1A: "sr_Cyrl",
    0x141A: "bs_Latn", 0x201A: "bs_Cyrl",
    0x0457: "kok",   # Konkani
    0x045A: "syr",   # Syriac
    0x0465: "dv",    # Divehi
    0x046C: "nso",   # Sesotho sa Leboa
    0x0464: "fil",   # Filipino
    0x047A: "arn",   # Mapudungun
    0x047C: "moh",   # Mohawk
    0x046B: "qu", 0x086B: "qu", 0x0C6B: "qu",  # Quechua
    0x043B: "se", 0x083B: "se", 0x0C3B: "se",  # Northern Sami
    0x103B: "smj", 0x143B: "smj",              # Lule Sami
    0x183B: "sma", 0x1C3B: "sma",              # Southern Sami
    0x203B: "sms",                             # Skolt Sami
    0x243B: "smn",                             # Inari Sami
}

# Native names of languages for which the CLDR data has no locale of its own.
NATIVE_NAME_OVERRIDES = {
    "arn": "Mapudungun",
    "dv": "ދިވެހިބަސް",
    "iu": "Inuktitut",
    "moh": "Kanien'kéha",
    "nso": "Sesotho sa Leboa",
    "sma": "åarjelsaemiengiele",
    "smj": "julevusámegiella",
    "sms": "sääʹmǩiõll",
    "syr": "ܣܘܪܝܝܐ",
    "tn": "Setswana",
}

# The territory of a row's locale where the code's second pair is not one.
TERRITORY_OF_CODE = {"SR-SP": "RS", "EN-CB": "029"}

ROOT = pathlib.Path(__file__).resolve().parent.parent
OUTPUT = ROOT / "lang" / "locale_table.cpp"
DATA_OUTPUT = ROOT / "platform" / "posix_locale_data.cpp"


def names_of(lcid, code, babel):
    tag = LOCALE_OF_LCID.get(lcid, code[:2].lower())
    language, _, script = tag.partition("_")
    english = babel.Locale("en").languages.get(language)
    if not english:
        sys.exit(f"no English name for {code} ({tag})")
    try:
        own = babel.Locale.parse(tag)
        native = own.languages.get(language)
        if native and language == "zh":
            native += "(" + own.scripts[script] + ")"
    except babel.UnknownLocaleError:
        native = None
    native = native or NATIVE_NAME_OVERRIDES.get(language)
    if not native:
        sys.exit(f"no native name for {code} ({tag})")
    return english, native


def cpp_text(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def generate(babel):
    lines = [
        "// generated by tools/gen_locale_table.py; do not edit",
        "// clang-format off",
        "// The locale table: language code, English and native language names (UTF-8)",
        "// and Windows locale identifier of each row, in search order.",
        '#include "lang/locale_table.h"',
        "",
        "namespace brezzet::lang {",
        "",
        "namespace {",
        "",
        "constexpr LocaleTableRow kRows[] = {",
    ]
    for code, lcid in ROWS:
        english, native = names_of(lcid, code, babel)
        lines.append(f'    {{LanguageCodeOf("{code}"), {cpp_text(english)}, {cpp_text(native)}, 0x{lcid:04X}}},')
    lines += [
        "};",
        "",
        "} // namespace",
        "",
        "std::span<const LocaleTableRow> LocaleTable() { return kRows; }",
        "",
        "} // namespace brezzet::lang",
        "",
    ]
    return "\n".join(lines)


def locale_of(lcid, code, babel):
    """The CLDR locale of a row, or None when CLDR has no data for its language."""
    tag = LOCALE_OF_LCID.get(lcid, code[:2].lower())
    territory = TERRITORY_OF_CODE.get(code, code[3:])
    for name in (f"{tag}_{territory}", tag):
        try:
            return babel.Locale.parse(name)
        except (babel.UnknownLocaleError, ValueError):
            continue
    return None


def texts_of(locale):
    """The 40 locale texts: decimal point, thousands separator, 12 months,
    12 short months, 7 weekdays and 7 short weekdays (Monday first)."""
    months = locale.months["stand-alone"]
    days = locale.days["stand-alone"]
    return tuple(
        [locale.number_symbols["decimal"], locale.number_symbols["group"]]
        + [months["wide"][m] for m in range(1, 13)]
        + [months["abbreviated"][m] for m in range(1, 13)]
        + [days["wide"][d] for d in range(7)]
        + [days["abbreviated"][d] for d in range(7)])


def generate_data(babel):
    """platform/posix_locale_data.cpp: the texts of each LCID, one pool of
    distinct texts and one record of offsets per distinct set."""
    by_lcid, missing = {}, []
    for code, lcid in ROWS:
        locale = locale_of(lcid, code, babel)
        if locale is None:
            missing.append(f"{code} {lcid:04X}")
        else:
            by_lcid[lcid] = texts_of(locale)
    pool, offsets = [], {}
    for texts in by_lcid.values():
        for text in texts:
            if text not in offsets:
                offsets[text] = sum(len(t.encode("utf-8")) + 1 for t in pool)
                pool.append(text)
    sets = list(dict.fromkeys(by_lcid.values()))
    lines = [
        "// generated by tools/gen_locale_table.py; do not edit",
        "// clang-format off",
        "// The locale texts of every LCID of the locale table, from CLDR: what the",
        "// POSIX side serves for a locale that the C library lacks. Rows without",
        "// CLDR data: " + ", ".join(missing) + ".",
        '#include "posix_locale_data.h"',
        "",
        "// Kept apart from the read-only data that every start touches: where the",
        "// linker knows the large-data section (x86-64), it lies after all other data,",
        "// so that the texts neither take room among the pages a start maps nor move them.",
        "#if defined(__ELF__)",
        '#define COLD [[gnu::section(".lrodata")]]',
        "#else",
        "#define COLD",
        "#endif",
        "",
        "namespace brezzet::platform {",
        "",
        "namespace {",
        "",
        "// Every text, each ended by a zero byte.",
        "COLD constexpr char kPool[] =",
    ]
    for text in pool:
        lines.append("    " + cpp_text(text)[:-1] + '\\0"')
    lines[-1] += ";"
    lines += ["", "// Each distinct set of texts as offsets into the pool.",
              f"COLD constexpr LocaleTextSet kSets[{len(sets)}] = {{"]
    for texts in sets:
        lines.append("    {{" + ", ".join(str(offsets[t]) for t in texts) + "}},")
    lines += ["};", "", "// The set of each LCID, sorted by LCID.", "COLD constexpr LocaleTextRecord kRecords[] = {"]
    for lcid in sorted(by_lcid):
        lines.append(f"    {{0x{lcid:04X}, {sets.index(by_lcid[lcid])}}},")
    lines += [
        "};",
        "",
        "} // namespace",
        "",
        "LocaleTextData BuiltinLocaleTexts() { return {kPool, kSets, kRecords}; }",
        "",
        "} // namespace brezzet::platform",
        "",
    ]
    return "\n".join(lines)


def main():
    check = generated_files.check_requested(__doc__)
    try:
        import babel
    except ImportError:
        print("SKIP: the babel package is not installed")
        return 77
    if len(ROWS) != 171:
        sys.exit(f"expected 171 rows, have {len(ROWS)}")
    outputs = {OUTPUT: generate(babel), DATA_OUTPUT: generate_data(babel)}
    return generated_files.write_or_check(outputs, check, "tools/gen_locale_table.py", ROOT)

if __name__ == "__main__":
    sys.exit(main())
