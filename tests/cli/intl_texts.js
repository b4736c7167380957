// Writes dates as Intl.DateTimeFormat (ICU) does, for the differential test
// of the readers of dates in words (cldr_differential.py beside this file).
//
// Standard input: a JSON array of cases {locale, options, epoch}, epoch in
// seconds; options are Intl.DateTimeFormat's (the time zone is always UTC).
// Standard output: a JSON object {icu, cldr, texts}, texts holding for each
// case {text, parts}, parts the [type, value] pairs of formatToParts.
"use strict";

const chunks = [];
process.stdin.on("data", (chunk) => chunks.push(chunk));
process.stdin.on("end", () => {
    const cases = JSON.parse(Buffer.concat(chunks).toString("utf8"));
    const formats = new Map();
    const texts = cases.map(({ locale, options, epoch }) => {
        const key = locale + JSON.stringify(options);
        let format = formats.get(key);
        if (!format) {
            format = new Intl.DateTimeFormat(locale, { ...options, timeZone: "UTC" });
            formats.set(key, format);
        }
        const date = new Date(epoch * 1000);
        return {
            text: format.format(date),
            parts: format.formatToParts(date).map((p) => [p.type, p.value]),
        };
    });
    process.stdout.write(JSON.stringify({
        icu: process.versions.icu,
        cldr: process.versions.cldr,
        texts,
    }));
});
