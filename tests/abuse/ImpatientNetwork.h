// Lies between the app and its HTTP client for as long as it lives, and shortens the time-out of one
// request. The others keep the real one, which a busy machine cannot miss.
#pragma once

#include <utility>

#include "platform/desktop/CurlClient.h"
#include "platform/engine/Director.h"

namespace abuse {

class ImpatientNetwork : public engine::HttpClient {
 public:
  ImpatientNetwork() { use(*this); }
  ~ImpatientNetwork() override { use(patient_); }

  void giveUpSoonOnNext(const std::string& action) { field_ = "&a=" + action + '&'; }

  void send(engine::HttpRequest request) override {
    if (field_.empty() || (request.url + '&').find(field_) == std::string::npos)
      return patient_.send(std::move(request));
    field_.clear();
    impatient_->send(std::move(request));
  }
  std::vector<engine::HttpResponse> takeFinished() override {
    std::vector<engine::HttpResponse> finished = impatient_->takeFinished();
    return finished.empty() ? patient_.takeFinished() : std::move(finished);
  }
  std::size_t underWay() const override { return patient_.underWay() + impatient_->underWay(); }

 private:
  static void use(engine::HttpClient& client) {
    engine::Backend backend = engine::director().backend();
    backend.http = &client;
    engine::director().setBackend(backend);
  }

  engine::HttpClient& patient_ = *engine::director().backend().http;
  std::unique_ptr<engine::HttpClient> impatient_ =
      desktop::makeHttpClient({.silence = std::chrono::milliseconds(300)});
  std::string field_;
};

}  // namespace abuse
