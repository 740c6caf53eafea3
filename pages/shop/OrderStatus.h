// How far an order has come.
#pragma once

// The server knows a status by its digit, under the name "handled".
enum class OrderStatus { Unpaid = 0, Paid = 1, Completed = 2, Cancelled = 3 };
