# Black-box cases of -at: reading dates as CLDR writes them in the -lang:
# language: one text per language family as Intl.DateTimeFormat gives it
# (no-break spaces and all), the text in the stamp's zone, -lang: given after
# -at:, and near misses that stay "Invalid moment". Every case fixes its
# moment with -at:, so none needs the fixed clock.

ISO = ["-iso"]


def at(name, args, stdout, **extra):
    case = dict(name=name, args=args, stdout=stdout, clock=False, env={"TZ": "UTC"})
    case.update(extra)
    return case


READ = [
    ("cs-CZ", "čtvrtek 5. září 2024 v 21:05:07", "2024-09-05T21:05:07"),
    ("sk-SK", "5. septembra 2024 o 21:05", "2024-09-05T21:05:00"),
    ("pl-PL", "5 wrz 2024, 21:05:07", "2024-09-05T21:05:07"),
    ("ru-RU", "5 сент. 2024 г., 21:05:07", "2024-09-05T21:05:07"),
    ("sr-SP", "četvrtak, 5. septembar 2024. 21:05", "2024-09-05T21:05:00"),
    ("es-ES", "jueves, 5 de septiembre de 2024, 21:05:07", "2024-09-05T21:05:07"),
    ("ca-ES", "dijous, 5 de setembre del 2024, a les 21:05:07", "2024-09-05T21:05:07"),
    ("pt-BR", "5 de set. de 2024, 21:05", "2024-09-05T21:05:00"),
    ("it-IT", "giovedì 5 settembre 2024 alle ore 21:05", "2024-09-05T21:05:00"),
    ("fr-FR", "jeudi 5 septembre 2024 à 21:05", "2024-09-05T21:05:00"),
    ("ro-RO", "joi, 5 septembrie 2024 la 21:05", "2024-09-05T21:05:00"),
    ("de-DE", "Donnerstag, 5. September 2024 um 21:05:07", "2024-09-05T21:05:07"),
    ("de-DE", "05.09.2024, 21 Uhr", "2024-09-05T21:00:00"),
    ("nl-NL", "donderdag 5 september 2024 om 21:05", "2024-09-05T21:05:00"),
    ("fi-FI", "5.9.2024 klo 21.05.07", "2024-09-05T21:05:07"),
    ("fi-FI", "torstai 5. syyskuuta 2024", "2024-09-05T00:00:00"),
    ("hu-HU", "2024. 09. 05. 21:05:07", "2024-09-05T21:05:07"),
    ("hu-HU", "2024. szeptember 5., csütörtök 21:05:07", "2024-09-05T21:05:07"),
    ("tr-TR", "5 Eylül 2024 Perşembe 21:05", "2024-09-05T21:05:00"),
    ("zh-CN", "2024年9月5日星期四 21:05:07", "2024-09-05T21:05:07"),
    ("zh-TW", "2024年9月5日 星期四 晚上9:05:07", "2024-09-05T21:05:07"),
    ("zh-TW", "2024/9/5 凌晨12:30", "2024-09-05T00:30:00"),
    ("en-US", "Thursday, September 5, 2024 at 9:05:07\u202fPM", "2024-09-05T21:05:07"),
    ("en-US", "Sep 5, 2024, 12:30\u202fAM", "2024-09-05T00:30:00"),
]

REFUSED = [
    ("en-US", "9/5/24"),                        # a two-digit year
    ("de-DE", "Mittwoch, 5. September 2024"),   # 5 September 2024 is a Thursday
    ("de-DE", "31. September 2024"),            # no such day
    ("de-DE", "5. September 2024 um 24:00"),    # no such hour
    ("en-US", "Sep 5, 2024, 13:05 PM"),
    ("fi-FI", "5. syyskuuta 2024 klo"),        # no time after the word
    ("es-ES", "5 de septiembre de 2024 a las"),
]

CASES = [
    at("cldr %s %r" % (language, text), ISO + ["-lang:" + language, "-at:" + text],
       (moment + "+00:00").encode())
    for language, text, moment in READ
] + [
    at("cldr text in the stamp's zone",
       ISO + ["-tz:Europe/Berlin", "-lang:fr-FR", "-at:5 sept. 2024, 21:05:07"],
       b"2024-09-05T21:05:07+02:00"),
    at("cldr: -lang: after -at:", ISO + ["-at:5 de septiembre de 2024", "-lang:es-ES"],
       b"2024-09-05T00:00:00+00:00"),
    at("cldr: another language's month is not read",
       ["-date:%04d", "-decor:", "-time:", "-lang:cs-CZ", "-at:5. wrze\u015bnia 2024"],
       "Invalid moment 5. wrze\u015bnia 2024\r\n".encode() + b"2024", clock=True,
       posix_only="the message's letters beyond ASCII depend on the console's code page"),
] + [
    at("cldr refused %s %r" % (language, text),
       ["-date:%04d", "-decor:", "-time:", "-lang:" + language, "-at:" + text],
       ("Invalid moment %s\r\n" % text).encode() + b"2024", clock=True)
    for language, text in REFUSED
]
