#include "tools/driver/HeldReplies.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/engine/Director.h"

namespace driver {
namespace {

void useClient(engine::HttpClient& client) {
  engine::Backend backend = engine::director().backend();
  backend.http = &client;
  engine::director().setBackend(backend);
}

}  // namespace

HeldReplies::HeldReplies() : real_(*engine::director().backend().http) { useClient(*this); }

HeldReplies::~HeldReplies() { useClient(real_); }

std::vector<engine::HttpResponse> HeldReplies::takeFinished() {
  std::ranges::move(real_.takeFinished(), std::back_inserter(held_));
  if (holding_) return {};
  return std::exchange(held_, {});
}

}  // namespace driver
