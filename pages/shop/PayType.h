// How an order is paid, and the hand-over of an online payment to the host.
#pragma once

#include <optional>
#include <string>

#include "platform/engine/Events.h"

// The server knows a pay type by its digit.
enum class PayType { NoPayType = -1, AliPay = 0, WeiXinPay = 1, UnionPay = 2, BalancePay = 3 };

constexpr bool isOnline(PayType type) { return type != PayType::NoPayType && type != PayType::BalancePay; }

// Asks the host to collect the amount, a price text, for an order. No outcome comes back.
// Without a number or an amount the order stays unpaid, and the customer is told of a network error.
void handOverPayment(const std::string& orderId, const std::optional<std::string>& amount, PayType type);

namespace events {

// The customer's choice: a PayType's value, or a BuyNowPayType's on the buy-now checkout.
inline constexpr engine::Event<int> kSelectPayType{"SelectPayType"};

}  // namespace events
