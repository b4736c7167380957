// The format engine: FormatValues, the handler registry and the request that
// the engine hands to a handler.
#pragma once

#include <concepts>

#include <brezzet/language.h>
#include <brezzet/value.h>

namespace brezzet {

// What a handler receives for one directive.
struct FormatRequest {
    LanguageCode language = 0; // the language given to FormatValues
    Value value;               // the selected argument
    String formatText;         // the directive's text between "%" and the id
    String id;                 // the id the handler was found under (may be empty)
};

using FormatHandler = String (*)(const FormatRequest& request);

// Adds (id, type) -> handler unless the key is present (first one wins).
// type is a value type number or kAnyValueType. The standard handlers come
// first: a key of the standard table keeps its standard handler.
void AddFormatHandler(ValueType type, const char* id, FormatHandler handler);

// Formats the arguments by the format text in the language (0 = current).
String FormatValues(LanguageCode language, const char* format, const Value* const* args, int count);

// The same in the current language.
inline String FormatValues(const char* format, const Value* const* args, int count) {
    return FormatValues(CurrentLanguage(), format, args, count);
}

// Convenience form for up to six Values, passed in the written order.
template <std::same_as<Value>... Values>
String FormatValues(const char* format, const Values&... values) {
    static_assert(sizeof...(Values) <= 6, "at most six arguments");
    if constexpr (sizeof...(Values) == 0) {
        return FormatValues(format, nullptr, 0);
    } else {
        const Value* args[] = {&values...};
        return FormatValues(format, args, int(sizeof...(Values)));
    }
}

} // namespace brezzet
