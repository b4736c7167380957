/*
 * Answers none from compiling, reading and finding alike, whatever the arguments, so no caller
 * gets a layout or match here.
 */
#include "moment/layout.h"

namespace brezzet::moment {

struct Layout::Steps {};

std::optional<Layout> CompileLayout(std::string_view) {
    return std::nullopt;
}

std::optional<MomentText> ReadByLayout(const Layout&, std::string_view, const ReadingContext&) {
    return std::nullopt;
}

std::optional<LayoutMatch> FindByLayout(const Layout&, std::string_view, const ReadingContext&) {
    return std::nullopt;
}

} // namespace brezzet::moment
