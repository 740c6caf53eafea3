/*
 * Keeps downloaded pictures in a folder and decides which URLs still need fetching. fetch() marks
 * a URL as awaited and builds its request, take() records the outcome and adds the file's size to
 * a running total, and trim() deletes old files when that total is unknown or over the bound. The
 * states live only in memory, so a new run fetches again. The files' write times serve as times of
 * last use, which markUsed() renews.
 */
#include "net/PictureCache.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <vector>

#include "app/Iconv.h"
#include "app/SearchFileDir.h"
#include "platform/engine/Director.h"
#include "platform/engine/Files.h"

namespace {

namespace fs = std::filesystem;

struct CachedFile {
  fs::file_time_type lastUse;
  fs::path path;
  std::uintmax_t bytes = 0;
};

// Oldest first; what is being written is no picture yet.
std::vector<CachedFile> cachedFiles() {
  std::vector<CachedFile> files;
  std::error_code ignored;
  // A folder that cannot be opened gives the end iterator, and so an empty list.
  for (fs::directory_iterator entry(PictureCache::folder(), ignored), end; entry != end;
       entry.increment(ignored)) {
    if (!entry->is_regular_file(ignored) || engine::isUnfinishedFile(entry->path().filename().string()))
      continue;
    const CachedFile file{entry->last_write_time(ignored), entry->path(), entry->file_size(ignored)};
    // file_size reports an error as the largest value, which would spoil the total.
    if (file.bytes != static_cast<std::uintmax_t>(-1)) files.push_back(file);
  }
  std::ranges::sort(files, {}, &CachedFile::lastUse);
  return files;
}

bool isSuccess(const engine::HttpResponse& response) {
  return response.succeeded && response.status >= 200 && response.status < 300;
}

}  // namespace

std::string PictureCache::folder() { return engine::files().writablePath() + "Layer/"; }

std::string PictureCache::fileOf(const std::string& url) { return folder() + Iconv::URL2STR(url); }

void PictureCache::markUsed(const std::string& url) {
  std::error_code ignored;
  fs::last_write_time(fileOf(url), fs::file_time_type::clock::now(), ignored);
}

bool PictureCache::isAwaited(const std::string& url) const {
  const auto found = known_.find(url);
  return found != known_.end() && found->second != State::Stored;
}

std::optional<engine::HttpRequest> PictureCache::fetch(
    const std::string& url, std::function<void(const engine::HttpResponse&)> callback) {
  const auto found = known_.find(url);
  std::error_code ignored;
  // A stored picture whose file has since been trimmed away is fetched again.
  if (found != known_.end() && (found->second != State::Stored || fs::is_regular_file(fileOf(url), ignored)))
    return std::nullopt;
  known_[url] = State::Awaited;
  SearchFileDir::buildPath(folder());
  // A picture carries no secret, so it may come from wherever the server sends it. Without a folder it
  // still comes, in memory, to be shown.
  return engine::HttpRequest{.kind = engine::HttpRequest::Kind::Download,
                             .url = url,
                             .redirects = engine::HttpRequest::Redirects::AnyOrigin,
                             .file = SearchFileDir::isDir(folder()) ? fileOf(url) : "",
                             .callback = std::move(callback)};
}

bool PictureCache::take(const engine::HttpResponse& response) {
  const std::string& url = response.request.url;
  if (!isSuccess(response)) {
    // Stays failed, and so is not fetched again, until forget().
    known_[url] = State::Failed;
    return false;
  }
  known_[url] = State::Stored;
  std::error_code ignored;
  const std::uintmax_t bytes = fs::file_size(response.request.file, ignored);
  // Without a total yet, the next trim() scans the folder anyway. A picture held in memory has no
  // file, so its size is an error and adds nothing.
  if (bytes_ && bytes != static_cast<std::uintmax_t>(-1)) *bytes_ += bytes;
  return true;
}

void PictureCache::trim() {
  if (bytes_ && *bytes_ <= kMostBytes) return;
  std::set<fs::path> onTheirWay;
  for (const auto& [url, state] : known_) {
    if (state == State::Awaited) onTheirWay.insert(fileOf(url));
  }
  const std::vector<CachedFile> files = cachedFiles();
  std::uintmax_t total = 0;
  for (const CachedFile& file : files) total += file.bytes;
  std::error_code ignored;
  for (auto oldest = files.begin(); total > kMostBytes && oldest != files.end(); ++oldest) {
    // With 300 MiB held and the oldest files 30 and 20 MiB, the total falls to 270 and then 250,
    // below 256, and the loop ends. A file that cannot be removed keeps its share of the total.
    if (!onTheirWay.contains(oldest->path) && fs::remove(oldest->path, ignored)) total -= oldest->bytes;
  }
  bytes_ = total;
}
