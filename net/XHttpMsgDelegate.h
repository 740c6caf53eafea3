// The receiver of shop replies. A page inherits it publicly, registers each request that an XHttp builder
// sent for it, and overrides the calls it needs. It hears the replies to its own requests and no other,
// and none once it has left the scene.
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

  // Waits for the reply to `request`, the name that a builder returned. With `clearOthers`, the replies
  // to this receiver's earlier requests no longer reach it. The customer waits with it unless
  // `showLoading` is false.
  void addMsgCallBackListener(const std::string& request, bool clearOthers = false, bool showLoading = true);
  bool isWaiting() const { return !listeners.empty(); }
  // Gives up the wait for `request`; null when there is none.
  std::unique_ptr<XEventListenerCustom> erase(const std::string& request);
  void getData(const engine::HttpResponse* response);
  // Shows the loading overlay at once.
  static void addPreMessage();

 private:
  void clear();

  std::vector<std::unique_ptr<XEventListenerCustom>> listeners;
  // Shared, so that it can still be read after a call that has destroyed the delegate.
  std::shared_ptr<bool> destroying;
};
