/*
 * Builds the command's help texts from the option table, where inUsage decides which of the two
 * lists shows a row.
 */
#include "usage.h"

#include "stamp/option_table.h"

#ifndef BREZZET_VERSION
#error "the build passes the project's version as BREZZET_VERSION"
#endif

namespace brezzet::stamp {

String UsageText() {
    String text = "Usage:\nbrezzet\n";
    for (const OptionRow& row : OptionRows())
        if (row.help && row.inUsage) (text += row.help) += '\n';
    text += "\nEx: brezzet -date:%02d%02d%02d -decor:-- -time:%d:%d:%d\n  brezzet -default2";
    return text;
}

String HelpText() {
    String text = UsageText() + '\n';
    for (const OptionRow& row : OptionRows())
        if (row.help && !row.inUsage) (text += row.help) += '\n';
    return text;
}

String VersionText() {
    // The literals are joined at compile time, so BREZZET_VERSION must be defined as a quoted
    // string.
    return "brezzet " BREZZET_VERSION "\n";
}

} // namespace brezzet::stamp
