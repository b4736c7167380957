#include "zone/zone_rules.h"

#include <algorithm>

namespace brezzet::zone::detail {

const ZoneState& StateAt(const ZoneRules& rules, std::int64_t seconds) {
    const std::vector<std::int64_t>& changes = rules.changes;
    // Before the first change the first type holds (the local mean time of
    // the zone's place, in the database's zones); a zone without changes
    // follows its TZ rule throughout.
    if (changes.empty()) return rules.after ? StateAt(*rules.after, seconds) : rules.types[0];
    if (seconds < changes.front()) return rules.types[0];
    if (seconds >= changes.back() && rules.after) return StateAt(*rules.after, seconds);
    std::size_t last =
        std::size_t(std::upper_bound(changes.begin(), changes.end(), seconds) - changes.begin()) -
        1;
    return rules.types[rules.changeType[last]];
}

StateSpan StateSpanAt(const ZoneRules& rules, std::int64_t seconds) {
    const std::vector<std::int64_t>& changes = rules.changes;
    if (changes.empty())
        return rules.after ? StateSpanAt(*rules.after, seconds) : StateSpan{&rules.types[0]};
    if (seconds < changes.front()) return {&rules.types[0], StateSpan().begin, changes.front()};
    if (seconds >= changes.back() && rules.after) {
        StateSpan span = StateSpanAt(*rules.after, seconds);
        // The rule takes over at the last change.
        if (span.begin < changes.back()) span.begin = changes.back();
        return span;
    }
    const std::size_t last =
        std::size_t(std::upper_bound(changes.begin(), changes.end(), seconds) - changes.begin()) -
        1;
    return {&rules.types[rules.changeType[last]], changes[last],
            last + 1 < changes.size() ? changes[last + 1] : StateSpan().end};
}

} // namespace brezzet::zone::detail
