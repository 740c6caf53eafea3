// Speaks HTTP on one connection, through cpp-httplib.
#pragma once

#include <functional>

#include "tools/demo-shop/Exchange.h"

namespace demo {

inline constexpr std::string_view kScriptPath = "/index.php";

// Reads one request and delivers its reply. Connections are not kept alive: a client that loses a
// reused connection silently asks again, which would hide a dropped reply.
void answerOneRequest(int socket, const std::function<Reply(const Request&)>& respond);

}  // namespace demo
