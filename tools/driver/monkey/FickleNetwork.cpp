/*
 * Stands in the backend as the HTTP client and makes each exchange with the real client inside
 * send, which blocks until the reply is there. The app gets that reply only in the frame that the
 * dice have chosen. Frames are counted by calls of takeFinished, so it has to be called once in
 * each. The dice are rolled in a fixed order, which makes a run repeatable.
 */
#include "tools/driver/monkey/FickleNetwork.h"

#include <thread>

#include "platform/engine/Director.h"

namespace driver {
namespace {

using engine::director;
using engine::HttpRequest;
using engine::HttpResponse;

constexpr int kLostRequestPercent = 2;
constexpr int kLostReplyPercent = 3;
constexpr int kSlowPercent = 15;
constexpr int kStalledPercent = 2;
constexpr int kPromptFrames = 3;
constexpr int kSlowFrames = 20;
constexpr int kStalledFrames = 200;
constexpr std::chrono::microseconds kPollInterval{100};

void useClient(engine::HttpClient& client) {
  engine::Backend backend = director().backend();
  backend.http = &client;
  director().setBackend(backend);
}

}  // namespace

FickleNetwork::FickleNetwork(Dice& dice) : dice_(dice), real_(*director().backend().http) {
  useClient(*this);
}

FickleNetwork::~FickleNetwork() { useClient(real_); }

void FickleNetwork::send(HttpRequest request) {
  // The delay is rolled before the outcome. A delay of 0 means the very next takeFinished.
  const long arrival = frame_ + framesOfDelay();
  byArrival_.emplace(arrival, outcomeOf(std::move(request)));
}

std::vector<HttpResponse> FickleNetwork::takeFinished() {
  std::vector<HttpResponse> arrived;
  // The map is sorted by frame and keeps equal keys in the order of insertion, so replies due
  // together arrive in the order of their requests.
  while (!byArrival_.empty() && byArrival_.begin()->first <= frame_) {
    arrived.push_back(std::move(byArrival_.extract(byArrival_.begin()).mapped()));
  }
  ++frame_;
  return arrived;
}

HttpResponse FickleNetwork::outcomeOf(HttpRequest request) {
  // A request lost here never reaches the shop, while a reply lost below is dropped after the shop
  // has answered. In both cases the response holds nothing but the request.
  if (dice_.percent(kLostRequestPercent)) return {std::move(request)};
  HttpResponse response = exchange(std::move(request));
  if (dice_.percent(kLostReplyPercent)) return {std::move(response.request)};
  return response;
}

// One at a time, so that the shop hears the requests in the same order in every run.
HttpResponse FickleNetwork::exchange(HttpRequest request) {
  real_.send(std::move(request));
  while (true) {
    std::this_thread::sleep_for(kPollInterval);
    // No other request is under way in the real client, so the first reply is the one awaited.
    if (auto finished = real_.takeFinished(); !finished.empty()) return std::move(finished.front());
  }
}

int FickleNetwork::framesOfDelay() {
  if (dice_.percent(kStalledPercent)) return dice_.below(kStalledFrames);
  // The limit is rolled first, then the delay below it: 0 to 19 frames for a slow reply, 0 to 2
  // for a prompt one.
  return dice_.below(dice_.percent(kSlowPercent) ? kSlowFrames : kPromptFrames);
}

}  // namespace driver
