// The process-wide handler registry: an open-addressing hash table keyed by
// (id, value type). Filled at start-up, only read afterwards. The slots are
// small (the ids live side by side in one text), so the standard table's few
// hundred entries take a few pages and are entered without an allocation each.
#include <cstdint>
#include <vector>

#include "format/format.h"

namespace format {

namespace {

struct Slot {
    FormatHandler handler = nullptr; // null: empty slot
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

class Registry {
  public:
    Registry() : slots_(512) {}

    FormatHandler Find(std::string_view id, int type) const {
        std::size_t mask = slots_.size() - 1;
        for (std::size_t i = HashKey(id, type) & mask;; i = (i + 1) & mask) {
            const Slot& s = slots_[i];
            if (!s.handler) return nullptr;
            if (s.type == type && SameId(s, id)) return s.handler;
        }
    }

    void Add(std::string_view id, int type, FormatHandler handler) {
        if (!handler || Find(id, type)) return;
        if ((used_ + 1) * 4 > slots_.size() * 3) Grow();
        Slot slot{handler, std::uint32_t(ids_.size()), std::uint32_t(id.size()), type};
        ids_.append(id);
        Insert(slot);
        ++used_;
    }

  private:
    // Ids are a few letters: a plain loop beats a library call.
    bool SameId(const Slot& s, std::string_view id) const {
        if (s.idLength != id.size()) return false;
        const char* p = ids_.data() + s.idOffset;
        for (std::size_t i = 0; i < id.size(); ++i)
            if (p[i] != id[i]) return false;
        return true;
    }

    std::string_view IdOf(const Slot& s) const {
        return std::string_view(ids_).substr(s.idOffset, s.idLength);
    }

    void Insert(const Slot& slot) {
        std::size_t mask = slots_.size() - 1;
        std::size_t i = HashKey(IdOf(slot), slot.type) & mask;
        while (slots_[i].handler)
            i = (i + 1) & mask;
        slots_[i] = slot;
    }

    void Grow() {
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        for (const Slot& s : old)
            if (s.handler) Insert(s);
    }

    std::vector<Slot> slots_;
    String ids_;
    std::size_t used_ = 0;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

} // namespace

// The standard table goes in before anything else is added or looked up, so
// its entries are the first of their keys whenever a program adds its own.
void AddFormatHandler(int type, const char* id, FormatHandler handler) {
    RegisterStandardFormatters();
    TheRegistry().Add(id, type, handler);
}

FormatHandler FindFormatHandler(std::string_view id, int type) {
    RegisterStandardFormatters();
    return TheRegistry().Find(id, type);
}

} // namespace format
