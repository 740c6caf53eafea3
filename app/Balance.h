// The customer's balance is the shop's to change, so after an order that it paid it is fetched again.
// XMain's record holds it, as the login reply gave it.
#pragma once

#include <string>

#include "platform/engine/Events.h"

namespace balance {

// The record holds the balance that was fetched again.
inline constexpr engine::Event<> kChange{"BalanceChange"};

// As the pages show it: "0" while the shop has given none.
std::string shown();

// Asks the shop again for the customer who is signed in, through the login, which carries the balance. A
// refusal or a failure says nothing and leaves the balance as it was; so does an answer that comes after
// the customer signed out.
void refresh();

}  // namespace balance
