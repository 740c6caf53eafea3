// One call of every host method, and the line in which a host writes it down. The desktop host and the
// Java activity are both held to it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/XMain.h"
#include "bridge/SystemJNI.h"
#include "widgets/XToast.h"

// Pairs a call with the text expected from the host: the method's name, then its arguments joined
// by bars.
struct ContractCall {
  // The toast entries ignore the bridge they are given and go through XToast, which reaches the
  // same host.
  std::function<void(SystemJNI&)> make;
  // Several host calls stand on lines of their own, as for getPosY, which asks for the status bar
  // height first and then for the screen height.
  std::string line;
};

inline std::vector<ContractCall> hostContract() {
  // Callbacks stay on this side of the bridge and do not appear in the line, so an empty one will
  // do.
  const auto ignore = [](const std::string&) {};
  return {
      {[](auto& host) { host.CallPhone("400-123"); }, "Call 400-123"},
      {[](auto& host) { host.selectOutValue(true); }, "selectOutValue true"},
      {&SystemJNI::endCall, "endCall"},
      {&SystemJNI::anserCall, "anserCall"},
      {[](auto&) { XToast::show("新鲜 café 🍎"); }, "ShowToast 新鲜 café 🍎"},
      {[](auto&) { XToast::show(""); }, "ShowToast "},
      {[](auto& host) { host.showImage(3, -4, "a.png"); }, "ShowImage 3|-4|a.png"},
      {&SystemJNI::readContans, "readContans"},
      {[](auto& host) {
         host.PayOrder("Pelmora:cart-7", "花费", "12.50", "cart-7", "http://shop/notify", 1);
       },
       "PayOrder Pelmora:cart-7|花费|12.50|cart-7|http://shop/notify|1"},
      {[](auto& host) {
         // The customer's own position is read from XMain and comes before the target in the line.
         // These fractions are exact in binary, so a float and a double print them alike. The
         // position stays set after the call.
         XMain::getInstance()->latitude = 31.25f;
         XMain::getInstance()->longitude = 121.5f;
         host.getDistance(30.5, 120.75);
       },
       "getDistance 31.25|121.5|30.5|120.75"},
      {&SystemJNI::getScreenHeight, "getScreenHeight"},
      {&SystemJNI::getPosY, "getStatusHeight\ngetScreenHeight"},
      {[](auto& host) {
         host.setNavigation({90, 181, 40, 255});
       },
       "setNavigation 90|181|40|255"},
      {&SystemJNI::QQLogin, "QQLogin"},
      {&SystemJNI::WXLogin, "WXLogin"},
      {&SystemJNI::QQLogout, "QQLogout"},
      {[=](auto& host) { host.ZCode(ignore); }, "ZCode"},
      {[=](auto& host) { host.openImages("1.png", ignore, 320, 240); }, "openImages 1.png|320|240"},
  };
}
