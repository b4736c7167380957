// The directory search that finds translation files: the suffix in any
// letter case, regular files only, and every entry of a folder larger than
// one read of its entries.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace {

namespace fs = std::filesystem;

class DirectorySearch : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("brezzet-search-" +
                   std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    void Touch(const std::string& name) const { std::ofstream(folder_ / name) << "x"; }
    std::string Folder() const { return folder_.string() + "/"; }

    // The names found, without the folder, sorted.
    std::vector<std::string> Found() const {
        std::vector<std::string> names;
        for (const std::string& path : brezzet::platform::FindFilesWithSuffix(Folder(), ".tr")) {
            EXPECT_EQ(path.rfind(Folder(), 0), 0u) << path;
            names.push_back(path.substr(Folder().size()));
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path folder_;
};

TEST_F(DirectorySearch, TakesTheSuffixInAnyCaseAndRegularFilesOnly) {
    for (const char* name : {"a.tr", "B.TR", "c.Tr", "d.trx", "e.tr.tmp", "tr", "f_tr"})
        Touch(name);
    fs::create_directory(folder_ / "dir.tr");
    EXPECT_EQ(Found(), (std::vector<std::string>{"B.TR", "a.tr", "c.Tr"}));
}

TEST_F(DirectorySearch, EmptyAndMissingFoldersGiveNothing) {
    EXPECT_TRUE(Found().empty());
    EXPECT_TRUE(brezzet::platform::FindFilesWithSuffix(Folder() + "missing/", ".tr").empty());
}

// Several hundred long names fill more than one read of a folder's entries.
TEST_F(DirectorySearch, FindsEveryEntryOfALargeFolder) {
    std::vector<std::string> expected;
    for (int i = 0; i < 600; ++i) {
        const std::string stem = "translation-file-with-a-long-name-number-" + std::to_string(i);
        Touch(stem + ".tr");
        Touch(stem + ".txt");
        expected.push_back(stem + ".tr");
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Found(), expected);
}

} // namespace
