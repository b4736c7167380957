// The handlers a program adds: an open-addressing hash table keyed by
// (id, value type), behind the standard table. It is empty (and allocates
// nothing) until a program adds its first handler.
#include "format/registry.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace brezzet::format {

namespace {

struct Slot {
    const HandlerRow* row = nullptr; // null: empty slot
    std::uint32_t idOffset = 0;      // the id is ids_[idOffset, idOffset + idLength)
    std::uint32_t idLength = 0;
    int type = 0;
};

std::size_t HashKey(std::string_view id, int type) {
    std::size_t h = 2166136261u ^ std::size_t(type);
    for (unsigned char c : id)
        h = (h ^ c) * 16777619u;
    return h;
}

// Runs a program's handler with a request of its own and appends its text.
void RunProgramHandler(const HandlerRequest& r, Output& out) {
    FormatRequest request;
    request.language = r.language;
    request.value = r.value;
    request.formatText.assign(r.formatText);
    request.id.assign(r.id);
    out += r.params.program(request);
}

// A program's own handlers by (id, type), the ids side by side in one text.
class ProgramHandlerTable {
  public:
    const HandlerRow* Find(std::string_view id, int type) const {
        if (slots_.empty()) return nullptr;
        std::size_t mask = slots_.size() - 1;
        for (std::size_t i = HashKey(id, type) & mask;; i = (i + 1) & mask) {
            const Slot& s = slots_[i];
            if (!s.row) return nullptr;
            if (s.type == type && IdOf(s) == id) return s.row;
        }
    }

    void Add(std::string_view id, int type, FormatHandler handler) {
        if (!handler || Find(id, type)) return;
        if ((rows_.size() + 1) * 4 > slots_.size() * 3) Grow();
        HandlerRow& row = *rows_.emplace_back(std::make_unique<HandlerRow>());
        row.types = TypeBit(type);
        row.run = RunProgramHandler;
        row.params.program = handler;
        Slot slot{&row, std::uint32_t(ids_.size()), std::uint32_t(id.size()), type};
        ids_.append(id);
        Insert(slot);
    }

  private:
    std::string_view IdOf(const Slot& s) const {
        return std::string_view(ids_).substr(s.idOffset, s.idLength);
    }

    void Insert(const Slot& slot) {
        std::size_t mask = slots_.size() - 1;
        std::size_t i = HashKey(IdOf(slot), slot.type) & mask;
        while (slots_[i].row)
            i = (i + 1) & mask;
        slots_[i] = slot;
    }

    void Grow() {
        std::vector<Slot> old(slots_.empty() ? 16 : slots_.size() * 2);
        old.swap(slots_);
        for (const Slot& s : old)
            if (s.row) Insert(s);
    }

    std::vector<Slot> slots_;
    String ids_;
    std::vector<std::unique_ptr<HandlerRow>> rows_; // each row stays where it is
};

ProgramHandlerTable& ProgramHandlers() {
    static ProgramHandlerTable table;
    return table;
}

} // namespace

const HandlerRow* FindHandler(std::string_view id, int type) {
    if (const HandlerRow* row = FindStandardRow(id, type)) return row;
    return ProgramHandlers().Find(id, type);
}

const HandlerRow* LookUpOtherHandler(std::string_view id, int type) {
    if (const HandlerRow* row = ProgramHandlers().Find(id, type)) return row;
    return FindHandler(id, kAnyValueType);
}

} // namespace brezzet::format

namespace brezzet {

// A key of the standard table keeps its handler: the program's is dropped.
void AddFormatHandler(ValueType type, const char* id, FormatHandler handler) {
    if (format::FindStandardRow(id, type)) return;
    format::ProgramHandlers().Add(id, type, handler);
}

} // namespace brezzet
