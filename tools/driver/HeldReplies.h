// Lies between the app and its HTTP client from the driver's first `hold` on. While it holds, the replies
// that arrive are kept from the app; once released, it hands them over in the order in which they arrived.
#pragma once

#include <vector>

#include "platform/engine/Http.h"

namespace driver {

class HeldReplies : public engine::HttpClient {
 public:
  HeldReplies();
  ~HeldReplies() override;

  void hold() { holding_ = true; }
  void release() { holding_ = false; }
  bool isHolding() const { return holding_; }
  // Arrived, and not yet handed over.
  std::size_t held() const { return held_.size(); }

  void send(engine::HttpRequest request) override { real_.send(std::move(request)); }
  std::vector<engine::HttpResponse> takeFinished() override;
  std::size_t underWay() const override { return real_.underWay() + held_.size(); }

 private:
  engine::HttpClient& real_;
  std::vector<engine::HttpResponse> held_;
  bool holding_ = false;
};

}  // namespace driver
