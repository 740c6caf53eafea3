// A reply that changes what the customer owns (the basket, the addresses, the balance, the profile) must be
// acted on whichever page is in front by then, but a page that has closed hears nothing more. So a page
// hands such a request over to these, which wait for its reply for as long as the process lives. What they
// call must not use the page, which may be gone by then; a page that still matters is held by engine::Weak.
#pragma once

#include <rapidjson/fwd.h>

#include <functional>
#include <string>

namespace lasting {

// Gets the "data" of a reply whose "state" is true. A reply that is not JSON is told as a network error.
using Accepted = std::function<void(const rapidjson::Value& data)>;
// Gets the text of every reply, empty for a failed transfer, and tells the customer what it means.
using Answered = std::function<void(const std::string& text)>;

// The replies to one URL go to its requests in the order in which they were sent. The loading overlay shows
// from the next frame, as for a page, until no reply to the URL is awaited.
void await(const std::string& url, Accepted accepted, bool showLoading = true);
void awaitText(const std::string& url, Answered answered, bool showLoading = true);

bool isAwaited(const std::string& url);

}  // namespace lasting
