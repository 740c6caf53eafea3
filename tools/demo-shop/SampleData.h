// The contents of "shop.json", which the build puts beside the shop's pictures.
#pragma once

#include <optional>

#include "tools/demo-shop/Records.h"

namespace demo {

struct SampleData {
  std::vector<Named> stores, categories;
  std::vector<Product> products;
  std::vector<std::string> hotWords;
  std::vector<Promotion> promotions;
  std::vector<PickUpPoint> pickUpPoints;
  std::vector<Article> articles;
  std::string about, productFooter;  // HTML
  Customer customer;
};

// Read once for all shops of the process. Throws std::runtime_error if the file is missing or broken.
const SampleData& sampleData();

// A file of the folder "demo-shop" beside the running program's folder.
std::optional<std::string> readDataFile(const std::string& name);

std::time_t timeDaysAgo(int days);

}  // namespace demo
