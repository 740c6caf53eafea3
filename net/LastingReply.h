// A request whose reply changes what the customer owns (an order, an address, the profile or head picture,
// a password, the balance) belongs to no page, for the back key may close its page first. It is sent here
// with a completion of its own, which is called once with that request's reply and no other, whichever
// page is in front by then. The request remembers the customer who sent it, so that a reply that comes
// after they signed out changes and shows nothing of theirs on this device.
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

// The uid of the customer signed in, whom a request is sent for; empty when nobody is.
std::string signedInCustomer();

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
// Sends one request through a builder of XHttp and returns the name that the builder returned. A request
// that sends nothing returns an empty name; its completion is then told of a failed transfer.
using Request = std::function<std::string(XHttp& http)>;

enum class Loading { Shown, Hidden };

// The customer waits for a request sent with Loading::Shown as for a page's own.
void send(const Request& request, Completion completion, Loading loading = Loading::Shown);

// For the common case, as a page takes a reply: one for a customer who has since signed out is dropped, one
// that is not JSON is told as "网络错误", and the "data" of one whose "state" is true goes to `accepted`.
using Accepted = std::function<void(const rapidjson::Value& data)>;
Completion forSender(Accepted accepted);

// Whether a request sent with Loading::Shown is under way, the customer waiting for it or not. The overlay
// comes a frame too late to stop a second tap, and the back key hides it.
bool isUnderWay();
// For a tap whose request must wait for those under way: the customer waits for them again, with the
// overlay, and taps once more when it has gone. False when none is under way, and the tap may go on.
bool waitForRequests();

}  // namespace lasting
