/*
 * Keeps the raw arguments and converts them once per default character set.
 */
#include <map>

#include "frame/application.h"
#include "text/charset.h"

namespace brezzet::frame {

std::vector<WString>& RawArguments() {
    static std::vector<WString> arguments;
    return arguments;
}

const std::vector<String>& CommandLineArgs() {
    static std::map<int, std::vector<String>> cache;
    int charset = text::DefaultCharset();
    auto [it, added] = cache.try_emplace(charset);
    // A cached list is never rebuilt, so RawArguments must be filled before the first call for a
    // charset.
    if (added)
        for (const WString& arg : RawArguments())
            it->second.push_back(text::FromUtf8(text::WideToUtf8(arg), charset));
    return it->second;
}

} // namespace brezzet::frame
