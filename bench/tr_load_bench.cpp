// Throughput of the translation file reader on a large generated file: every
// key of the built-in table in 19 language sections, the sections repeated
// until the file is several megabytes, so that parsing, unescaping and
// SetTranslation's replace-in-place all take part.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "lang/lookup.h"
#include "lang/translations.h"

#if __has_include("lang/translation_files.h")
#include "lang/translation_files.h"
#define BREZZET_HAVE_TR_READER 1
#endif

#if BREZZET_HAVE_TR_READER
namespace brezzet {
namespace {

const char* const kLanguages[] = {"EN-US", "CA-ES", "CS-CZ", "DE-DE", "ES-ES", "FI-FI", "FR-FR",
                                  "HU-HU", "IT-IT", "NL-NL", "PL-PL", "PT-BR", "RO-RO", "RU-RU",
                                  "SK-SK", "SR-SP", "TR-TR", "ZH-CN", "ZH-TW"};

// A C literal of the text, with the escapes the reader understands.
std::string Quoted(const char* text) {
    std::string out = "\"";
    for (const char* p = text; *p; ++p) {
        unsigned char c = static_cast<unsigned char>(*p);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c == '\v') {
            out += "\\v";
        } else if (c == '\a') {
            out += "\\a";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\%03o", c);
            out += buf;
        } else {
            out += char(c);
        }
    }
    return out + "\"";
}

// One copy: 19 sections, each with every built-in key and a translation
// taken from the table (the English text where a language has none).
std::string OneCopy() {
    std::string out;
    for (const char* language : kLanguages) {
        out += "LANGUAGE \"";
        out += language;
        out += "\";\r\n// generated for the reader benchmark\r\n";
        for (const lang::TranslationEntry* e = lang::kBuiltinTranslations; e->language; ++e) {
            if (e->language != lang::kKeyMarker) continue;
            const char* text = lang::EnglishText(e->text);
            for (const lang::TranslationEntry* t = e + 1; t->language > lang::kKeyMarker; ++t)
                if (t->text && *t->text) text = t->text;
            out += Quoted(e->text) + ",\r\n\t" + Quoted(text) + ";\r\n\r\n";
        }
    }
    return out;
}

std::string LargeFile(std::size_t atLeast) {
    std::string copy = OneCopy(), out;
    while (out.size() < atLeast)
        out += copy;
    return out;
}

void BM_LoadLanguageFile(benchmark::State& state) {
    brezzet::SelectLanguage(brezzet::kEnUs);
    std::string path = "/tmp/brezzet_bench_large.tr";
    std::string content = LargeFile(std::size_t(state.range(0)) << 20);
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(content.data(), 1, content.size(), f);
        std::fclose(f);
    }
    bool ok = true;
    for (auto _ : state)
        ok = lang::LoadLanguageFile(path) && ok;
    if (!ok) state.SkipWithError("the generated file did not load to its end");
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(content.size()));
    std::remove(path.c_str());
}
BENCHMARK(BM_LoadLanguageFile)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace brezzet
#endif
