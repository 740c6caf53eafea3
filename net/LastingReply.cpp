#include "net/LastingReply.h"

#include <deque>
#include <map>
#include <memory>

#include "net/XHttpMsgDelegate.h"

namespace lasting {
namespace {

struct Request {
  Answered answered;
  Accepted accepted;
};

// One for each URL: every receiver of a URL hears each of its replies, and one alone can tell whose it is.
class Receiver final : public XHttpMsgDelegate {
 public:
  void await(const std::string& url, Request request, bool showLoading) {
    waiting.push_back(std::move(request));
    addMsgCallBackListener(url, /*clearOthers=*/false, showLoading);
  }

  void getInfos(const std::string& text, const std::string& tag) override {
    if (waiting.empty()) return;
    answering = std::move(waiting.front());
    waiting.pop_front();
    answering.answered ? answering.answered(text) : XHttpMsgDelegate::getInfos(text, tag);
  }

  using XHttpMsgDelegate::replaceData;
  void replaceData(const rapidjson::Value& data, XReadJson*) override {
    if (answering.accepted) answering.accepted(data);
  }

 private:
  std::deque<Request> waiting;
  Request answering;
};

// Never freed, like the app's other services: a reply may come while the process ends.
auto& receivers() {
  static auto* const byUrl = new std::map<std::string, std::unique_ptr<Receiver>, std::less<>>;
  return *byUrl;
}

void keep(const std::string& url, Request request, bool showLoading) {
  std::unique_ptr<Receiver>& receiver = receivers()[url];
  if (!receiver) receiver = std::make_unique<Receiver>();
  receiver->await(url, std::move(request), showLoading);
}

}  // namespace

void await(const std::string& url, Accepted accepted, bool showLoading) {
  keep(url, {.accepted = std::move(accepted)}, showLoading);
}

void awaitText(const std::string& url, Answered answered, bool showLoading) {
  keep(url, {.answered = std::move(answered)}, showLoading);
}

bool isAwaited(const std::string& url) {
  const auto found = receivers().find(url);
  return found != receivers().end() && found->second->isWaiting();
}

}  // namespace lasting
