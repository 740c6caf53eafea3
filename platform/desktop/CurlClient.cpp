/*
 * Carries HTTP requests through one libcurl multi handle that a worker thread drives. send()
 * leaves a Transfer in sent_ and wakes the worker, which starts it or lets a download queue; when
 * it ends, its response goes to finished_, where takeFinished() fetches it. Those two lists are
 * all that the threads pass each other, under the mutex. The count of requests under way has no
 * lock of its own, so the client's public methods belong on one thread. Each redirect is judged by
 * mayRedirect() before libcurl follows it.
 */
#include "platform/desktop/CurlClient.h"

#include <curl/curl.h>
#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <deque>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <utility>

#include "platform/engine/Files.h"

namespace desktop {
namespace {

using Clock = std::chrono::steady_clock;
using engine::HttpRequest;
using engine::HttpResponse;

constexpr auto kProtocols = "http,https";
// The longest wait between two rounds while transfers run, so that onProgress() gets its chance to
// notice silence.
constexpr int kSilenceCheckMs = 100;
// May be long, because send() and the destructor cut the wait short with a wake-up.
constexpr int kIdleWaitMs = 60'000;

// libcurl would guess a missing scheme, and read a URL only up to its first NUL.
bool isWebUrl(const std::string& url) {
  const auto startsWith = [&](std::string_view scheme) {
    // A URL shorter than the scheme differs at its terminating NUL, where the comparison stops.
    return strncasecmp(url.c_str(), scheme.data(), scheme.size()) == 0;
  };
  return (startsWith("http://") || startsWith("https://")) && url.find('\0') == std::string::npos;
}

// In lower case, because neither a scheme nor a host name minds the case.
struct Origin {
  std::string scheme;
  std::string host;
  std::string port;

  bool operator==(const Origin&) const = default;
};

std::string partOf(CURLU* url, CURLUPart part) {
  char* text = nullptr;
  // CURLU_DEFAULT_PORT fills in 80 or 443 when the URL names no port, so an https URL with ":443"
  // and one without it have the same origin. A part that cannot be read becomes empty.
  if (curl_url_get(url, part, &text, CURLU_DEFAULT_PORT) != CURLUE_OK) return "";
  std::string lower(text);
  curl_free(text);
  // tolower() is undefined for negative values, which a plain char may hold, hence the cast to
  // unsigned char.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

Origin originOf(CURLU* url) {
  return {partOf(url, CURLUPART_SCHEME), partOf(url, CURLUPART_HOST), partOf(url, CURLUPART_PORT)};
}

// Up from http to https on the same host takes nothing away: on the same port, or from 80 to 443.
bool isUpgrade(const Origin& before, const Origin& after) {
  // From http on 8080, https on 8080 is an upgrade, but https on 443 is not.
  return before.scheme == "http" && after.scheme == "https" && before.host == after.host &&
         (before.port == after.port || (before.port == "80" && after.port == "443"));
}

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  // " /next\r\n" becomes "/next"; text of nothing but white space becomes empty.
  const std::size_t start = text.find_first_not_of(kSpace);
  return start == std::string_view::npos ? "" : text.substr(start, text.find_last_not_of(kSpace) + 1 - start);
}

// The option replaces the environment's list, so it has to repeat it.
std::string hostsWithoutProxy() {
  const std::string loopback = "localhost,127.0.0.0/8,::1";
  for (const char* name : {"no_proxy", "NO_PROXY"}) {
    const char* hosts = std::getenv(name);
    // An empty variable counts as unset. "*" means every host to libcurl only when it stands
    // alone, so it is passed on without the loopback list.
    if (hosts && *hosts) return std::string_view(hosts) == "*" ? hosts : loopback + "," + hosts;
  }
  return loopback;
}

// One request, from its sending until its response is taken.
class Transfer {
 public:
  Transfer(HttpRequest request, const HttpLimits& limits) : response_{std::move(request)}, limits_(limits) {}

  bool isDownload() const { return response_.request.kind == HttpRequest::Kind::Download; }
  bool isToFile() const { return !response_.request.file.empty(); }
  // A POST counts here whatever its repeats setting says.
  bool mustNotRepeat() const {
    return response_.request.method == HttpRequest::Method::Post ||
           response_.request.repeats == HttpRequest::Repeats::Never;
  }
  // Null when the request cannot be made.
  CURL* prepare(const std::string& directHosts);
  // Moves the response out, so it can be called only once.
  HttpResponse finish(bool succeeded);

 private:
  template <class T>
  void set(CURLoption option, T value) {
    // curl_easy_setopt() is variadic and converts nothing, so T has to be the exact type the
    // option expects: a long for flags, hence 1L and not 1.
    curl_easy_setopt(handle_.get(), option, value);
  }
  void setPostBody();
  bool keep(const char* bytes, std::size_t count);
  static std::size_t onHeader(char* bytes, std::size_t, std::size_t count, void* transfer);
  static std::size_t onBody(char* bytes, std::size_t, std::size_t count, void* transfer);
  static int onProgress(void* transfer, curl_off_t, curl_off_t received, curl_off_t, curl_off_t sent);

  HttpResponse response_;
  // Refers to the client's own limits, which are declared before the transfers and so outlive
  // them.
  const HttpLimits& limits_;
  // Declared after response_, so it is destroyed first: libcurl holds a bare pointer to the
  // request's body.
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{nullptr, curl_easy_cleanup};
  std::unique_ptr<engine::FileWriter> file_;
  std::size_t bodyBytes_ = 0;
  // The total seen at the last progress call, while lastMoved_ is the time when that total last
  // changed.
  curl_off_t bytesMoved_ = 0;
  Clock::time_point lastMoved_;
};

// libcurl keeps `this` for the callbacks, so the Transfer must not move in memory afterwards; the
// client holds it by unique_ptr.
CURL* Transfer::prepare(const std::string& directHosts) {
  if (isWebUrl(response_.request.url)) handle_.reset(curl_easy_init());
  if (isToFile()) file_ = std::make_unique<engine::FileWriter>(response_.request.file);
  if (!handle_ || (file_ && !file_->isOpen())) return nullptr;
  set(CURLOPT_URL, response_.request.url.c_str());
  set(CURLOPT_PROTOCOLS_STR, kProtocols);
  set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
  set(CURLOPT_FOLLOWLOCATION, 1L);
  set(CURLOPT_MAXREDIRS, limits_.redirects);
  set(CURLOPT_NOPROXY, directHosts.c_str());
  set(CURLOPT_ACCEPT_ENCODING, "");
  set(CURLOPT_NOSIGNAL, 1L);
  // Otherwise quitting would wait for a name look-up that hangs.
  set(CURLOPT_QUICK_EXIT, 1L);
  set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits_.connectTime.count()));
  set(CURLOPT_HEADERFUNCTION, &onHeader);
  set(CURLOPT_HEADERDATA, this);
  set(CURLOPT_WRITEFUNCTION, &onBody);
  set(CURLOPT_WRITEDATA, this);
  set(CURLOPT_NOPROGRESS, 0L);
  set(CURLOPT_XFERINFOFUNCTION, &onProgress);
  set(CURLOPT_XFERINFODATA, this);
  if (response_.request.method == HttpRequest::Method::Post) setPostBody();
  if (mustNotRepeat()) {
    // libcurl sends a request again only when the reused connection that it went on dies.
    set(CURLOPT_FRESH_CONNECT, 1L);
    set(CURLOPT_FORBID_REUSE, 1L);
  }
  // Silence is counted from here, so waiting for the first byte counts too.
  lastMoved_ = Clock::now();
  return handle_.get();
}

// libcurl does not copy the body, which must stay unchanged until the transfer is over. The
// explicit size lets it contain NUL bytes.
void Transfer::setPostBody() {
  set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(response_.request.body.size()));
  set(CURLOPT_POSTFIELDS, response_.request.body.data());
}

// `succeeded` tells whether a whole answer came, not whether it was a good one: a complete 404
// arrives as true with status 404. A request that was never prepared has no handle and keeps
// status 0.
HttpResponse Transfer::finish(bool succeeded) {
  long status = 0;
  if (handle_) curl_easy_getinfo(handle_.get(), CURLINFO_RESPONSE_CODE, &status);
  // The status has to be read before this, and the handle must already be out of the multi handle.
  handle_.reset();
  response_.status = static_cast<int>(status);
  // Only a whole answer that is no error replaces the file, and one that cannot be stored is none.
  if (file_ && succeeded && response_.status / 100 == 2)
    succeeded = file_->commit(engine::Durability::Cached);
  file_.reset();
  response_.succeeded = succeeded;
  // A partial body is not passed on.
  if (!succeeded) response_.body = {};
  return std::move(response_);
}

// libcurl follows the first Location of a 3xx answer once the answer is over; a refusal here stops it first.
std::size_t Transfer::onHeader(char* bytes, std::size_t, std::size_t count, void* transfer) {
  constexpr std::string_view kLocation = "location:";
  const std::string_view line(bytes, count);
  // The line is not NUL-terminated, so its length is checked before the bytes are compared.
  if (line.size() < kLocation.size() || strncasecmp(bytes, kLocation.data(), kLocation.size()) != 0)
    return count;
  auto& self = *static_cast<Transfer*>(transfer);
  long status = 0;
  curl_easy_getinfo(self.handle_.get(), CURLINFO_RESPONSE_CODE, &status);
  // Location can also come with other answers, such as 201, where libcurl does not follow it.
  if (status < 300 || status >= 400) return count;
  const char* current = nullptr;
  // This is the URL of the current hop, so in a chain each redirect is judged against the one
  // before it, not against the first request.
  curl_easy_getinfo(self.handle_.get(), CURLINFO_EFFECTIVE_URL, &current);
  const std::string location(trimmed(line.substr(kLocation.size())));
  // libcurl follows no empty one.
  if (location.empty()) return count;
  // Returning fewer bytes than were given makes libcurl abort the transfer, which then ends as a
  // failure.
  return mayRedirect(current ? current : "", location, self.response_.request.redirects) ? count : 0;
}

std::size_t Transfer::onBody(char* bytes, std::size_t, std::size_t count, void* transfer) {
  return static_cast<Transfer*>(transfer)->keep(bytes, count) ? count : CURL_WRITEFUNC_ERROR;
}

bool Transfer::keep(const char* bytes, std::size_t count) {
  // Counts the bytes after libcurl has unpacked them, so a small compressed answer cannot grow
  // past the limit. A body of exactly bodyBytes still passes.
  if (bodyBytes_ + count > limits_.bodyBytes) return false;
  bodyBytes_ += count;
  if (file_) return file_->write({bytes, count});
  response_.body.append(bytes, count);
  return true;
}

int Transfer::onProgress(void* transfer, curl_off_t, curl_off_t received, curl_off_t, curl_off_t sent) {
  auto& self = *static_cast<Transfer*>(transfer);
  // Stores the new total and compares the old one with it; any change in either direction of
  // traffic restarts the clock.
  if (std::exchange(self.bytesMoved_, received + sent) != received + sent) self.lastMoved_ = Clock::now();
  // A non-zero result aborts the transfer. With a silence of 30 seconds, one that last moved at
  // second 12 ends soon after second 42.
  return Clock::now() - self.lastMoved_ > self.limits_.silence;
}

CURLM* makeMultiHandle() {
  // Being static, this runs once per process, and a failure is remembered: each later call throws
  // as well.
  static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  CURLM* multi = started == CURLE_OK ? curl_multi_init() : nullptr;
  if (!multi) throw std::runtime_error("cannot start the HTTP library");
  return multi;
}

class CurlClient : public engine::HttpClient {
 public:
  explicit CurlClient(const HttpLimits& limits) : limits_(limits) {}
  ~CurlClient() override;

  void send(HttpRequest request) override;
  std::vector<HttpResponse> takeFinished() override;
  std::size_t underWay() const override { return underWay_; }

 private:
  void work(const std::stop_token& stop);
  void startWaiting();
  void start(std::unique_ptr<Transfer> transfer);
  void collectEnded();
  void handOver(HttpResponse response);
  std::size_t runningDownloads() const;

  const HttpLimits limits_;
  const std::string directHosts_ = hostsWithoutProxy();
  // Declared before the transfers, so that it outlives their easy handles.
  const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{makeMultiHandle(), curl_multi_cleanup};
  // Requests sent and not yet taken, which includes those already finished.
  std::size_t underWay_ = 0;

  // Shared between the threads.
  std::mutex mutex_;
  std::vector<std::unique_ptr<Transfer>> sent_;
  std::vector<HttpResponse> finished_;

  // The worker's own.
  std::deque<std::unique_ptr<Transfer>> waitingDownloads_;
  // Keyed by the easy handle, because that is how libcurl names the transfer that has ended.
  std::map<CURL*, std::unique_ptr<Transfer>> running_;

  // Has to be the last member: the thread starts during construction and uses the ones above.
  std::jthread worker_{[this](const std::stop_token& stop) { work(stop); }};
};

// The stop is requested before the wake-up, or the worker could wake, see no request and sleep on.
// Only after the join may running_ be touched here, and its handles must leave the multi handle
// before they are cleaned up.
CurlClient::~CurlClient() {
  worker_.request_stop();
  curl_multi_wakeup(multi_.get());
  worker_.join();
  for (const auto& [handle, transfer] : running_) curl_multi_remove_handle(multi_.get(), handle);
}

void CurlClient::send(HttpRequest request) {
  ++underWay_;
  const std::lock_guard lock(mutex_);
  sent_.push_back(std::make_unique<Transfer>(std::move(request), limits_));
  // Not lost when the worker is busy: its next poll then returns at once.
  curl_multi_wakeup(multi_.get());
}

std::vector<HttpResponse> CurlClient::takeFinished() {
  const std::lock_guard lock(mutex_);
  underWay_ -= finished_.size();
  return std::exchange(finished_, {});
}

// Ended transfers are collected before waiting ones start, so a download slot that comes free is
// filled in the same round.
void CurlClient::work(const std::stop_token& stop) {
  while (!stop.stop_requested()) {
    int stillRunning = 0;
    curl_multi_perform(multi_.get(), &stillRunning);
    collectEnded();
    startWaiting();
    // The time is an upper limit: traffic, a wake-up or an earlier timer of libcurl's own ends the
    // wait sooner.
    curl_multi_poll(multi_.get(), nullptr, 0, running_.empty() ? kIdleWaitMs : kSilenceCheckMs, nullptr);
  }
}

void CurlClient::startWaiting() {
  std::unique_lock lock(mutex_);
  // Takes the whole list and lets go of the lock before starting anything. A failed start calls
  // handOver(), which locks the same mutex and would deadlock if it were still held.
  auto sent = std::exchange(sent_, {});
  lock.unlock();

  for (auto& transfer : sent) {
    if (transfer->isDownload()) {
      waitingDownloads_.push_back(std::move(transfer));
    } else {
      start(std::move(transfer));
    }
  }
  // With a limit of 6 and 5 running, one download starts and the rest stay queued in order. One
  // that fails to start takes no slot, so the next gets its turn.
  while (!waitingDownloads_.empty() && runningDownloads() < limits_.downloadsAtOnce) {
    start(std::move(waitingDownloads_.front()));
    waitingDownloads_.pop_front();
  }
}

void CurlClient::start(std::unique_ptr<Transfer> transfer) {
  CURL* handle = transfer->prepare(directHosts_);
  if (handle && curl_multi_add_handle(multi_.get(), handle) == CURLM_OK) {
    running_.emplace(handle, std::move(transfer));
  } else {
    // A request that cannot start still yields a response, so the count under way comes down when
    // it is taken.
    handOver(transfer->finish(false));
  }
}

void CurlClient::collectEnded() {
  int unread = 0;
  while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &unread)) {
    // Read first, because removing the handle invalidates the message. The extracted node keeps
    // the transfer alive until finish() is done.
    const bool succeeded = message->data.result == CURLE_OK;
    const auto ended = running_.extract(message->easy_handle);
    curl_multi_remove_handle(multi_.get(), ended.key());
    handOver(ended.mapped()->finish(succeeded));
  }
}

void CurlClient::handOver(HttpResponse response) {
  const std::lock_guard lock(mutex_);
  finished_.push_back(std::move(response));
}

std::size_t CurlClient::runningDownloads() const {
  return std::ranges::count_if(running_, [](const auto& entry) { return entry.second->isDownload(); });
}

}  // namespace

std::unique_ptr<engine::HttpClient> makeHttpClient(const HttpLimits& limits) {
  return std::make_unique<CurlClient>(limits);
}

bool mayRedirect(const std::string& from, const std::string& location,
                 engine::HttpRequest::Redirects redirects) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
  if (!url || location.find('\0') != std::string::npos ||
      curl_url_set(url.get(), CURLUPART_URL, from.c_str(), 0) != CURLUE_OK)
    return false;
  // Must be read before the next call overwrites the URL with the redirect's target.
  const Origin before = originOf(url.get());
  // Resolved against `from`, as libcurl resolves it, with the same leniency.
  if (curl_url_set(url.get(), CURLUPART_URL, location.c_str(), CURLU_URLENCODE | CURLU_ALLOW_SPACE) !=
      CURLUE_OK)
    return false;
  const Origin after = originOf(url.get());
  const bool isWeb = after.scheme == "http" || after.scheme == "https";
  // Leaving https is refused even when any origin is allowed.
  const bool isDowngrade = before.scheme == "https" && after.scheme != "https";
  if (!isWeb || isDowngrade) return false;
  return redirects == HttpRequest::Redirects::AnyOrigin || after == before || isUpgrade(before, after);
}

}  // namespace desktop
