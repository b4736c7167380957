// The process-wide handler registry: an open-addressing hash table keyed by
// (id, value type). Filled at start-up, only read afterwards.
#include <vector>

#include "format/format.h"

namespace format {

namespace {

struct Slot {
    String id;
    int type = -1; // -1: empty slot
    FormatHandler handler = nullptr;
};

std::size_t HashKey(std::string_view id, int type) {
    std::size_t h = 2166136261u ^ std::size_t(type);
    for (unsigned char c : id)
        h = (h ^ c) * 16777619u;
    return h;
}

// Ids are a few letters: a plain loop beats a library call.
bool SameId(const String& a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < b.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

class Registry {
  public:
    Registry() : slots_(512) {}

    FormatHandler Find(std::string_view id, int type) const {
        std::size_t mask = slots_.size() - 1;
        for (std::size_t i = HashKey(id, type) & mask;; i = (i + 1) & mask) {
            const Slot& s = slots_[i];
            if (s.type < 0) return nullptr;
            if (s.type == type && SameId(s.id, id)) return s.handler;
        }
    }

    void Add(std::string_view id, int type, FormatHandler handler) {
        if (Find(id, type)) return;
        if ((used_ + 1) * 2 > slots_.size()) Grow();
        Insert(Slot{String(id), type, handler});
        ++used_;
    }

  private:
    void Insert(Slot slot) {
        std::size_t mask = slots_.size() - 1;
        std::size_t i = HashKey(slot.id, slot.type) & mask;
        while (slots_[i].type >= 0)
            i = (i + 1) & mask;
        slots_[i] = std::move(slot);
    }

    void Grow() {
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        for (Slot& s : old)
            if (s.type >= 0) Insert(std::move(s));
    }

    std::vector<Slot> slots_;
    std::size_t used_ = 0;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

} // namespace

void AddFormatHandler(int type, const char* id, FormatHandler handler) {
    TheRegistry().Add(id, type, handler);
}

FormatHandler FindFormatHandler(std::string_view id, int type) {
    return TheRegistry().Find(id, type);
}

} // namespace format
