/*
 * Runs the desktop HTTP client against servers on loopback addresses and checks both sides: the
 * response handed back and the requests that arrived. Sending only starts a transfer; the tests
 * then poll for finished responses until the expected number is there. The order within a test
 * matters: limits are fixed when a client is made, and a server's mishap is queued before the
 * request that is to meet it. The redirect rules are also checked by themselves, without a
 * connection.
 */
#include <gmock/gmock.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <thread>
#include <tuple>

#include "platform/desktop/CurlClient.h"
#include "tests/support/Disk.h"
#include "tests/support/Serving.h"
#include "tools/demo-shop/DemoShop.h"
#include "tools/demo-shop/Listener.h"
#include "tools/driver/TemporaryFolder.h"

namespace {

using namespace std::chrono_literals;
using engine::HttpRequest;
using engine::HttpResponse;

class Http : public testing::Test {
 protected:
  // A hang ends with the test's time-out.
  static void waitUntil(const std::function<bool()>& condition) {
    while (!condition()) std::this_thread::sleep_for(1ms);
  }
  // Collects over several polls, since each yields only what has finished by then. The final check
  // catches responses beyond those asked for.
  std::vector<HttpResponse> take(std::size_t count) {
    std::vector<HttpResponse> taken;
    waitUntil([&] {
      std::ranges::move(client->takeFinished(), std::back_inserter(taken));
      return taken.size() >= count;
    });
    EXPECT_EQ(taken.size(), count);
    return taken;
  }
  // Takes whichever response comes first, so nothing else may finish in the meantime.
  HttpResponse fetch(HttpRequest request) {
    client->send(std::move(request));
    return take(1).front();
  }
  HttpResponse get(const std::string& url) { return fetch({.url = url}); }
  HttpResponse download(const std::string& url) {
    return fetch(
        {.kind = HttpRequest::Kind::Download, .url = url, .redirects = HttpRequest::Redirects::AnyOrigin});
  }

  demo::DemoShop shop;
  std::unique_ptr<engine::HttpClient> client = desktop::makeHttpClient();
};

TEST_F(Http, CarriesAnyBytesBothWaysAndAnErrorStatusIsStillAnAnswer) {
  // The length is given because the string holds a null byte, which would otherwise end it after
  // two characters.
  const std::string bytes("a=\0\xff&b", 6);
  shop.replaceNext("addOrder", bytes, 500);
  const HttpResponse response = fetch({.method = HttpRequest::Method::Post,
                                       .url = shop.baseUrl() + "a=addOrder",
                                       .body = "x" + bytes,
                                       .tag = "7"});

  EXPECT_TRUE(response.succeeded);
  EXPECT_EQ(response.status, 500);
  EXPECT_EQ(response.body, bytes);
  EXPECT_EQ(response.request.tag, "7");
  EXPECT_EQ(shop.requests().at(0).method, "POST");
  EXPECT_EQ(shop.requests().at(0).body, "x" + bytes);
  EXPECT_EQ(client->underWay(), 0);
}

TEST_F(Http, WhatIsNoWebUrlFailsWithoutBeingFetched) {
  const std::string page = shop.serve("/page", "text");
  const std::string urls[]{"",
                           "http://",
                           "file:///etc/passwd",
                           page.substr(page.find("127")),
                           "ftp" + page.substr(4),
                           page + "\r\nHost: other",
                           page + '\0' + ".png"};
  for (const std::string& url : urls) EXPECT_FALSE(get(url).succeeded) << url;
  EXPECT_THAT(shop.requests(), testing::IsEmpty());
}

TEST_F(Http, ABrokenSilentOrOversizedAnswerFailsWithNoBody) {
  const std::string url = shop.serve("/page", std::string(1000, 'x'));
  client = desktop::makeHttpClient({.bodyBytes = 1000});
  EXPECT_TRUE(get(url).succeeded);
  shop.cutOffNext("/page");
  // 1,000 bytes passed above, so the limit itself is allowed and 1,001 is the first size to fail.
  std::vector failures{get(url), get(shop.serve("/large", std::string(1001, 'x')))};
  client = desktop::makeHttpClient({.silence = 200ms});
  // Nothing releases this reply, so only the limit on silence can end the wait.
  shop.holdNext("/page");
  failures.push_back(get(url));

  for (const HttpResponse& response : failures) {
    EXPECT_FALSE(response.succeeded);
    EXPECT_EQ(response.body, "");
  }
}

TEST_F(Http, ADownloadGoesToItsFileWhichOnlyAWholeGoodAnswerReplaces) {
  const driver::TemporaryFolder folder;
  const std::string file = folder / "picture";
  client = desktop::makeHttpClient({.bodyBytes = 1000});
  const auto downloadToFile = [&](const std::string& url) {
    return fetch({.kind = HttpRequest::Kind::Download, .url = url, .file = file});
  };
  const HttpResponse stored = downloadToFile(shop.serve("/new", std::string(1000, 'n')));
  EXPECT_TRUE(stored.succeeded);
  EXPECT_EQ(stored.body, "");
  EXPECT_EQ(loadFile(file), std::string(1000, 'n'));

  saveFile(file, "old");
  const std::string cutOff = shop.serve("/cut-off", "bytes");
  shop.cutOffNext("/cut-off");
  // A 404 is a whole answer and so succeeds, yet its page must not replace the old file. The other
  // three fail: one is cut off, one too large, and one is no address to fetch.
  const std::pair<std::string, bool> cases[]{{shop.serve("/missing", "<html>", 404), true},
                                             {cutOff, false},
                                             {shop.serve("/large", std::string(1001, 'x')), false},
                                             {"http://", false}};
  for (const auto& [url, isAnswer] : cases) {
    const HttpResponse response = downloadToFile(url);
    EXPECT_EQ(response.succeeded, isAnswer) << url;
    EXPECT_EQ(response.body, "") << url;
    EXPECT_EQ(loadFile(file), "old") << url;
  }
  // One entry means that no partial file is left beside the picture.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST_F(Http, AReplyOvertakesWaitingDownloadsWhichAllArriveLater) {
  constexpr std::size_t kDownloads = 10;
  client = desktop::makeHttpClient({.downloadsAtOnce = 2});
  const std::string picture = shop.serve("/picture", "pixels");
  shop.holdNext("/picture");
  shop.holdNext("/picture");
  for (std::size_t i = 0; i < kDownloads; ++i)
    client->send({.kind = HttpRequest::Kind::Download, .url = picture});
  // Both download slots must be taken by held replies before the other page is asked for, or it
  // would overtake nothing.
  waitUntil([&] { return shop.requests().size() >= 2; });

  EXPECT_EQ(get(shop.serve("/reply", "first")).body, "first");
  EXPECT_EQ(client->underWay(), kDownloads);
  shop.release("/picture");
  EXPECT_THAT(take(kDownloads), testing::Each(testing::Field(&HttpResponse::body, "pixels")));
}

TEST_F(Http, QuittingDoesNotWaitForRequestsUnderWay) {
  // With a day of silence allowed, the client's destruction has to end the request by itself, and
  // must not report it through the callback.
  client = desktop::makeHttpClient({.silence = 24h});
  shop.holdNext("/page");
  client->send({.url = shop.serve("/page", ""), .callback = [](auto&) { ADD_FAILURE(); }});
  waitUntil([&] { return !shop.requests().empty(); });
  client.reset();
}

TEST_F(Http, LoopbackBypassesTheProxy) {
  setenv("http_proxy", "http://127.0.0.1:1", true);
  // Names another host, so this variable does not exempt loopback. The client is made afterwards,
  // as the fixture's own dates from before both variables.
  setenv("no_proxy", "example.org", true);
  client = desktop::makeHttpClient();
  EXPECT_EQ(get(shop.serve("/page", "direct")).body, "direct");
}

TEST_F(Http, FollowsRedirectsButNotToFilesNorForEver) {
  httplib::Server server;
  server.Get("/to",
             [](const auto& request, auto& reply) { reply.set_redirect(request.get_param_value("url")); });
  server.Get("/loop", [](const auto&, auto& reply) { reply.set_redirect("/loop"); });
  const Serving serving(server);

  // The shop listens on another port than this server, so arriving takes the leave for any origin
  // that download() gives.
  EXPECT_EQ(download(serving.url("/to?url=" + shop.serve("/page", "arrived"))).body, "arrived");
  EXPECT_FALSE(download(serving.url("/to?url=file:///etc/passwd")).succeeded);
  EXPECT_FALSE(download(serving.url("/loop")).succeeded);
  // Local servers are destroyed before the fixture's members, so the client and the connections it
  // keeps are closed first.
  client.reset();
}

// Answers with its name and what it was sent, and notes each request. Its "/to" redirects with the status
// and to the address that its query names.
class Host {
 public:
  Host(const std::string& name, const std::string& address) : serving_(withHandlers(name), address) {}

  std::string url(const std::string& path) const { return serving_.url(path); }
  std::string authority() const { return serving_.origin().substr(std::string("http:").size()); }
  std::vector<std::string> received() const {
    const std::lock_guard lock(mutex_);
    return received_;
  }

 private:
  httplib::Server& withHandlers(const std::string& name) {
    const auto redirect = [](const httplib::Request& request, httplib::Response& reply) {
      reply.set_redirect(request.get_param_value("url"), std::stoi(request.get_param_value("status")));
    };
    // The name is captured by copy since the handler outlives the constructor's argument, and the
    // lock is needed because handlers run on the server's threads.
    const auto answer = [this, name](const httplib::Request& request, httplib::Response& reply) {
      const std::lock_guard lock(mutex_);
      received_.push_back(request.method + " " + request.path + " " + request.body);
      reply.set_content(name + ":" + request.body, "text/plain");
    };
    // Handlers are tried in the order they are added, so "/to" must come before the pattern that
    // matches every path.
    server_.Get("/to", redirect).Post("/to", redirect).Get(".*", answer).Post(".*", answer);
    return server_;
  }

  httplib::Server server_;
  mutable std::mutex mutex_;
  std::vector<std::string> received_;
  // Declared last: the handlers use the members above, which must exist before serving starts and
  // until it ends.
  const Serving serving_;
};

TEST_F(Http, ARequestIsRedirectedOnlyToWhereItWasSentAndAPictureAnywhere) {
  using enum HttpRequest::Method;
  using enum HttpRequest::Redirects;
  constexpr auto kForm = "username=13800000000&password=secret";
  const Host sent("sent", "127.0.0.1");
  const Host otherPort("other port", "127.0.0.1");
  const Host elsewhere("elsewhere", "127.0.0.2");
  // Statuses 307 and 308 repeat the method and the body, so the form arrives whole at its own
  // origin and must go nowhere else. A port or a host that differs makes another origin.
  const struct {
    HttpRequest::Method method;
    HttpRequest::Redirects redirects;
    int status;
    std::string target;
    std::string arrival;  // Empty for a failed transfer.
  } cases[] = {
      {Post, SameOrigin, 307, "/here", std::string("sent:") + kForm},
      {Post, SameOrigin, 308, sent.url("/here"), std::string("sent:") + kForm},
      {Get, SameOrigin, 302, "/here", "sent:"},
      {Post, SameOrigin, 307, elsewhere.url("/here"), ""},
      {Post, SameOrigin, 308, elsewhere.url("/here"), ""},
      {Post, SameOrigin, 302, otherPort.url("/here"), ""},
      {Get, SameOrigin, 301, elsewhere.url("/here"), ""},
      {Get, SameOrigin, 303, elsewhere.authority() + "/here", ""},
      {Get, AnyOrigin, 302, elsewhere.url("/here"), "elsewhere:"},
      {Get, AnyOrigin, 307, otherPort.url("/here"), "other port:"},
  };
  for (const auto& [method, redirects, status, target, arrival] : cases) {
    SCOPED_TRACE(std::to_string(status) + " to " + target);
    const HttpResponse response =
        fetch({.method = method,
               .url = sent.url("/to?status=" + std::to_string(status) + "&url=" + target),
               .body = method == Post ? kForm : "",
               .redirects = redirects});
    EXPECT_EQ(response.succeeded, !arrival.empty());
    EXPECT_EQ(response.body, arrival);
  }
  // Only the rows for any origin may show here. A refused redirect that was sent anyway would add
  // an entry, even if its response was then thrown away.
  EXPECT_THAT(elsewhere.received(), testing::ElementsAre("GET /here "));
  EXPECT_THAT(otherPort.received(), testing::ElementsAre("GET /here "));
  client.reset();
}

TEST(HttpRedirect, KeepsToItsOriginWhereAskedSaveForGoingUpToHttpsAndNeverLeadsDown) {
  using enum HttpRequest::Redirects;
  // A default port equals an omitted one, and the case of the host does not count. From https
  // nothing leads to http, not even for AnyOrigin. Going up from http to https keeps the origin if
  // both ports are the defaults, 80 to 443, or if the number stays the same, 8080 to 8080 or 443
  // to 443; from 8080 to 443 it is refused. A scheme that is not for the web, a broken address or
  // a null byte is refused as well.
  const std::tuple<std::string, std::string, HttpRequest::Redirects, bool> cases[] = {
      {"https://shop.example/a", "/b", SameOrigin, true},
      {"https://shop.example/a", "https://SHOP.example:443/b", SameOrigin, true},
      {"https://shop.example/a", "http://shop.example/b", SameOrigin, false},
      {"https://shop.example/a", "http://shop.example:443/b", SameOrigin, false},
      {"https://shop.example/a", "https://shop.example:8443/b", SameOrigin, false},
      {"https://shop.example/a", "https://pictures.example/b", SameOrigin, false},
      {"https://shop.example/a", "https://pictures.example/b", AnyOrigin, true},
      {"https://shop.example/a", "http://pictures.example/b", AnyOrigin, false},
      {"https://shop.example/a", "//pictures.example/b", AnyOrigin, true},
      {"http://shop.example/a", "https://shop.example/b", SameOrigin, true},
      {"http://shop.example:80/a", "https://SHOP.example:443/b", SameOrigin, true},
      {"http://shop.example:8080/a", "https://shop.example:8080/b", SameOrigin, true},
      {"http://shop.example:443/a", "https://shop.example/b", SameOrigin, true},
      {"http://shop.example:8080/a", "https://shop.example/b", SameOrigin, false},
      {"http://shop.example/a", "https://shop.example:8443/b", SameOrigin, false},
      {"http://shop.example/a", "http://shop.example:8080/b", SameOrigin, false},
      {"http://shop.example/a", "https://pictures.example/b", SameOrigin, false},
      {"http://shop.example/a", "https://www.shop.example/b", SameOrigin, false},
      {"https://shop.example:8443/a", "http://shop.example:8443/b", SameOrigin, false},
      {"http://shop.example/a", "https://pictures.example/b", AnyOrigin, true},
      {"http://shop.example/a", "file:///etc/passwd", AnyOrigin, false},
      {"http://shop.example/a", "http://[::1", AnyOrigin, false},
      {"http://shop.example/a", std::string("/b\0c", 4), SameOrigin, false},
  };
  for (const auto& [from, location, redirects, followed] : cases) {
    EXPECT_EQ(desktop::mayRedirect(from, location, redirects), followed) << from << " to " << location;
  }
}

// Only a request on a reused connection is ever repeated silently.
TEST_F(Http, APostNeverTravelsOnAUsedConnection) {
  httplib::Server server;
  // The client's port tells its connections apart: a request on a kept connection comes from the
  // same port as the one before it.
  const auto tellPort = [](const httplib::Request& request, httplib::Response& reply) {
    reply.set_content(std::to_string(request.remote_port), "text/plain");
  };
  server.Get("/", tellPort).Post("/", tellPort);
  const Serving serving(server);

  const std::string keptPort = get(serving.url("/")).body;
  const HttpResponse posted = fetch({.method = HttpRequest::Method::Post, .url = serving.url("/")});
  EXPECT_EQ(posted.status, 200);
  EXPECT_NE(posted.body, keptPort);
  client.reset();
}

// Keeps each connection open for further requests, but hangs up, unanswered, on the first request to
// each path other than "/kept". Its answer is the path.
class DroppingServer {
 public:
  std::string url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(listener_.port()) + path;
  }
  std::vector<std::string> received() const {
    const std::lock_guard lock(mutex_);
    return received_;
  }

 private:
  void serve(int socket) {
    // Lives as long as the connection, because bytes read past one head belong to the next
    // request.
    std::string unread;
    while (true) {
      std::size_t headEnd = 0;
      while ((headEnd = unread.find("\r\n\r\n")) == std::string::npos) {
        char bytes[1024];
        const ssize_t count = recv(socket, bytes, sizeof bytes, 0);
        if (count <= 0) return;
        unread.append(bytes, count);
      }
      // For "GET /read HTTP/1.1" the path starts at 4 and the next space is at 9, which leaves
      // "/read".
      const std::size_t pathStart = unread.find(' ') + 1;
      const std::string path = unread.substr(pathStart, unread.find(' ', pathStart) - pathStart);
      // Drops the head and its blank line. A body would be taken for the start of the next head,
      // so only requests without one fit.
      unread.erase(0, headEnd + 4);
      // The arrival is asked for first because asking also records it; the other way round "/kept"
      // would not be noted.
      if (isFirstArrival(path) && path != "/kept") return;
      const std::string reply =
          "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(path.size()) + "\r\n\r\n" + path;
      // MSG_NOSIGNAL makes a send to a client that has hung up fail with an error instead of a
      // signal that ends the process.
      if (send(socket, reply.data(), reply.size(), MSG_NOSIGNAL) != std::ssize(reply)) return;
    }
  }
  // Noting and counting share one lock, so of two connections that bring the same path at once
  // exactly one is the first.
  bool isFirstArrival(const std::string& path) {
    const std::lock_guard lock(mutex_);
    received_.push_back(path);
    return std::ranges::count(received_, path) == 1;
  }

  mutable std::mutex mutex_;
  std::vector<std::string> received_;
  demo::Listener listener_{0, [this](int socket) { serve(socket); }};
};

TEST_F(Http, ARequestThatMustNotBeRepeatedIsSentOnceThoughItsConnectionDies) {
  DroppingServer server;
  EXPECT_EQ(get(server.url("/kept")).body, "/kept");
  EXPECT_EQ(get(server.url("/read")).body, "/read");
  EXPECT_EQ(get(server.url("/kept")).body, "/kept");
  // The server would answer a second "/delete", so a silent repeat would show as a success.
  const HttpResponse deleted = fetch({.url = server.url("/delete"), .repeats = HttpRequest::Repeats::Never});

  EXPECT_FALSE(deleted.succeeded);
  EXPECT_EQ(deleted.body, "");
  // The read went again on a new connection, after the one that it shared had died under it.
  EXPECT_THAT(server.received(), testing::ElementsAre("/kept", "/read", "/read", "/kept", "/delete"));
  client.reset();
}

TEST_F(Http, RefusesACertificateThatNobodyVouchesFor) {
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                             -1, -1, 0);
  X509_set_issuer_name(certificate.get(), name);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), std::chrono::seconds(1h).count());
  X509_set_pubkey(certificate.get(), key.get());
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  httplib::SSLServer server(certificate.get(), key.get());
  const Serving serving(server);

  httplib::Client trusting(serving.url("", "https"));
  trusting.enable_server_certificate_verification(false);
  // Any answer will do: it proves that the server and its encryption work, so the refusal below is
  // due to the certificate.
  ASSERT_TRUE(trusting.Get("/"));
  EXPECT_FALSE(get(serving.url("/", "https")).succeeded);
}

}  // namespace
