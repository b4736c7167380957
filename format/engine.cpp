// FormatValues: the tokenizer reads plain text and directives; for each
// directive the engine selects the argument, puts in the null text or runs
// the handler found by (id, type) with the letter back-off, and pads or cuts
// what it appended.
#include <brezzet/format.h>

#include "format/directive.h"
#include "format/plain_decimal.h"
#include "format/registry.h"
#include "text/charset.h"

namespace brezzet::format {

namespace {

// Pads or cuts the directive's text, which is out from `start` on. The text
// may be far longer than any width (a handler's own width can ask for a
// gigabyte); only the characters up to the width are read.
void ApplyPadding(Output& out, std::size_t start, Padding mode, int width) {
    if (mode == Padding::kNone) return;
    if (width < 0 || width > 1000) {
        out += "<invalid padding>";
        return;
    }
    const std::string_view textPart = out.View(start);
    const std::size_t w = std::size_t(width), length = text::CharacterCountUpTo(textPart, w);
    if (length >= w) {
        if (length > w) {
            const String cut = text::CutToCharacters(textPart, w);
            out.Truncate(start);
            out += cut;
        }
        return;
    }
    const std::size_t spaces = w - length;
    const std::size_t before = mode == Padding::kRight    ? spaces
                               : mode == Padding::kCentre ? spaces / 2
                                                          : 0;
    out.Insert(start, before, ' ');
    out.Append(spaces - before, ' ');
}

// The last key found within one call, and its handler: "%02d%02d%02d"
// looks "d" up once.
class HandlerCache {
  public:
    // The handler, or null when the key has none.
    const HandlerRow* LookUp(std::string_view id, int type) {
        if (type != type_ || !SameId(id, id_)) {
            const HandlerRow* row = LookUpHandler(id, type);
            if (!row) return nullptr;
            id_ = id;
            type_ = type;
            row_ = row;
        }
        return row_;
    }

  private:
    std::string_view id_;
    int type_ = -1;
    const HandlerRow* row_ = nullptr;
};

// Runs the handler of the longest prefix of the id that has one under the
// argument's type, and returns how many letters of the id it took.
std::size_t RunHandler(int language, const Directive& d, const Value& arg, HandlerCache& cache,
                       Output& out) {
    const int type = arg.TypeNumber();
    for (std::string_view id = d.id;; id.remove_suffix(1)) {
        if (const HandlerRow* h = cache.LookUp(id, type)) {
            h->run(HandlerRequest{language, arg, d.formatText, id, h->params}, out);
            return id.size();
        }
        if (id.empty()) { // cannot happen with the standard table
            out += "<N/A '' for type ";
            AppendDecimal(out, type);
            out += '>';
            return 0;
        }
    }
}

} // namespace

} // namespace brezzet::format

namespace brezzet {

using format::Directive;
using format::FormatTokenizer;
using format::HandlerCache;

String FormatValues(LanguageCode language, const char* format, const Value* const* args,
                    int count) {
    format::Output out;
    FormatTokenizer tokens(format, args, count);
    HandlerCache cache;
    for (;;) {
        const FormatTokenizer::Chunk chunk = tokens.Next();
        if (chunk == FormatTokenizer::Chunk::kEnd) return out.Take();
        if (chunk == FormatTokenizer::Chunk::kText) {
            out += tokens.Text();
            continue;
        }
        const Directive& d = tokens.Current();
        if (unsigned(d.argument) >= unsigned(count)) {
            // No argument: no handler, no back-off, no padding.
            out += "<invalid pos=";
            format::AppendDecimal(out, d.argument);
            out += '>';
            tokens.EndDirective(d.id.size());
            continue;
        }
        const Value& arg = *args[d.argument];
        const std::size_t start = out.Size();
        std::size_t idLetters = d.id.size();
        if (d.hasNullText && arg.IsNullValue())
            out += d.nullText;
        else
            idLetters = format::RunHandler(language, d, arg, cache, out);
        format::ApplyPadding(out, start, d.padding, d.width);
        tokens.EndDirective(idLetters);
    }
}

} // namespace brezzet
