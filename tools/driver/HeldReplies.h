// Lies between the app and its HTTP client from the driver's first `hold` on. It keeps from the app the
// replies that a hold covers and hands the others over as they come; released, the kept replies follow in
// the order in which they arrived.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Http.h"

namespace driver {

class HeldReplies : public engine::HttpClient {
 public:
  HeldReplies();
  ~HeldReplies() override;

  // Holds every reply.
  void hold() { holdsAll_ = true; }
  // Holds the replies to requests whose URL or body holds `text`, besides what is held already.
  void hold(std::string text) { texts_.push_back(std::move(text)); }
  // Ends every hold, and hands over every kept reply.
  void release();
  // Ends the holds of `text`, if any, and hands over the kept replies that it matches. Other holds go on.
  // False when there was neither.
  bool release(const std::string& text);
  bool isHolding() const { return holdsAll_ || !texts_.empty(); }
  // Arrived, and not yet handed over.
  std::size_t held() const { return held_.size(); }
  // Takes from the client what has arrived, without handing anything over yet.
  void collect();

  void send(engine::HttpRequest request) override { real_.send(std::move(request)); }
  std::vector<engine::HttpResponse> takeFinished() override;
  std::size_t underWay() const override { return real_.underWay() + held_.size() + released_.size(); }

 private:
  bool holds(const engine::HttpResponse& response) const;

  engine::HttpClient& real_;
  std::vector<engine::HttpResponse> held_;
  // Handed over at the next take, before what arrives then.
  std::vector<engine::HttpResponse> released_;
  std::vector<std::string> texts_;
  bool holdsAll_ = false;
};

}  // namespace driver
