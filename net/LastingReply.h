// A request whose reply changes what the customer owns (an order, an address, the profile or head picture,
// a password, the balance) belongs to no page, for the back key may close its page first. It is sent here
// with a completion of its own, which the transport calls once with that request's reply and no other,
// whichever page is in front by then. The request remembers the customer who sent it, so that a reply that
// comes after they signed out changes and shows nothing of theirs on this device.
#pragma once

#include <rapidjson/fwd.h>

#include <functional>
#include <map>
#include <string>

class XHttp;

namespace lasting {

class Reply {
 public:
  Reply(std::string text, bool forSender) : text_(std::move(text)), forSender_(forSender) {}

  // Empty for a failed transfer.
  const std::string& text() const { return text_; }
  // Whether the customer who sent the request is still the one signed in. When not, only what belongs to the
  // device may follow the reply.
  bool isForSender() const { return forSender_; }

 private:
  std::string text_;
  bool forSender_;
};

using Completion = std::function<void(const Reply& reply)>;

// Numbers the requests of one kind as they are sent. Their answers may come in another order, and one that
// comes after the answer to a later request about the same thing is out of date: it must not undo it.
class Sequence {
 public:
  int next() { return ++sent_; }
  // Whether no later request about `about` has been answered; if so, this answer is the latest taken.
  bool take(int number, const std::string& about = "") {
    int& latest = taken_[about];
    if (number < latest) return false;
    latest = number;
    return true;
  }

 private:
  int sent_ = 0;
  std::map<std::string, int, std::less<>> taken_;
};
// Calls exactly one builder of XHttp.
using Request = std::function<void(XHttp& http)>;

enum class Loading { Shown, Hidden };

// The loading overlay shows from the next frame until no request sent with Loading::Shown is under way.
void send(const Request& request, Completion completion, Loading loading = Loading::Shown);

// For the common case, as a page takes a reply: one for a customer who has since signed out is dropped, one
// that is not JSON is told as "网络错误", and the "data" of one whose "state" is true goes to `accepted`.
using Accepted = std::function<void(const rapidjson::Value& data)>;
Completion forSender(Accepted accepted);

// Whether a request sent with Loading::Shown is under way. The overlay comes a frame too late to stop a
// second tap, and the back key hides it.
bool isUnderWay();
// Shows the loading overlay again, for as long as such a request is under way; false when none is.
bool waitForRequests();

}  // namespace lasting
