// Standard input read at offsets: a regular file given as standard input
// tells its size and hands out the bytes at any offset, as often as asked;
// the null device is no such file. Standard input is replaced with freopen,
// which on Windows hands the new handle to SetStdHandle too.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/platform.h"

namespace {

namespace fs = std::filesystem;
using brezzet::platform::ReadStandardInputAt;
using brezzet::platform::StandardInputFileSize;

// A file of the bytes, made standard input for the test's length.
class InputFile {
  public:
    explicit InputFile(const std::string& bytes)
        : path_(fs::temp_directory_path() /
                ("brezzet-positioned-" +
                 std::to_string(std::uintptr_t(this) ^ std::uintptr_t(bytes.size())) + ".txt")) {
        std::ofstream(path_, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
        opened_ = std::freopen(path_.string().c_str(), "rb", stdin) != nullptr;
    }
    ~InputFile() {
        std::freopen(kNullDevice, "rb", stdin);
        std::error_code ignored;
        fs::remove(path_, ignored);
    }
    bool Opened() const { return opened_; }

#ifdef _WIN32
    static constexpr const char* kNullDevice = "NUL";
#else
    static constexpr const char* kNullDevice = "/dev/null";
#endif

  private:
    fs::path path_;
    bool opened_ = false;
};

// Bytes that differ from their neighbours, NUL, CR and LF among them, so that
// a read from a wrong offset or of a wrong length shows.
std::string Pattern(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + i / 251) & 0xFF);
    return bytes;
}

// The result of one positioned read: the count, and the bytes when it read.
struct Read {
    std::ptrdiff_t count;
    std::string bytes;
    friend bool operator==(const Read&, const Read&) = default;
};

Read ReadAt(std::int64_t offset, std::size_t room) {
    std::string buffer(room, '\x55');
    const std::ptrdiff_t n = ReadStandardInputAt(offset, buffer.data(), room);
    return {n, n > 0 ? buffer.substr(0, std::size_t(n)) : std::string()};
}

void PrintTo(const Read& r, std::ostream* os) {
    *os << r.count << " bytes";
}

TEST(PositionedRead, AFileTellsItsSizeAndGivesTheBytesAtAnyOffset) {
    // Larger than one read of the line loop, and of an odd size.
    constexpr std::size_t kSize = 300001;
    const std::string bytes = Pattern(kSize);
    InputFile input(bytes);
    ASSERT_TRUE(input.Opened());
    std::int64_t size = -1;
    ASSERT_TRUE(StandardInputFileSize(size));
    EXPECT_EQ(size, std::int64_t(kSize));

    const struct Row {
        const char* label;
        std::int64_t offset;
        std::size_t room;
        std::ptrdiff_t count; // the bytes are those of the file from the offset
    } rows[] = {
        {"the start", 0, 10, 10},
        {"the middle", 131071, 4096, 4096},
        {"across a 64 KiB boundary", 65530, 12, 12},
        {"the end cuts the read short", std::int64_t(kSize) - 5, 10, 5},
        {"the last byte", std::int64_t(kSize) - 1, 1, 1},
        {"at the end", std::int64_t(kSize), 10, 0},
        {"beyond the end", std::int64_t(kSize) + 100, 10, 0},
        {"far beyond 4 GiB", std::int64_t(1) << 33, 10, 0},
        {"no room", 5, 0, 0},
        {"the whole file in one read", 0, kSize + 100, std::ptrdiff_t(kSize)},
        {"a negative offset", -1, 10, -1},
    };
    // Twice over, the second time backwards: a positioned read consumes
    // nothing, so the same offset gives the same bytes again.
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < std::size(rows); ++i) {
            const Row& r = rows[pass == 0 ? i : std::size(rows) - 1 - i];
            const std::string expected =
                r.count > 0 ? bytes.substr(std::size_t(r.offset), std::size_t(r.count)) : "";
            EXPECT_EQ(ReadAt(r.offset, r.room), (Read{r.count, expected}))
                << r.label << ", pass " << pass;
        }
    }
}

TEST(PositionedRead, AnEmptyFileIsAFileOfNoBytes) {
    InputFile input("");
    ASSERT_TRUE(input.Opened());
    std::int64_t size = -1;
    ASSERT_TRUE(StandardInputFileSize(size));
    EXPECT_EQ(size, 0);
    EXPECT_EQ(ReadAt(0, 16), (Read{0, ""}));
}

TEST(PositionedRead, TheNullDeviceIsNoFile) {
    ASSERT_NE(std::freopen(InputFile::kNullDevice, "rb", stdin), nullptr);
    std::int64_t size = 12345;
    EXPECT_FALSE(StandardInputFileSize(size));
    EXPECT_EQ(size, 12345); // untouched
    EXPECT_EQ(ReadAt(0, 16).count, -1);
}

} // namespace
