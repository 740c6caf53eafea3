/*
 * Runs pictures from a local test server through XHttp and XDrawNode and checks what is requested,
 * what lands in the Layer folder and what is announced. download() asks XHttp directly and gathers
 * the picture events, while isShown() goes through a node and looks for a texture. The server's
 * request log then tells a fetch from a use of the cache.
 */
#include <chrono>
#include <filesystem>

#include "app/Iconv.h"
#include "app/Pictures.h"
#include "app/SearchFileDir.h"
#include "net/PictureCache.h"
#include "net/XHttp.h"
#include "net/XReadJson.h"
#include "platform/engine/Http.h"
#include "tests/support/Disk.h"
#include "tests/support/SceneTest.h"
#include "tests/support/Serving.h"
#include "widgets/XDrawNode.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

class PictureDownload : public SceneTest {
 protected:
  std::string badge() const { return *engine::files().read(pictures::kBadge, engine::kLargestBody); }
  bool isShown(const std::string& url) { return show(XDrawNode::create(url, true))->hasTexture(); }
  // Asks twice in one frame, as two nodes would, and returns what was announced, from the bytes or the file.
  std::vector<std::string> download(const std::string& url) {
    std::vector<std::string> announced;
    engine::EventListener listener;
    // Listening has to begin before the requests. A second event would add a second entry, so a
    // test that expects one element also proves that both askers share one announcement.
    listener.listen(XHttp::pictureEvent(url), [&](const std::string* body) {
      announced.push_back(body ? *body : loadFile(XHttp::pictureCacheFile(url)));
    });
    XHttp::getInstance()->getImgShow(nullptr, url);
    XHttp::getInstance()->getImgShow(nullptr, url);
    settle();
    return announced;
  }
};

TEST_F(PictureDownload, IsSentOnceStoredAndAnnounced) {
  // The explicit length keeps the NUL; code that treated the body as a C string would store and
  // announce just "a".
  const std::string bytes("a\0b", 3);
  const std::string url = shop.serve("/p.png", bytes);
  // This remove takes a folder only while it is empty. The download then has to make Layer again
  // before it can store the file.
  std::filesystem::remove(dataFolder / "Layer");
  EXPECT_THAT(download(url), ElementsAre(bytes));
  EXPECT_EQ(shop.requests("/p.png").size(), 1u);
  EXPECT_EQ(readData("Layer/" + Iconv::URL2STR(url)), bytes);
  // Having the file in the cache is not enough to make isHaveImg true.
  EXPECT_FALSE(XHttp::getInstance()->isHaveImg(url));
}

TEST_F(PictureDownload, MayBeRedirectedToAnotherHost) {
  const std::string url = shop.serve("/p.png", "bytes");
  httplib::Server elsewhere;
  elsewhere.Get("/p.png", [&](const auto&, auto& reply) { reply.set_redirect(url); });
  // A second loopback address counts as another host. Declared after the server it runs, so it is
  // destroyed first.
  const Serving serving(elsewhere, "127.0.0.2");
  EXPECT_THAT(download(serving.url("/p.png")), ElementsAre("bytes"));
}

// A reply's text is read whole, so a NUL in it takes the address of no picture at all.
TEST_F(PictureDownload, AUrlThatHoldsANulIsNeitherCutShortNorFetched) {
  const std::string url = shop.serve("/x.png", *engine::files().read(pictures::kLogo, engine::kLargestBody));
  rapidjson::Document reply;
  ASSERT_TRUE(XReadJson::getJsonRootValueByJsonData(R"({"pic":")" + url + R"(\u0000y"})", reply));
  const std::string named = XReadJson::getString_json(reply, "pic");
  EXPECT_EQ(named, url + std::string(1, '\0') + "y");

  EXPECT_FALSE(show(XDrawNode::create(named, true))->hasTexture());
  EXPECT_THAT(shop.requests("/x.png"), IsEmpty());
  // Nor when the cache holds the picture that the text before the NUL names.
  download(url);
  EXPECT_FALSE(show(XDrawNode::create(named, true))->hasTexture());
  EXPECT_EQ(shop.requests("/x.png").size(), 1u);
}

TEST_F(PictureDownload, AnErrorPageIsNeitherCachedNorAskedForAgain) {
  // Two calls of download() ask four times for a path, yet the server may see one request. A path
  // for each status keeps the counts apart.
  for (const int status : {300, 403, 404, 500, 503}) {
    const std::string path = "/" + std::to_string(status) + ".png";
    const std::string url = shop.serve(path, "<html>", status);
    EXPECT_THAT(download(url), IsEmpty()) << status;
    download(url);
    EXPECT_EQ(shop.requests(path).size(), 1u) << status;
  }
  EXPECT_TRUE(std::filesystem::is_empty(dataFolder / "Layer"));
}

TEST_F(PictureDownload, AVeryLongUrlIsCachedToo) {
  // With 400 characters of query the URL is longer than the 255 bytes that common file systems
  // allow for a name, so the cache cannot use it unshortened.
  const std::string url = shop.serve("/p.png", "bytes") + "?" + std::string(400, 'x');
  download(url);
  EXPECT_EQ(readData("Layer/" + Iconv::URL2STR(url)), "bytes");
}

TEST_F(PictureDownload, IsAnnouncedEvenWhenTheCacheCannotBeWritten) {
  std::filesystem::remove(dataFolder / "Layer");
  // No path below a plain file can be created, so storing fails and the announcement has to carry
  // the bytes itself.
  writeData("Layer", "a file in the folder's place");
  EXPECT_THAT(download(shop.serve("/p.png", "bytes")), ElementsAre("bytes"));
}

TEST_F(PictureDownload, NeverWritesIntoTheCachedFileItself) {
  const std::string url = shop.serve("/p.png", "new");
  saveFile(XHttp::pictureCacheFile(url), "old");
  // Both names now lead to the same data. Writing in place would change same-file too, while
  // putting a new file under the cached name leaves "old" there.
  std::filesystem::create_hard_link(XHttp::pictureCacheFile(url), dataFolder / "same-file");
  download(url);
  EXPECT_EQ(loadFile(XHttp::pictureCacheFile(url)), "new");
  EXPECT_EQ(readData("same-file"), "old");
}

TEST_F(PictureDownload, OneThatWasStoredButCannotBeShownIsFetchedOnceARun) {
  const std::string url = shop.serve("/bad.png", "rubbish");
  // The first round stores the file and the later ones find it unusable. It must neither be
  // deleted nor fetched again for that.
  for (int time = 0; time < 3; ++time) {
    EXPECT_FALSE(isShown(url));
    settle();
  }
  EXPECT_EQ(shop.requests("/bad.png").size(), 1u);
  EXPECT_EQ(loadFile(XHttp::pictureCacheFile(url)), "rubbish");
}

TEST_F(PictureDownload, OneWhoseFileIsGoneIsFetchedAgain) {
  const std::string url = shop.serve("/p.png", badge());
  download(url);
  SearchFileDir::clearPath(XHttp::pictureCacheFolder());
  EXPECT_TRUE(isShown(url));
  EXPECT_EQ(shop.requests("/p.png").size(), 2u);
}

// Files as long as a download may be, yet with no room taken on the disk, fill the cache.
TEST_F(PictureDownload, TheCacheKeepsWithinItsBoundAndTheLeastRecentlyUsedGoFirst) {
  // Rounded down, so the rest has to be smaller than one new picture for the next download to go
  // over the bound.
  constexpr auto kFull = static_cast<int>(PictureCache::kMostBytes / engine::kLargestBody);
  std::vector<std::string> files;
  // Ages fall from kFull minutes to one, so files[0] is the oldest and the last entry the
  // youngest.
  for (int age = kFull; age > 0; --age) {
    files.push_back(XHttp::pictureCacheFile(shop.origin() + "/old-" + std::to_string(age) + ".png"));
    saveLongFile(files.back(), badge(), engine::kLargestBody);
    fs::last_write_time(files.back(), fs::file_time_type::clock::now() - std::chrono::minutes(age));
  }
  // Shown, the oldest becomes the latest used.
  EXPECT_TRUE(isShown(shop.origin() + "/old-" + std::to_string(kFull) + ".png"));
  const std::string url = shop.serve("/new.png", badge());
  download(url);

  // Being shown saved files[0], which makes files[1] the least recently used. Dropping that one
  // makes enough room.
  EXPECT_TRUE(fs::exists(files[0]));
  EXPECT_FALSE(fs::exists(files[1]));
  for (std::size_t kept = 2; kept < files.size(); ++kept) EXPECT_TRUE(fs::exists(files[kept])) << kept;
  EXPECT_TRUE(fs::exists(XHttp::pictureCacheFile(url)));
  std::uintmax_t total = 0;
  for (const auto& entry : fs::directory_iterator(dataFolder / "Layer")) total += entry.file_size();
  EXPECT_LE(total, PictureCache::kMostBytes);
}

}  // namespace
