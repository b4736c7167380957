// The file functions on paths beyond 260 characters, the most that the
// Windows file APIs take where long paths are not enabled: full paths with
// either separator, relative ones, ".." inside them, and a short relative
// path whose full form is long. Each form names the same file deep in a
// folder tree; the functions must date, read, find and replace it.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace {

namespace fs = std::filesystem;
using brezzet::platform::SystemInstant;

// 2023-01-02T03:04:05Z, the file's modification time.
constexpr std::int64_t kModified = 1672628645;

// Six folders of 50 characters: any path down to the file is longer than
// 300 characters, and the first three (the deep current folder) are short
// enough for every system to change into.
std::string Folder(int level) {
    return "folder-" + std::to_string(level) + "-" + std::string(41, 'x');
}
constexpr int kLevels = 6;

// The folders from the level on, each followed by the separator.
std::string FoldersFrom(int level, char separator) {
    std::string path;
    for (int i = level; i < kLevels; ++i)
        path += Folder(i) + separator;
    return path;
}

struct PathCase {
    const char* name;
    int currentLevel; // the current folder: this many levels below the tree's base
    // The deepest folder's path, with a separator at its end.
    std::string (*folder)(const std::string& base, char native);
};

const PathCase kCases[] = {
    {"full, '/' between the folders", 0,
     [](const std::string& base, char) { return base + "/" + FoldersFrom(0, '/'); }},
    {"full, native separators", 0,
     [](const std::string& base, char native) { return base + native + FoldersFrom(0, native); }},
    {"full, with '..'", 0,
     [](const std::string& base, char) {
         return base + "/" + Folder(0) + "/../" + FoldersFrom(0, '/');
     }},
    {"relative", 0, [](const std::string&, char) { return FoldersFrom(0, '/'); }},
    {"relative, starting with '..'", 1,
     [](const std::string&, char) { return "../" + FoldersFrom(0, '/'); }},
    {"short relative, in a deep current folder", 3,
     [](const std::string&, char) { return FoldersFrom(3, '/'); }},
};

// The folders from the base down to the deepest one.
std::vector<fs::path> TreeFolders(const fs::path& base) {
    std::vector<fs::path> folders{base};
    for (int i = 0; i < kLevels; ++i)
        folders.push_back(folders.back() / Folder(i));
    return folders;
}

class LongPath : public ::testing::Test {
  protected:
    void SetUp() override {
        start_ = fs::current_path();
        base_ = fs::temp_directory_path() /
                ("brezzet-" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        RemoveTree();
    }
    void TearDown() override {
        fs::current_path(start_);
        RemoveTree();
    }

    // A fresh tree holding the file "stamped.tr" in its deepest folder, and
    // the current folder this many levels below its base.
    void MakeTree(int currentLevel) {
        fs::current_path(start_);
        RemoveTree();
        const std::vector<fs::path> folders = TreeFolders(base_);
        fs::create_directories(folders.back());
        const fs::path file = folders.back() / "stamped.tr";
        std::ofstream(file, std::ios::binary) << "x";
        fs::last_write_time(file, std::chrono::file_clock::from_sys(
                                      std::chrono::sys_seconds(std::chrono::seconds(kModified))));
        fs::current_path(folders[currentLevel]);
    }

    // The tree goes by the names it holds: the library's own walk through
    // folders (remove_all) stops at 260 characters on Windows.
    void RemoveTree() const {
        const std::vector<fs::path> folders = TreeFolders(base_);
        std::error_code ignored;
        for (const char* name : {"stamped.tr", "written.tr"})
            fs::remove(folders.back() / name, ignored);
        for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder)
            fs::remove(*folder, ignored);
    }

    std::string Base() const { return base_.string(); }

    fs::path start_, base_;
};

TEST_F(LongPath, EveryFileFunctionTakesEachForm) {
    namespace platform = brezzet::platform;
    for (const PathCase& c : kCases) {
        SCOPED_TRACE(c.name);
        MakeTree(c.currentLevel);
        const std::string folder = c.folder(Base(), char(fs::path::preferred_separator));
        const std::string file = folder + "stamped.tr";
        ASSERT_GT(fs::absolute(file).string().size(), 300u);

        SystemInstant modified;
        ASSERT_TRUE(platform::FileModificationTime(file, modified));
        EXPECT_EQ(modified.seconds, kModified);
        EXPECT_EQ(modified.nanosecond, 0);

        std::string bytes;
        EXPECT_TRUE(platform::ReadWholeFile(file, bytes));
        EXPECT_EQ(bytes, "x");
        EXPECT_EQ(platform::FindFilesWithSuffix(folder, ".tr"), std::vector<std::string>{file});

        // The temporary file beside it is long too, and gone afterwards.
        EXPECT_TRUE(platform::ReplaceWholeFile(file, "replaced"));
        EXPECT_TRUE(platform::ReadWholeFile(file, bytes));
        EXPECT_EQ(bytes, "replaced");
        EXPECT_EQ(platform::FindFilesWithSuffix(folder, ".tmp"), std::vector<std::string>{});
        EXPECT_TRUE(platform::WriteWholeFile(folder + "written.tr", "written"));
        EXPECT_TRUE(platform::ReadWholeFile(folder + "written.tr", bytes));
        EXPECT_EQ(bytes, "written");
    }
}

// A long path to nothing fails as a short one does.
TEST_F(LongPath, AMissingFileStaysMissing) {
    MakeTree(0);
    const std::string missing = Base() + "/" + FoldersFrom(0, '/') + "missing.tr";
    SystemInstant modified;
    std::string bytes;
    EXPECT_FALSE(brezzet::platform::FileModificationTime(missing, modified));
    EXPECT_FALSE(brezzet::platform::ReadWholeFile(missing, bytes));
    EXPECT_TRUE(brezzet::platform::FindFilesWithSuffix(missing + "/", ".tr").empty());
}

} // namespace
