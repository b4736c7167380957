#include <cstdlib>

#include "frame/application.h"
#include "frame/console.h"
#include "lang/lookup.h"
#include "lang/translation_files.h"
#include "platform/platform.h"
#include "text/charset.h"

namespace brezzet::frame {

namespace {

const std::u16string_view kExportArgument = u"--export-tr";

} // namespace

void StartApplication(int argc, const char* const* argv) {
    SelectLanguage(kEnUs);
    for (int i = 1; i < argc; ++i)
        RawArguments().push_back(text::Utf8ToWide(argv[i]));
    // The environment map is captured on its first use (EnvironmentMap).
    // The translation files beside the program are found now and read when a
    // text beyond the English ones is first needed (the export reads them):
    // a stamp, which looks up English texts only, reads none.
    lang::LoadLanguageFiles(platform::ExecutableFolder());
    const std::vector<WString>& args = RawArguments();
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == kExportArgument) {
            lang::ExportTranslations(args, i);
            std::exit(0);
        }
    }
}

void RunApplicationBody(void (*body)()) {
    try {
        body();
    } catch (const ExitExc&) {
    }
    // What the console stream holds goes out now, however the body ended;
    // its destructor does the same for an exit from elsewhere (the export).
    ConsoleOutput().Flush();
}

int& ApplicationExitCode() {
    static int code = 0;
    return code;
}

} // namespace brezzet::frame
