// The engine's output buffer against a String doing the same appends: texts
// that stay inside the buffer, fill it exactly, and outgrow it once or
// several times, with inserts before and after it grows.
#include <gtest/gtest.h>

#include <string>

#include "format/output.h"

namespace brezzet::format {
namespace {

struct Case {
    std::size_t length; // bytes appended in all
    std::size_t piece;  // bytes per append
};

// Appends `length` bytes in pieces (a counting pattern, so that a byte in the
// wrong place shows), alternately by +=, by Extend and by Reserve and Commit,
// with a few spaces inserted at the front and in the middle along the way.
void Build(Output& out, String& model, const Case& c) {
    for (std::size_t done = 0, step = 0; done < c.length; ++step) {
        const std::size_t n = std::min(c.piece, c.length - done);
        String piece;
        for (std::size_t i = 0; i < n; ++i)
            piece += char('a' + (done + i) % 26);
        switch (step % 3) {
        case 0: out += piece; break;
        case 1: piece.copy(out.Extend(n), n); break;
        case 2: {
            char* at = out.Reserve(n);
            piece.copy(at, n);
            out.Commit(at + n);
            break;
        }
        }
        model += piece;
        done += n;
        if (step % 5 == 4) {
            out.Insert(0, 2, ' ');
            model.insert(0, 2, ' ');
            out.Insert(out.Size() / 2, 1, '.');
            model.insert(model.size() / 2, 1, '.');
        }
    }
}

class OutputText : public testing::TestWithParam<Case> {};

TEST_P(OutputText, HoldsWhatAStringHolds) {
    Output out;
    String model;
    Build(out, model, GetParam());
    EXPECT_EQ(out.Size(), model.size());
    EXPECT_EQ(out.View(), model);
    EXPECT_EQ(out.Take(), model);
}

TEST_P(OutputText, CutsAndAppendsAgain) {
    Output out;
    String model;
    Build(out, model, GetParam());
    out.Truncate(model.size() / 2);
    model.resize(model.size() / 2);
    out.Append(300, '-');
    model.append(300, '-');
    out += 'z';
    model += 'z';
    EXPECT_EQ(out.Take(), model);
}

INSTANTIATE_TEST_SUITE_P(Cases, OutputText,
                         testing::Values(Case{0, 1}, Case{1, 1}, Case{15, 4}, Case{16, 16},
                                         Case{255, 7}, Case{256, 1}, Case{257, 300}, Case{1000, 7},
                                         Case{5000, 999}));

} // namespace
} // namespace brezzet::format
