// Lies between the app and its HTTP client for as long as it lives. The dice, and never the machine's
// speed, decide in which frame each reply arrives, and whether it does.
#pragma once

#include <map>

#include "platform/engine/Http.h"
#include "tools/driver/monkey/Dice.h"

namespace driver {

class FickleNetwork : public engine::HttpClient {
 public:
  // The app's client must be idle.
  explicit FickleNetwork(Dice& dice);
  ~FickleNetwork() override;

  void send(engine::HttpRequest request) override;
  std::vector<engine::HttpResponse> takeFinished() override;
  std::size_t underWay() const override { return byArrival_.size(); }

 private:
  engine::HttpResponse outcomeOf(engine::HttpRequest request);
  engine::HttpResponse exchange(engine::HttpRequest request);
  int framesOfDelay();

  Dice& dice_;
  engine::HttpClient& real_;
  long frame_ = 0;
  std::multimap<long, engine::HttpResponse> byArrival_;
};

}  // namespace driver
