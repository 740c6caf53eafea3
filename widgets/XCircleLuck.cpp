/*
 * Builds a wheel of equal sectors that stay still while a pointer turns over them. A tap starts an
 * endless spin and tells the owner, who answers with selectIndex; that replaces the spin with a
 * slowing turn to the chosen sector. The pointer is disabled by the tap and nothing here enables
 * it again.
 */
#include "widgets/XCircleLuck.h"

#include <array>
#include <cmath>
#include <numbers>

#include "app/Pictures.h"
#include "app/Utils.h"
#include "widgets/Layout.h"

namespace {

constexpr std::array<Color, 6> kPalette{
    {{0, 0, 255}, theme::kOrange, {19, 174, 103}, theme::kRed, {255, 0, 255}, theme::kOutline}};
constexpr int kNameLimit = 6;
constexpr Vec2 kPointerHub{0.5f, 0.395f};
constexpr float kTurn = 360;

// The last sector touches the first, so it never shares its colour.
Color sectorColor(std::size_t index, std::size_t count) {
  const std::size_t shade = index % kPalette.size();
  // With 7 entries the last has index 6 and so shade 0, like the first; it takes shade 1 instead,
  // while its other neighbour has shade 5.
  return kPalette[shade == 0 && index + 1 == count ? 1 : shade];
}

}  // namespace

bool XCircleLuck::init(const std::vector<AttrInfo>& entries, const std::function<void()>& onStart) {
  attrs = entries;
  startListener = onStart;
  return XLayer::init();
}

void XCircleLuck::build() {
  for (std::size_t index = 0; index < attrs.size(); ++index) addSector(index);
  pointer = ui::pictureButton(pictures::kWheelPointer, pictures::kWheelPointer,
                              listener(&XCircleLuck::menuSelectClickCallback));
  pointer->setSelectType(XSelectType::Overlay);
  // The anchor puts the pointer's hub, not the middle of its picture, on the centre of the wheel.
  add(pointer, centre(), kPointerHub);
}

void XCircleLuck::addSector(std::size_t index) {
  const auto count = static_cast<float>(attrs.size());
  XCircleParty* sector =
      XCircleParty::create(Utils::SubHanZiAndLine(attrs[index].name, kNameLimit), width() / 2,
                           2 * std::numbers::pi_v<float> / count, sectorColor(index, attrs.size()));
  sector->setName(attrs[index].id);
  // Of 8 sectors, the one at index 2 is turned by 90 degrees and spans 45, so its middle lies at
  // 112.5.
  sector->setRotation(static_cast<float>(index) * kTurn / count);
  parties.push_back(add(sector, centre()));
}

void XCircleLuck::menuSelectClickCallback(XMenuNode*, XTouchType type) {
  if (type != XTouchType::Tap) return;
  pointer->setEnabled(false);
  pointer->stopActions();
  pointer->run({engine::rotateBy(2, 5 * kTurn)}, engine::Repeat::Forever);
  // Called last, so that an owner who names the prize at once stops a spin that is already
  // running.
  if (startListener) startListener();
}

void XCircleLuck::selectIndex(const std::string& id) {
  // Before build there is no pointer to turn.
  if (!pointer) return;
  float target = 0;
  for (const XCircleParty* sector : parties) {
    if (sector->getName() == id) target = sector->getMainRadius();
  }
  pointer->stopActions();
  // The turns made so far are dropped, or a pointer that has spun for long would run backwards.
  pointer->setRotation(std::fmod(pointer->getRotation(), kTurn));
  // From 200 degrees to a target of 112.5 the turn is 112.5 + 2880 - 200 = 2792.5, which ends
  // eight full turns past the target.
  pointer->run({engine::easeOut(engine::rotateBy(3, target + 8 * kTurn - pointer->getRotation())),
                engine::delay(0.5f), engine::call(listener(&XCircleLuck::ScrollEnd))});
}
