// What the order pages do alike with a placed order: pay it again, delete it, and read the shop's answer.
#pragma once

#include <functional>

#include "platform/engine/Events.h"
#include "store/Records.h"

class XMessageBox;

namespace events {

// An order that the shop has deleted, valid only during the call.
inline constexpr engine::Event<const OrderListInfo*> kDeleteOrder{"deleteorder"};

}  // namespace events

namespace order {

// The tag of a request that changes an order: a refund, a return, or the withdrawal of either.
inline constexpr auto kChangeTag = "changeorder";

bool isPaidByUnionPay(const OrderListInfo& info);
// Hands the order's total over to the service that it was placed with.
void payAgain(const OrderListInfo& info);

// Shows the confirmation, which stays open until the caller closes it.
XMessageBox* askToDelete(std::function<void(bool)> answer);

// Both take a reply's "data", tell the customer what it says, and return whether the shop agreed.
// A deletion is also announced and made in the store.
bool acceptDeletion(const rapidjson::Value& data, const OrderListInfo& info);
// A granted change is told only when `Seen::Elsewhere`: the page that asked shows it by itself.
enum class Seen { OnItsPage, Elsewhere };
bool acceptChange(const rapidjson::Value& data, Seen seen = Seen::OnItsPage);
constexpr Seen whereSeen(bool onItsPage) { return onItsPage ? Seen::OnItsPage : Seen::Elsewhere; }

}  // namespace order
