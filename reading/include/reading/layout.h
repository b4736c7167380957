// -in:'s exact layouts: a layout written with the engine's directives, whose
// argument numbers name the fields of a moment, read by walking the
// directives that the format tokenizer yields.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>

#include "reading/fields.h"
#include "reading/moment_text.h"
#include "reading/reading_context.h"

namespace brezzet::reading {

// A layout taken apart once, to read many texts.
class Layout {
  public:
    struct Steps;
    explicit Layout(std::shared_ptr<const Steps> steps) : steps_(std::move(steps)) {}
    const Steps& steps() const { return *steps_; }

  private:
    std::shared_ptr<const Steps> steps_;
};

// None when the layout holds anything a reader cannot walk.
std::optional<Layout> CompileLayout(std::string_view layout);

// Reads the whole text by the layout; none when it does not read all of it,
// or what it reads names no moment (Resolve). With miss, where it stopped and
// what it expected there: the step that did not read, text after the
// layout's end, or fields that name no moment (at 0).
std::optional<MomentText> ReadByLayout(const Layout& layout, std::string_view text,
                                       const ReadingContext& context, Miss* miss = nullptr);

// The first place in the line's first 4 KiB where the layout reads; not
// inside a number when the layout begins with one, nor inside a word when it
// begins with a name or a numeral of letters.
std::optional<Found> FindByLayout(const Layout& layout, std::string_view line,
                                  const ReadingContext& context);

} // namespace brezzet::reading
