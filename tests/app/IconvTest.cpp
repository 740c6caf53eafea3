/*
 * Checks the text helpers of the app: cache file names made from addresses, Base64 in both
 * directions, and the normalisation and conversion of UTF-8 and GBK text. Most tests run a table
 * of inputs and expected outputs through the functions. Two helpers undo part of the work for
 * comparison: one splits a cache name at its digest, the other turns GBK back into UTF-8.
 */
#include "app/Iconv.h"

#include <gmock/gmock.h>

#include <climits>
#include <cstdlib>
#include <set>

#include "app/Base64.h"
#include "app/Normalize.h"
#include "tests/support/Disk.h"
#include "tools/driver/TemporaryFolder.h"

namespace {

using namespace std::string_literals;

// What a cache name says before its digest, and the digest itself.
std::pair<std::string, std::string> readableAndDigest(const std::string& name) {
  // Searched from the end, because the readable part may hold a '~' of its own while the
  // hexadecimal digest cannot. A name without the mark has no digest.
  const std::size_t mark = name.rfind('~');
  if (mark == std::string::npos) return {name, ""};
  return {name.substr(0, mark), name.substr(mark + 1)};
}

TEST(CacheName, IsNeverAPath) {
  // Slashes, backslashes and colons each become an underscore, so "://" gives three. Dots may
  // stay, since ".." leads nowhere without a separator.
  const std::pair<std::string, std::string> cases[] = {
      {"http://h:80/a\\b.png?x=1&y=%2F", "http___h_80_a_b.png?x=1&y=%2F"},
      {"https://h/../../login.txt", "https___h_.._.._login.txt"},
      {"../login.txt", ".._login.txt"},
      {"/etc/passwd", "_etc_passwd"},
  };
  for (const auto& [url, readable] : cases) {
    const std::string name = Iconv::URL2STR(url);
    EXPECT_EQ(readableAndDigest(name).first, readable);
    EXPECT_THAT(readableAndDigest(name).second, testing::MatchesRegex("[0-9a-f]{16}")) << name;
  }
  // A plain file name passes unchanged and gets no digest.
  EXPECT_EQ(Iconv::URL2STR("qidong.png"), "qidong.png");
  // Here nothing readable may remain, only hexadecimal digits. The explicit length 7 carries the
  // NUL into the string.
  for (const std::string& text : {std::string(".."), std::string("..\0.png", 7), "http://h/a\0b"s}) {
    EXPECT_THAT(Iconv::URL2STR(text), testing::MatchesRegex("[0-9a-f]+"));
  }
}

TEST(CacheName, IsAnotherForEveryOtherUrlThoughTheyReadAlike) {
  // All five turn into the same readable text, so the digest alone keeps them apart; the set would
  // merge any two equal names.
  const std::string alike[] = {"http://h/c/a/b.png", "http://h/c/a_b.png", "http://h/c/a\\b.png",
                               "http://h/c:a/b.png", "http:__h_c_a_b.png"};
  std::set<std::string> names;
  for (const std::string& url : alike) names.insert(Iconv::URL2STR(url));
  EXPECT_EQ(names.size(), std::size(alike));
  EXPECT_EQ(readableAndDigest(Iconv::URL2STR(alike[0])).first, "http___h_c_a_b.png");
}

TEST(CacheName, OfALongUrlIsShortenedWithoutCollisions) {
  // With a NAME_MAX of 255 this is 7 + 510 characters. The two addresses differ only in the one
  // added after them, far beyond the cut.
  const std::string longest = "http://" + std::string(2 * NAME_MAX, 'x');
  for (const std::string& url : {longest + "1", longest + "2"}) {
    EXPECT_EQ(Iconv::URL2STR(url).size(), std::size_t{NAME_MAX});
    EXPECT_TRUE(Iconv::URL2STR(url).starts_with("http___xxx"));
  }
  EXPECT_NE(Iconv::URL2STR(longest + "1"), Iconv::URL2STR(longest + "2"));
}

TEST(Base64, EncodesFilesAndDecodesTexts) {
  const driver::TemporaryFolder folder;
  // One, two and six bytes need two, one and no padding signs. The last case has a NUL in front
  // and yields slashes.
  const std::pair<std::string, std::string> cases[] = {{"", ""},
                                                       {"f", "Zg=="},
                                                       {"fo", "Zm8="},
                                                       {"foobar", "Zm9vYmFy"},
                                                       {std::string("\0\xFB\xFF\xFE", 4), "APv//g=="}};
  for (const auto& [bytes, text] : cases) {
    saveFile(folder / "file", bytes);
    EXPECT_EQ(Iconv::encode_base64(folder / "file"), text);
    EXPECT_EQ(Iconv::decode_base64(text), bytes);
  }
  EXPECT_EQ(Iconv::encode_base64(folder / "missing"), "");
  // CRLF and LF are skipped, but a lone CR, a space, misplaced padding or a foreign character
  // makes the whole result empty.
  EXPECT_EQ(decodeBase("Zm9v\r\nYm\nFy"), "foobar");
  for (const char* invalid : {"Z===", "Zg==Zg==", "Zm9v\rYmFy", "Zm9v YmFy", "Zm9v菜"}) {
    EXPECT_EQ(decodeBase(invalid), "") << invalid;
  }
}

TEST(Base64, WorksInTheCallersBuffers) {
  const driver::TemporaryFolder folder;
  saveFile(folder / "file", "foobar");
  int length = 8;  // No room for the final NUL.
  char* text = static_cast<char*>(std::malloc(length));
  // Eight characters and a NUL need nine bytes, so the function must be able to replace the
  // buffer. It therefore takes the pointer's address, and the buffer comes from malloc.
  base64_encode_file(&text, &length, folder / "file");
  EXPECT_STREQ(text, "Zm9vYmFy");

  unsigned char bytes[6];
  // One byte too few. The failed call leaves the needed size in capacity, which is why the same
  // call then succeeds; after that, capacity holds the number of bytes written.
  int capacity = 5;
  EXPECT_EQ(base64_decode_x(bytes, &capacity, text, length), kBase64BufferTooSmall);
  EXPECT_EQ(base64_decode_x(bytes, &capacity, text, length), 0);
  EXPECT_EQ(std::string(bytes, bytes + capacity), "foobar");
  EXPECT_EQ(base64_decode_x(bytes, &capacity, "!", 1), kBase64InvalidCharacter);
  std::free(text);
}

std::string fromGbk(const std::string& gbk) {
  // Two bytes for each one of GBK are enough: a pair becomes at most three bytes in UTF-8, a
  // single ASCII byte stays one.
  std::string utf8(2 * gbk.size() + 1, '\0');
  char* out = utf8.data();
  int length = 0;
  gbk_to_utf8(gbk.data(), static_cast<int>(gbk.size()), &out, &length);
  return utf8.substr(0, length);
}

TEST(Normalisation, TreatsUtf8AndGbkAlike) {
  // With both case flags, lower case wins. Half width and lower case combine, so a wide "Ａ" ends
  // as "a".
  const std::tuple<std::string, unsigned, std::string> cases[] = {
      {"aZ Ａ雞é", 0, "aZ Ａ雞é"},
      {"aZ", kToUpperCase, "AZ"},
      {"aZ", kToLowerCase | kToUpperCase, "az"},
      {"Ａ　！菜", kToHalfWidth, "A !菜"},
      {"Ａ", kToHalfWidth | kToLowerCase, "a"},
      {"雞蛋與蘿蔔", kToSimplified, "鸡蛋与萝卜"},
      {"乾", kToSimplified, "乾"},
      {"丄", kToLowerCase, "丄"},  // Its second GBK byte is the code of "A".
  };
  for (auto [text, flags, normal] : cases) {
    // Converted before the UTF-8 call below, which is handed the text's own writable buffer.
    std::string gbk = Iconv::getInstance()->utf82gbk(text.c_str());
    EXPECT_EQ(fromGbk(str_normalize_gbk(gbk.data(), flags)), normal);
    EXPECT_EQ(str_normalize_utf8(text.data(), flags), normal);
  }
}

TEST(Normalisation, ConversionsLeaveOutWhatTheOtherEncodingLacks) {
  // The emoji, the stray byte, the Korean syllable and the cut-off sequence at the end vanish. The
  // expected literal is split because an "a" right after \xA1 would be read as another hexadecimal
  // digit.
  EXPECT_EQ(Iconv::utf82gbk("啊a🥬\x80한·\xE4\xB8"),
            "\xB0\xA1"
            "a\xA1\xA4");
  EXPECT_EQ(Iconv::utf82gbk(""), "");
  // An invalid pair and a first byte without its second are left out too.
  EXPECT_EQ(fromGbk("\xB0\xA1\xFF\xFFz\xB0"), "啊z");
}

}  // namespace
