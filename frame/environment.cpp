#include <unordered_map>

#include "frame/application.h"
#include "platform/platform.h"
#include "text/case.h"

namespace brezzet::frame {

Environment ParseEnvironmentBlock(std::u16string_view block) {
    Environment env;
    std::unordered_map<WString, std::size_t> position;
    std::size_t i = 0;
    while (i < block.size() && block[i] != 0) {
        std::size_t end = block.find(u'\0', i);
        if (end == std::u16string_view::npos) end = block.size();
        std::u16string_view entry = block.substr(i, end - i);
        // A "=" in the first position belongs to the name ("=C:=C:\dir").
        std::size_t eq = entry.find(u'=', 1);
        WString name(entry.substr(0, eq));
        WString value = eq == std::u16string_view::npos ? WString() : WString(entry.substr(eq + 1));
        for (char16_t& u : name)
            u = text::ToUpperUnit(u);
        auto [it, added] = position.try_emplace(name, env.size());
        if (added)
            env.push_back({std::move(name), std::move(value)});
        else
            env[it->second].value = std::move(value);
        i = end + 1;
    }
    return env;
}

namespace {
struct CapturedEnvironment {
    Environment map;
    bool captured = false;
};

CapturedEnvironment& TheEnvironment() {
    static CapturedEnvironment env;
    return env;
}
} // namespace

// The map is read from the process environment on its first use: the stamp
// never consults it, and nothing in the process changes the environment, so
// a start without a reader saves the whole conversion.
const Environment& EnvironmentMap() {
    CapturedEnvironment& env = TheEnvironment();
    if (!env.captured) CaptureEnvironment();
    return env.map;
}

void CaptureEnvironment() {
    CapturedEnvironment& env = TheEnvironment();
    env.map = ParseEnvironmentBlock(platform::ReadEnvironmentBlock());
    env.captured = true;
}

} // namespace brezzet::frame
