#include "stamp/request.h"

#include <algorithm>

#include "stamp/option_table.h"

namespace brezzet::stamp {

namespace {

bool FileTime(const String& path, platform::SystemInstant& modified) {
    return platform::FileModificationTime(path, modified);
}

bool HasArgument(const std::vector<String>& arguments, std::string_view name) {
    return std::find(arguments.begin(), arguments.end(), name) != arguments.end();
}

// The text of an entry after the name of its row.
String TextAfter(const String& entry, const OptionRow& row) {
    return entry.substr(row.name.size());
}

// The settings' two passes over the list, their rows found once, then the
// check of the shift; the messages in list order.
void ReadSettingsOf(RequestReading& r, const std::vector<const OptionRow*>& rows) {
    const OptionList& options = r.request.options;
    for (const OptionKind kind : {OptionKind::kSetting, OptionKind::kLateSetting})
        for (r.entry = 0; r.entry < options.size(); ++r.entry)
            if (rows[r.entry] && rows[r.entry]->kind == kind)
                rows[r.entry]->read(r, TextAfter(options[r.entry], *rows[r.entry]));
    CheckShift(r);
    CheckEvery(r);
    for (std::optional<Message>& message : r.said)
        if (message) r.request.messages.push_back(std::move(*message));
}

// The whole-stamp entry that counts: the last whose text can be written;
// none when there is none.
std::optional<std::size_t> WholeStampEntry(const OptionList& options,
                                           const std::vector<const OptionRow*>& rows) {
    std::optional<std::size_t> whole;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i] && rows[i]->kind == OptionKind::kWholeStamp &&
            IsWholeStampText(*rows[i], TextAfter(options[i], *rows[i])))
            whole = i;
    return whole;
}

// Whether an entry beside a whole-stamp piece is left out: a piece, a
// decoration or a switch that chooses pieces. The message names those that
// the command line gave; a column's own entries go without one.
bool LeftOutBeside(const OptionRow& row) {
    return row.kind == OptionKind::kPiece || row.kind == OptionKind::kDecor || row.choosesPieces;
}

std::vector<const OptionRow*> RowsOf(const OptionList& options) {
    std::vector<const OptionRow*> rows(options.size());
    for (std::size_t i = 0; i < options.size(); ++i)
        rows[i] = FindOption(options[i]);
    return rows;
}

} // namespace

const Surroundings& SystemSurroundings() {
    static constexpr Surroundings kSystem{moment::ReadClock, FileTime, zone::FindTimeZone,
                                          IsStampLanguage, CurrentLanguage};
    return kSystem;
}

Request ReadRequest(const std::vector<String>& arguments, const Surroundings& surroundings) {
    Request request;
    std::vector<std::optional<Message>> said;
    RequestReading reading{request, surroundings, said};
    for (const OptionRow& row : OptionRows())
        if (row.kind == OptionKind::kArgument && HasArgument(arguments, row.name)) {
            row.read(reading, {});
            return request;
        }
    request.options = DefaultOptions(arguments);
    MergeArguments(request.options, arguments);
    const std::vector<const OptionRow*> rows = RowsOf(request.options);
    said.resize(request.options.size());
    ReadSettingsOf(reading, rows);
    request.language =
        request.settings.language ? request.settings.language : surroundings.currentLanguage();
    const std::optional<std::size_t> whole = WholeStampEntry(request.options, rows);
    // The walk: the pieces, the mode and the walk's own messages, in list
    // order.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const String& entry = request.options[i];
        const OptionRow* row = rows[i];
        if (!row) {
            request.messages.push_back({"Unknown option ", entry, true});
            continue;
        }
        const std::string_view text = std::string_view(entry).substr(row->name.size());
        if (whole && LeftOutBeside(*row)) {
            if (HasArgument(arguments, entry))
                request.messages.push_back(
                    {"Cannot combine " + entry + " with ", request.options[*whole], true});
            continue;
        }
        switch (row->kind) {
        case OptionKind::kWholeStamp:
            if (!IsWholeStampText(*row, text))
                request.messages.push_back({"Invalid format ", String(text), true});
            else if (i == *whole)
                request.pieces.push_back(
                    {pieces::PieceOf(row->name), text, request.settings.language});
            break;
        case OptionKind::kPiece:
            request.pieces.push_back({pieces::PieceOf(row->name), text});
            break;
        case OptionKind::kDecor: request.pieces.push_back({nullptr, text}); break;
        case OptionKind::kSwitch:
        case OptionKind::kMode:
            reading.entry = i;
            if (row->read) row->read(reading, String(text));
            break;
        default: break;
        }
    }
    CheckWindow(request);
    ChooseRun(request);
    return request;
}

void WriteMessages(const std::vector<Message>& messages, frame::Stream& out) {
    for (const Message& message : messages) {
        out.PutText(message.text.c_str());
        out.PutString(message.subject);
        if (message.endsLine) out.PutText("\n");
    }
}

} // namespace brezzet::stamp
