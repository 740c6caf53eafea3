#include "tools/demo-shop/DemoShop.h"

#include <algorithm>
#include <condition_variable>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>

#include "tools/demo-shop/Http.h"
#include "tools/demo-shop/Listener.h"
#include "tools/demo-shop/Site.h"

namespace demo {
namespace {

// What a test has planned for one reply to an action.
struct Mishap {
  std::string action;
  std::optional<Reply> replacement;
  std::chrono::milliseconds delay{0};
  Delivery delivery = Delivery::Whole;
};

}  // namespace

class DemoShop::Server {
 public:
  Server(int port, const SampleData& data) {
    // A request that comes at once waits here until the site knows its address.
    const std::scoped_lock lock{mutex};
    listener.emplace(port, [this](int socket) {
      answerOneRequest(socket, [this](const Request& request) { return respond(request); });
    });
    boundPort = listener->port();
    site.emplace(data, origin());
  }

  ~Server() {
    changeAndWake([this] { stopping = true; });
    listener.reset();
  }

  int port() const { return boundPort; }
  std::string origin() const { return "http://127.0.0.1:" + std::to_string(port()); }

  std::vector<Request> requestsWhere(const std::function<bool(const Request&)>& wanted) {
    const std::scoped_lock lock{mutex};
    std::vector<Request> found;
    std::ranges::copy_if(received, std::back_inserter(found), wanted);
    return found;
  }

  void plan(Mishap mishap) {
    const std::scoped_lock lock{mutex};
    mishaps.push_back(std::move(mishap));
  }

  void release(std::string_view action) {
    changeAndWake([&] {
      ++releases[std::string{action}];
      for (Mishap& mishap : mishaps) {
        if (mishap.action == action && mishap.delivery == Delivery::Held) mishap.delivery = Delivery::Whole;
      }
    });
  }

  void setHook(Hook newHook) {
    const std::scoped_lock lock{hookMutex};
    hook = std::move(newHook);
  }

  void serve(std::string path, std::string bytes, int status) {
    const std::scoped_lock lock{mutex};
    site->serve(std::move(path), std::move(bytes), status);
  }

 private:
  Reply respond(const Request& request) {
    std::unique_lock lock{mutex};
    received.push_back(request);
    const int releasesBefore = releases[request.action];
    Reply reply = plannedReply(request);

    lock.unlock();  // The hook may call the shop.
    runHook(request, reply);
    lock.lock();

    const auto released = [&] { return stopping || releases[request.action] != releasesBefore; };
    if (reply.delivery == Delivery::Held) changed.wait(lock, released);
    if (reply.delay.count() > 0) changed.wait_for(lock, reply.delay, [this] { return stopping; });
    if (stopping) reply.delivery = Delivery::Dropped;
    return reply;
  }

  Reply plannedReply(const Request& request) {
    const auto next = std::ranges::find(mishaps, request.action, &Mishap::action);
    if (next == mishaps.end()) return site->answer(request);
    Reply reply = next->replacement ? *next->replacement : site->answer(request);
    reply.delay = next->delay;
    reply.delivery = next->delivery;
    mishaps.erase(next);
    return reply;
  }

  void runHook(const Request& request, Reply& reply) {
    const std::scoped_lock lock{hookMutex};
    if (hook) hook(request, reply);
  }

  void changeAndWake(const std::function<void()>& change) {
    const std::scoped_lock lock{mutex};
    change();
    changed.notify_all();
  }

  std::mutex hookMutex;
  Hook hook;

  std::mutex mutex;
  std::condition_variable changed;
  bool stopping = false;
  std::vector<Request> received;
  std::vector<Mishap> mishaps;
  std::map<std::string, int> releases;  // How often each action was released.
  std::optional<Site> site;

  int boundPort = 0;
  std::optional<Listener> listener;
};

DemoShop::DemoShop(int port) : server{std::make_unique<Server>(port, sampleData())} {}

DemoShop::~DemoShop() = default;

int DemoShop::port() const { return server->port(); }

std::string DemoShop::origin() const { return server->origin(); }

std::string DemoShop::baseUrl() const { return origin().append(kScriptPath).append("?g=App&"); }

std::vector<Request> DemoShop::requests() const {
  return server->requestsWhere([](const Request&) { return true; });
}

std::vector<Request> DemoShop::requests(std::string_view action) const {
  return server->requestsWhere([&](const Request& request) { return request.action == action; });
}

void DemoShop::replaceNext(std::string action, std::string body, int status) {
  server->plan({.action = std::move(action), .replacement = Reply{std::move(body), status}});
}

void DemoShop::dropNext(std::string action) {
  server->plan({.action = std::move(action), .replacement = Reply{}, .delivery = Delivery::Dropped});
}

void DemoShop::cutOffNext(std::string action) {
  server->plan({.action = std::move(action), .delivery = Delivery::CutOff});
}

void DemoShop::delayNext(std::string action, std::chrono::milliseconds delay) {
  server->plan({.action = std::move(action), .delay = delay});
}

void DemoShop::holdNext(std::string action) {
  server->plan({.action = std::move(action), .delivery = Delivery::Held});
}

void DemoShop::release(std::string_view action) { server->release(action); }

void DemoShop::setHook(Hook hook) { server->setHook(std::move(hook)); }

std::string DemoShop::serve(std::string path, std::string bytes, int status) {
  server->serve(path, std::move(bytes), status);
  return origin() + path;
}

}  // namespace demo
