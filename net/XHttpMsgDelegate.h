// The receiver of shop replies. A page inherits it publicly, registers the URL that an XHttp builder
// returned, and overrides the calls it needs. A page that has left the scene gets no further call.
#pragma once

#include <rapidjson/fwd.h>

#include <memory>
#include <string>
#include <vector>

class XEventListenerCustom;
class XReadJson;

namespace engine {
struct HttpResponse;
}

class XHttpMsgDelegate {
 public:
  XHttpMsgDelegate();
  XHttpMsgDelegate(const XHttpMsgDelegate&) = delete;
  XHttpMsgDelegate& operator=(const XHttpMsgDelegate&) = delete;
  virtual ~XHttpMsgDelegate();

  // Called first, for every reply; a failed transfer has an empty text. Unless overridden, it tells the
  // customer when the text is not JSON.
  virtual void getInfos(const std::string& text, const std::string& tag);
  // Called next, in this order, when the reply's "state" is true and it has "data".
  virtual void replaceData(const rapidjson::Value& /*data*/, XReadJson* /*reader*/) {}
  virtual void replaceData(const rapidjson::Value& /*data*/, XReadJson* /*reader*/,
                           const std::string& /*tag*/) {}

  // Waits for one reply to `url`. The loading overlay shows from the next frame until no reply is awaited.
  void addMsgCallBackListener(const std::string& url, bool clearOthers = false, bool showLoading = true);
  bool isWaiting() const { return !listeners.empty(); }
  // Gives up the newest wait for `url`; null when there is none.
  std::unique_ptr<XEventListenerCustom> erase(const std::string& url);
  void getData(const engine::HttpResponse* response);
  // Shows the loading overlay at once.
  void addPreMessage() { showOverlay(true); }

 private:
  void onReplyEvent(const std::string& url, const engine::HttpResponse* response);
  void NextFrame() { showOverlay(isWaiting()); }
  void showOverlay(bool shown);

  std::vector<std::unique_ptr<XEventListenerCustom>> listeners;
  // Shared, so that it can still be read after a call that has destroyed the delegate.
  std::shared_ptr<bool> destroying;
  bool showsOverlay = false;
};
