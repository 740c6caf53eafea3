// The text that an order sends as "submit_order": a JSON array with one object per product.
#pragma once

#include <string>
#include <vector>

#include "store/Records.h"

// Only a basket line carries a description.
std::string submissionText(const std::vector<OrderInfo>& lines);
std::string submissionText(const std::vector<GoodsInfo>& goods);
