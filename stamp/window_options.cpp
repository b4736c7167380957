// The time window's options: -filter, -after:, -before:, -sorted, and the
// check of a windowed request once the walk is done.
#include "stamp/option_table.h"

namespace brezzet::stamp {

namespace {

// A bound read as -at: reads its moment; one that does not read leaves the
// window without it, and its message makes the request fail.
void ReadBound(RequestReading& r, const String& text, std::optional<moment::Instant>& bound) {
    bound = ReadSettingMoment(text, r.request.settings, r.surroundings.clock());
    if (!bound) r.Say("Invalid moment ", text);
}

bool IsWindowRow(const OptionRow& row) {
    return row.read == ReadAfter || row.read == ReadBefore || row.read == ReadSorted;
}

bool IsSpanEndRow(const OptionRow& row) {
    return row.read == ReadUntil || row.read == ReadSince;
}

} // namespace

void ChooseFilter(RequestReading& r, const String&) {
    r.request.mode = Mode::kFilter;
}

void ReadAfter(RequestReading& r, const String& text) {
    ReadBound(r, text, r.request.window.after);
}

void ReadBefore(RequestReading& r, const String& text) {
    ReadBound(r, text, r.request.window.before);
}

void ReadSorted(RequestReading& r, const String&) {
    r.request.window.sorted = true;
}

void CheckWindow(Request& request) {
    std::vector<const OptionRow*> rows;
    bool asked = false;
    for (const String& entry : request.options) {
        rows.push_back(FindOption(entry));
        asked = asked || (rows.back() && IsWindowRow(*rows.back()));
    }
    const Mode mode = request.mode;
    request.windowed = mode == Mode::kFilter || asked;
    if (!request.windowed) return;
    const bool runsWindow = mode == Mode::kFilter || mode == Mode::kConvert;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i]) continue;
        if (IsWindowRow(*rows[i]) && !runsWindow)
            request.messages.push_back({"Needs -filter or -convert: ", request.options[i], true});
        // -filter shows no piece: there -until: and -since: are a window's
        // ends taken for a span's.
        else if (IsSpanEndRow(*rows[i]) && mode == Mode::kFilter)
            request.messages.push_back(
                {"The window is -after: and -before:, not ", request.options[i], true});
    }
}

} // namespace brezzet::stamp
