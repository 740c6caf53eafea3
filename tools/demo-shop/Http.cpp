#include "tools/demo-shop/Http.h"

#include <httplib.h>

#include <algorithm>

namespace demo {
namespace {

// Keeps back what is written, so that a reply can still be cut off or dropped.
class Connection : public httplib::Stream {
 public:
  explicit Connection(int socket) : descriptor{socket} {}

  bool is_readable() const override { return true; }
  bool is_writable() const override { return true; }
  void get_remote_ip_and_port(std::string&, int&) const override {}
  void get_local_ip_and_port(std::string&, int&) const override {}
  socket_t socket() const override { return descriptor; }

  ssize_t read(char* bytes, size_t size) override {
    flush();  // The client may be waiting for "100 Continue".
    return TEMP_FAILURE_RETRY(recv(descriptor, bytes, size, 0));
  }

  ssize_t write(const char* bytes, size_t size) override {
    output.append(bytes, size);
    return static_cast<ssize_t>(size);
  }

  void deliver(Delivery delivery) {
    if (delivery == Delivery::Dropped) return;
    if (delivery == Delivery::CutOff) {
      constexpr std::string_view kEndOfHead = "\r\n\r\n";
      const size_t bodyStart = output.find(kEndOfHead) + kEndOfHead.size();
      output.resize((bodyStart + output.size()) / 2);
    }
    flush();
  }

 private:
  void flush() {
    while (!output.empty()) {
      const ssize_t sent = TEMP_FAILURE_RETRY(send(descriptor, output.data(), output.size(), MSG_NOSIGNAL));
      output.erase(0, sent > 0 ? sent : output.size());
    }
  }

  int descriptor;
  std::string output;
};

struct Protocol : httplib::Server {
  using Server::process_request;
};

// cpp-httplib's own list of fields is sorted and drops repeats.
void appendFields(std::string_view text, Fields& fields) {
  const auto decode = [](const char* begin, const char* end) {
    return httplib::detail::decode_url({begin, end}, /*convert_plus_to_space=*/true);
  };
  httplib::detail::split(text.begin(), text.end(), '&', [&](const char* begin, const char* end) {
    const char* equals = std::find(begin, end, '=');
    fields.emplace_back(decode(begin, equals), equals == end ? "" : decode(equals + 1, end));
  });
}

Request requestFrom(const httplib::Request& head, std::string body) {
  Request request{.method = head.method, .target = head.target, .body = std::move(body), .path = head.path};
  if (const size_t mark = head.target.find('?'); mark != std::string::npos) {
    appendFields(head.target.substr(mark + 1), request.fields);
  }
  appendFields(request.body, request.fields);
  request.action = request.path == kScriptPath ? request.field("a") : request.path;
  return request;
}

}  // namespace

void answerOneRequest(int socket, const std::function<Reply(const Request&)>& respond) {
  Delivery delivery = Delivery::Whole;
  const auto answer = [&](const Request& request, httplib::Response& response) {
    const Reply reply = respond(request);
    response.status = reply.status;
    response.set_content(reply.body, reply.contentType);
    delivery = reply.delivery;
  };

  Protocol protocol;
  protocol.Get(".*", [&](const auto& head, auto& response) { answer(requestFrom(head, ""), response); });
  // Reading the body here lifts cpp-httplib's limit of 8 KB on forms, which a head picture exceeds.
  protocol.Post(".*", [&](const auto& head, auto& response, const httplib::ContentReader& read) {
    std::string body;
    const bool complete = read([&](const char* bytes, size_t size) {
      body.append(bytes, size);
      return true;
    });
    if (complete) answer(requestFrom(head, std::move(body)), response);
  });

  Connection connection{socket};
  bool closedByClient = false;
  protocol.process_request(connection, /*close_connection=*/true, closedByClient, nullptr);
  connection.deliver(delivery);
}

}  // namespace demo
