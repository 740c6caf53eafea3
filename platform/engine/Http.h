// What a back end provides so that the app can reach a server.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace engine {

struct HttpResponse;

// The longest body that a transfer may bring. No downloaded picture is longer.
inline constexpr std::size_t kLargestBody = std::size_t{32} << 20;

struct HttpRequest {
  enum class Method { Get, Post };
  // A reply that the customer waits for is never queued behind downloads.
  enum class Kind { Reply, Download };
  // Where a redirect may lead. A request that may carry a secret goes back only to the scheme, host and
  // port that it was sent to, or up from http to https on that host; none is ever led from https to http.
  enum class Redirects { SameOrigin, AnyOrigin };
  // When a kept connection dies under a request, the transport may send the request again on a new one.
  // That must never happen to a request that changes what the customer owns: a second order or deletion
  // would go through. A post is never repeated, whatever this says.
  enum class Repeats { Allowed, Never };

  Method method = Method::Get;
  Kind kind = Kind::Reply;
  std::string url;
  std::string body;
  std::string tag;
  Redirects redirects = Redirects::SameOrigin;
  Repeats repeats = Repeats::Allowed;
  // Where a download's body goes as it comes, instead of into the response. Only a whole answer with a
  // status of 2xx replaces the file, without waiting for the disk, since it can be fetched again; after
  // anything else the file is as it was, and a 2xx answer that cannot be stored fails.
  std::string file;
  // Called exactly once, on the main thread, in a later frame.
  std::function<void(const HttpResponse&)> callback;
};

struct HttpResponse {
  HttpRequest request;
  bool succeeded = false;  // A whole answer arrived, whatever its status.
  int status = 0;
  std::string body;
};

// Transfers run off the main thread; these operations are called on it.
class HttpClient {
 public:
  virtual ~HttpClient() = default;

  virtual void send(HttpRequest request) = 0;
  // The transfers that have ended since the last call, oldest first. The director calls their callbacks.
  virtual std::vector<HttpResponse> takeFinished() = 0;
  // Requests that were sent and not yet taken.
  virtual std::size_t underWay() const = 0;
};

}  // namespace engine
