/*
 * Builds the address rows from the address store, and builds them all anew when the store
 * announces a change or the view is entered with isReLoad set. The work is done in refresh: it
 * drops the old rows, stacks new ones from the bottom up, fits the view's height to them and
 * announces the new size. The mode is kept in manageMode so that later rebuilds repeat the look
 * first asked for.
 */
#include "pages/shop/AddressManagerView.h"

#include <ranges>

#include "app/Events.h"
#include "app/Pictures.h"
#include "app/Utils.h"
#include "pages/shop/Address.h"
#include "store/AddressDataManager.h"
#include "widgets/Layout.h"
#include "widgets/XMenuLabel.h"

namespace {

constexpr Color kChangeGreen{19, 174, 103};

}  // namespace

void AddressManagerView::onEnter() {
  // Read before the base class handles the entry, so that the answer is the one from before it.
  const bool again = isReLoad();
  XLayer::onEnter();
  if (again) refresh(manageMode);
}

void AddressManagerView::build() {
  listen(events::kAddressListChange, [this] { refresh(manageMode); });
}

void AddressManagerView::addSpriteNames(const std::vector<AddressInfo>& list, bool manage) {
  manageMode = manage;
  addresses = list;
  refresh(manageMode);
}

void AddressManagerView::refresh(bool manage) {
  addresses = AddressDataManager::getIntanse()->shownAddressList();
  // The pointers in rows are not owned, so they go before the children they point to.
  rows.clear();
  removeAllChildren();
  ui::BottomUpStack stack{*this};
  if (manage) stack.add(makeAddRow(), address::kRowGap);
  for (const AddressInfo& info : std::views::reverse(addresses)) {
    rows.push_back(stack.add(makeRow(info, manage), address::kRowGap));
  }
  stack.resizeOwner();
  engine::post(events::kScrollViewSizeChange, this);
}

XMenuNode* AddressManagerView::makeAddRow() {
  XLayer* row = ui::row(address::kRowHeight);
  const float middle = row->centre().y;
  const Label* caption =
      row->add(ui::label("添加地址：", 40, theme::kText), {theme::kMargin, middle}, anchor::kLeft);
  row->add(Sprite::create(pictures::kAddAddressRing), {caption->frame().right(), middle}, anchor::kLeft);
  return ui::rowButton(row, listener(&AddressManagerView::menuSelectOrderClickCallback));
}

XLayer* AddressManagerView::makeRow(const AddressInfo& info, bool manage) {
  // In manage mode the tags count from the bottom: of three addresses the top one gets 3 and the
  // lowest 1. Otherwise the tag is the address id as a number, shared by the row and its buttons.
  const int tag = manage ? static_cast<int>(rows.size()) + 1 : Utils::toInt(info.addr_id);
  const auto rowUpTo = [&](float right) {
    XLayer* row = address::row({info.address, info.phone_mob, info.consignee}, 30, right);
    row->setTag(tag);
    return row;
  };
  if (manage) return rowUpTo(width());

  // `inset` is from the right edge, in widths of the button.
  const auto button = [&](const char* caption, Color color, float inset, const XMenuListener& callback) {
    XMenuLabel* made = XMenuLabel::create(caption, callback, "Arial", 32, color);
    made->setTag(tag);
    made->setAnchor(anchor::kLeft);
    // In a row 720 wide, a button 64 wide with inset 3 covers 528 to 592, and one with inset 1.5
    // covers 624 to 688.
    made->setPosition({width() - inset * made->width(), address::kRowHeight / 2});
    return made;
  };
  // Made before the row, because its left edge is where the texts must end.
  Node* change =
      button("修改", kChangeGreen, 3, listener(&AddressManagerView::menuChangeAddressClickCallback));
  XLayer* row = rowUpTo(change->frame().left());
  row->addChild(change);
  row->addChild(
      button("删除", theme::kRed, 1.5f, listener(&AddressManagerView::menuDelAddressClickCallback)));
  return row;
}

void AddressManagerView::removeOneSpirte(Node* row) {
  setContentSize({width(), height() - address::kRowHeight - address::kRowGap});
  if (getParent()) setPositionY(getParent()->height() - height());
  std::erase(rows, row);
  ui::BottomUpStack stack{*this};
  for (Node* other : std::views::reverse(rows)) {
    if (other->getTag() != 0) stack.add(other, address::kRowGap);
  }
  row->removeFromParent();
}

void AddressManagerView::menuDelAddressClickCallback(XMenuNode* button, XTouchType type) {
  if (type == XTouchType::Tap) pendingDeleteTag = button->getTag();
}

void AddressManagerView::getInfos(const std::string& text, const std::string&) {
  address::handleReply(text, [this](const rapidjson::Value&) {
    AddressDataManager::getIntanse()->removeAddress(std::to_string(pendingDeleteTag));
    refresh(manageMode);
  });
}
