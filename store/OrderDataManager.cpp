#include "store/OrderDataManager.h"

#include "app/XMain.h"
#include "store/Submission.h"

void OrderDataManager::initData() {
  constexpr long kSecondsPerDay = 86400;
  const int yesterday = static_cast<int>(XMain::getCurrTime() - kSecondsPerDay);
  const GoodsInfo sample{.id = "23", .count = 5, .price = 100};
  for (char id = 'd'; id <= 'm'; ++id) addOrder({std::string(1, id), {sample, sample, sample}, yesterday});
}

std::string OrderDataManager::getOrderSubmit(const std::vector<GoodsInfo>& goods) {
  return submissionText(goods);
}
