// The one owner of the loading overlay. The customer waits for the replies to the requests that they sent
// since they last went back; the overlay covers the scene from the frame after such a request is sent
// until none of them is under way. Going back leaves every request under way: its reply still reaches the
// one that sent it, but the customer no longer waits for it.
#pragma once

#include <string>

namespace waiting {

// From the next frame, unless its reply has come by then.
void await(const std::string& request);
// At once: the customer taps something that must wait for `request`.
void awaitNow(const std::string& request);
// Its reply has come, or nobody will hear it.
void end(const std::string& request);
// The back key.
void leaveAll();
// Shows the overlay at once, until the next request that was awaited ends.
void showNow();
bool isWaiting();

}  // namespace waiting
