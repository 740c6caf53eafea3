// A customer with two of the demo shop's products and two addresses at hand.
#pragma once

#include "app/Pictures.h"
#include "store/AddressDataManager.h"
#include "store/ShoppingDataManager.h"
#include "tests/support/AppTest.h"

class ShoppingTest : public AppTest {
 protected:
  OrderInfo apples(int count) const { return line("101", count, 12.8f, "烟台红富士苹果"); }
  OrderInfo bananas(int count) const { return line("103", count, 7.5f, "云南高山香蕉"); }
  OrderInfo line(const std::string& id, int count, float price, const std::string& name) const {
    return {id, count, price, name, shop.origin() + "/pictures/" + id + ".png", "当日分拣，冷链运送"};
  }

  ShoppingDataManager& basket() const { return *ShoppingDataManager::getIntanse(); }
  AddressDataManager& addresses() const { return *AddressDataManager::getIntanse(); }
  std::vector<demo::Request> orders() const { return shop.requests("orderCart"); }

  // From a page with the tab bar: the demo customer signs out in the settings, and a new customer signs in
  // with QQ. Their user centre is then in front.
  void changeCustomer() {
    tap(pictures::kTabUser);
    tap("设置");
    tap("退出登录");
    tap("QQ登录");
    answer("77");
  }

  const AddressInfo home{"302", "上海市徐汇区桂花路18号5号楼602室", "林小满", "13800000000", "", true};
  const AddressInfo parents{"301", "杭州市西湖区翠竹路6号2幢301室", "林建国", "13900000000", "", false};
};
