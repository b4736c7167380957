// The held line head of -convert: over every cut of lines into pieces, the
// head of each line is its first 4 KiB (without more), complete once the line
// ends or they have all arrived, and the head and the rest give the line
// back.
#include <gtest/gtest.h>

#include "runs/line_head.h"

namespace brezzet::runs {
namespace {

constexpr std::size_t kHead = LineHead::kSize;

// The input cut into chunks of the sizes (the last one takes the rest), fed
// through a splitter and the head: each head in brackets, the rest as it
// passes.
String Through(const String& input, const std::vector<std::size_t>& cuts,
               std::vector<String>* heads = nullptr) {
    LineSplitter splitter;
    LineHead head;
    String out;
    std::size_t at = 0;
    for (std::size_t i = 0; at < input.size(); ++i) {
        const std::size_t n = i < cuts.size() ? cuts[i] : input.size() - at;
        const String chunk = input.substr(at, n);
        at += chunk.size();
        splitter.Feed(chunk);
        for (LinePiece piece; splitter.Next(piece);) {
            const LineHead::Part part = head.Take(piece);
            if (part.complete) {
                out += "[" + String(part.head) + "]";
                if (heads) heads->emplace_back(part.head);
            }
            out += part.rest;
        }
    }
    if (const std::string_view held = head.Finish(); !held.empty()) {
        out += "[" + String(held) + "]";
        if (heads) heads->emplace_back(held);
    }
    return out;
}

TEST(LineHead, IsTheLinesFirstFourKibibytesWhereverTheReadsEnd) {
    const String longLine = String(kHead + 10, 'x') + "\n";
    const String exact = String(kHead - 1, 'y') + "\n";
    const struct Row {
        const char* label;
        String input;
        std::vector<std::size_t> cuts;
        String expected;
    } rows[] = {
        {"short lines in one read", "a\nb\n", {}, "[a\n][b\n]"},
        {"a line across reads", "abc\nd\n", {1, 2}, "[abc\n][d\n]"},
        {"a line end alone in a read", "ab\n", {2}, "[ab\n]"},
        {"the last line without a line end", "a\nbc", {3}, "[a\n][bc]"},
        {"a long line in one read",
         longLine,
         {},
         "[" + longLine.substr(0, kHead) + "]xxxxxxxxxx\n"},
        {"a long line across reads",
         longLine,
         {100, kHead - 100, 5},
         "[" + longLine.substr(0, kHead) + "]xxxxxxxxxx\n"},
        {"a long line whose head ends a read",
         longLine,
         {kHead},
         "[" + longLine.substr(0, kHead) + "]xxxxxxxxxx\n"},
        {"a line of exactly the head, line end included", exact, {}, "[" + exact + "]"},
        {"the same across reads", exact, {kHead / 2}, "[" + exact + "]"},
        {"a long last line without a line end",
         String(kHead + 3, 'z'),
         {7},
         "[" + String(kHead, 'z') + "]zzz"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(Through(r.input, r.cuts), r.expected) << r.label;
}

TEST(LineHead, EveryCutGivesTheSameHeads) {
    // Lines around the head's size, and short ones between them.
    String input;
    for (const std::size_t size : {kHead - 2, kHead - 1, kHead, kHead + 1, std::size_t(3)})
        input += String(size, char('a' + size % 26)) + "\n";
    input += "tail";
    std::vector<String> reference;
    const String whole = Through(input, {}, &reference);
    for (const std::size_t cut : {1, 2, 3, 100, 4095, 4096, 4097, 8191}) {
        std::vector<String> heads;
        EXPECT_EQ(Through(input, std::vector<std::size_t>(input.size() / cut + 1, cut), &heads),
                  whole)
            << cut;
        EXPECT_EQ(heads, reference) << cut;
    }
    std::vector<std::size_t> sizes;
    for (const String& head : reference)
        sizes.push_back(head.size());
    EXPECT_EQ(sizes, (std::vector<std::size_t>{kHead - 1, kHead, kHead, kHead, 4, 4}));
}

} // namespace
} // namespace brezzet::runs
