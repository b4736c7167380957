// The all-number date orders of the locale table's codes, as generated data
// (date_order_data.cpp, made by tools/gen_date_orders.py).
#pragma once

#include <span>

#include <brezzet/language.h>

namespace brezzet::lang {

struct DateOrderRow {
    LanguageCode code; // without character-set field
    char order[4];     // "dmy", "mdy", "ymd" ...
};

// Every row, sorted by code.
std::span<const DateOrderRow> DateOrderTable();

} // namespace brezzet::lang
