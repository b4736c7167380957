# Black-box cases of the order of an all-number date's numbers: day first
# where the language's locale writes the day before the month (en-GB, en-AU,
# en-NZ, en-IE, pt-BR, es-MX ...), as its translation table says elsewhere
# (month first in en-US and en-CA, day first in fr-CA and de-DE); year-first
# texts read as they always have. Under -at: and at a line's start under
# -convert, shown as -iso -utc.
ISO_UTC = ["-iso", "-utc"]


def reads(lang, text, shown):
    return dict(name="%s reads %r" % (lang, text), args=ISO_UTC + ["-lang:" + lang, "-at:" + text],
                stdout=shown.encode(), clock=False, env={"TZ": "UTC"})


def refused(lang, text):
    return dict(name="%s refuses %r" % (lang, text),
                args=["-date:", "-decor:", "-time:x", "-lang:" + lang, "-at:" + text],
                stdout=("Invalid moment %s\r\nx" % text).encode(), clock=False, env={"TZ": "UTC"})


def converts(lang, lines, shown):
    return dict(name="%s -convert %r" % (lang, lines), args=ISO_UTC + ["-lang:" + lang, "-convert"],
                stdin=lines.encode(), stdout=shown.encode(), clock=False, env={"TZ": "UTC"})


CASES = [
    # the day first
    reads("en-GB", "01/02/2024", "2024-02-01T00:00:00Z"),
    reads("en-GB", "15/01/2024", "2024-01-15T00:00:00Z"),
    reads("en-GB", "15/01/2024 10:30:05", "2024-01-15T10:30:05Z"),
    reads("en-GB", "Mon 15/01/2024", "2024-01-15T00:00:00Z"),
    reads("en-AU", "15/01/2024", "2024-01-15T00:00:00Z"),
    reads("en-AU", "1/2/2024", "2024-02-01T00:00:00Z"),
    reads("en-NZ", "15/01/2024 9:05 PM", "2024-01-15T21:05:00Z"),
    reads("en-IE", "15.01.2024", "2024-01-15T00:00:00Z"),
    reads("pt-BR", "03/06/2089", "2089-06-03T00:00:00Z"),
    reads("pt-BR", "15/01/2024", "2024-01-15T00:00:00Z"),
    reads("pt-BR", "15/01/2024 10:30", "2024-01-15T10:30:00Z"),
    reads("es-MX", "15/01/2024", "2024-01-15T00:00:00Z"),
    reads("es-MX", "01/02/2024", "2024-02-01T00:00:00Z"),
    refused("pt-BR", "01/15/2024"), refused("pt-BR", "12/31/2024 10:30"),
    refused("en-GB", "15/01/24"),
    # as before: en-US and en-CA month first, fr-CA and de-DE day first
    reads("en-US", "01/02/2024", "2024-01-02T00:00:00Z"),
    reads("en-CA", "01/02/2024", "2024-01-02T00:00:00Z"),
    reads("fr-CA", "01/02/2024", "2024-02-01T00:00:00Z"),
    reads("de-DE", "01.02.2024", "2024-02-01T00:00:00Z"),
    refused("en-US", "15/01/2024"), refused("en-CA", "15/01/2024"),
    # year-first texts as before
    reads("en-GB", "2024-01-02", "2024-01-02T00:00:00Z"),
    reads("pt-BR", "2024-01-02T10:30:05", "2024-01-02T10:30:05Z"),
    reads("zh-CN", "2024/1/2 10:30", "2024-01-02T10:30:00Z"),
    # at a line's start
    converts("en-GB", "15/01/2024 10:30:05 x\n01/02/2024 - y\n",
             "2024-01-15T10:30:05Z x\n2024-02-01T00:00:00Z - y\n"),
    converts("pt-BR", "03/06/2089 10:30:05 x\n", "2089-06-03T10:30:05Z x\n"),
    converts("en-US", "01/02/2024 10:30:05 x\n", "2024-01-02T10:30:05Z x\n"),
]
