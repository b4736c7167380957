#include "lang/date_order.h"

#include <algorithm>

#include "date_order_data.h"
#include "lang/lookup.h"

namespace brezzet::lang {

std::string_view AllNumberDateOrder(LanguageCode code) {
    code &= kLanguageMask;
    std::span<const DateOrderRow> rows = DateOrderTable();
    auto row = std::lower_bound(rows.begin(), rows.end(), code,
                                [](const DateOrderRow& r, LanguageCode c) { return r.code < c; });
    if (row == rows.end() || row->code != code) return {};
    return row->order;
}

bool WritesDayBeforeMonth(LanguageCode code) {
    std::string_view order = AllNumberDateOrder(code);
    return !order.empty() && order.find('d') < order.find('m');
}

} // namespace brezzet::lang
