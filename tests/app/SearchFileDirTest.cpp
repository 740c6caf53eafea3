/*
 * Runs the folder, path and shell helpers of SearchFileDir on real files. The fixture fills a
 * fresh temporary folder before each of its tests, and these read the outcome back mostly through
 * listing(), which turns the found entries into one line of text. The path and shell tests need no
 * such folder and stand outside the fixture.
 */
#include "app/SearchFileDir.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "tests/support/Disk.h"
#include "tools/driver/TemporaryFolder.h"

namespace {

class Folders : public testing::Test {
 protected:
  Folders() {
    // The three bytes of "123" are the size that listing() prints, and "d/inner" brings in the sub
    // folder d.
    for (const char* name : {"b.png", "a.png", "C.txt", ".png", "d/inner"}) saveFile(folder / name, "123");
  }

  std::string listing(const std::vector<std::string>& suffixes, bool dirsOnly = false) const {
    std::vector<FileAttributeInfo> entries;
    EXPECT_TRUE(SearchFileDir::searchFileList(folder.path(), entries, suffixes, dirsOnly));
    std::string text;
    for (const auto& [name, type, status] : entries) {
      // A folder gets a slash and no space, a file its size and a space, so the expected texts end
      // in "d/".
      text +=
          name + (type == FileAttributeInfo::Directory ? "/" : ":" + std::to_string(status.st_size) + " ");
    }
    return text;
  }

  driver::TemporaryFolder folder;
};

TEST_F(Folders, AreListedByNameWithTheMatchingFiles) {
  EXPECT_EQ(listing({".png"}), "a.png:3 b.png:3 d/");
  // Names are ordered by byte value, which puts C.txt before a.png. A file called just ".png"
  // matches "*.*" but not the suffix ".png".
  EXPECT_EQ(listing({"*.*"}), ".png:3 C.txt:3 a.png:3 b.png:3 d/");
  EXPECT_EQ(listing({}), "d/");
  EXPECT_EQ(listing({"*.*"}, /*dirsOnly=*/true), "d/");
  std::vector<FileAttributeInfo> entries;
  EXPECT_FALSE(SearchFileDir::searchFileList(folder / "missing", entries, {""}, false));
}

TEST_F(Folders, ClearingSparesOnlySubFoldersWithContent) {
  SearchFileDir::buildPath(folder / "empty");
  std::filesystem::create_directory_symlink(folder / "d", folder / "link");
  // The link has to go as a link and must not be followed: d/inner still has its 3 bytes
  // afterwards.
  SearchFileDir::clearPath(folder.path());
  EXPECT_EQ(listing({""}), "d/");
  EXPECT_EQ(SearchFileDir::getPathSize(folder / "d/inner"), 3);
}

TEST_F(Folders, AreMadeOneLevelAtATime) {
  // Clearing a folder that does not exist creates it.
  SearchFileDir::clearPath(folder / "new");
  EXPECT_TRUE(SearchFileDir::isDir(folder / "new"));
  // With x missing, nothing is made, not even x itself.
  SearchFileDir::buildPath(folder / "x/y");
  EXPECT_FALSE(SearchFileDir::isHaveThisFile(folder / "x"));
}

TEST(Paths, AreTakenApartAndResolved) {
  // The text is a/b\c\d, so 3 is its first backslash, not the slash at 1 or the last backslash at
  // 5.
  EXPECT_EQ(SearchFileDir::getSeparatorPos("a/b\\c\\d"), 3);
  EXPECT_EQ(SearchFileDir::getLastSeparatorPos("a/b/c"), 3);
  EXPECT_EQ(SearchFileDir::getSeparatorPos("a"), -1);

  SearchFileDir::getInstance()->initRootPath();
  std::string path = "usr/../etc";
  // The argument is rewritten in place: "usr/.." cancels out and "etc" remains.
  EXPECT_TRUE(SearchFileDir::getInstance()->isRootPath(path));
  EXPECT_EQ(path, "etc");
}

TEST(Shell, ReturnsEverythingThatACommandPrints) {
  // The output has 3000 characters, so a result that ended after one small read would fail here.
  EXPECT_EQ(SearchFileDir::cmd_system("printf '%3000s' x"), std::string(2999, ' ') + 'x');
}

}  // namespace
