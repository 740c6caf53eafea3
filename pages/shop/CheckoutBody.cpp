/*
 * Supplies the checkout bodies with titled rows and keeps their delivery row in step with the
 * address store. Each entry to the page replaces that row and calls the subclass's reload, so the
 * sections that reload stacks must be ready before the body is entered.
 */
#include "pages/shop/CheckoutBody.h"

#include "app/Navigation.h"
#include "app/SearchFileDir.h"
#include "pages/shop/SelectAddressLayer.h"
#include "platform/engine/Files.h"
#include "store/AddressDataManager.h"
#include "widgets/Layout.h"

namespace {

constexpr float kTitleSize = 34;
constexpr float kTitleLineHeight = kTitleSize * engine::kLineHeight;
// What a title leaves free for the widest of the pictures.
constexpr float kPictureRoom = 70;

}  // namespace

XLayer* CheckoutBody::sectionRow(const std::string& picture, float height) {
  XLayer* row = ui::row(height);
  row->add(Sprite::create(picture), {row->width() - theme::kMargin, height / 2}, anchor::kRight);
  return row;
}

Label* CheckoutBody::addTitle(XLayer& row, const std::string& text, float rise) {
  Label* title = row.add(ui::label("", kTitleSize, theme::kText), {theme::kMargin, row.centre().y + rise},
                         anchor::kLeft);
  // The text is set only after the label has been added, because setTitle measures the parent's
  // width.
  setTitle(*title, text);
  return title;
}

void CheckoutBody::setTitle(Label& title, const std::string& text) {
  ui::setFittedText(title, text, title.getParent()->width() - theme::kMargin - kPictureRoom);
}

XLayer* CheckoutBody::titledRow(const std::vector<std::string>& lines, const std::string& picture,
                                float height) {
  XLayer* row = sectionRow(picture, height);
  // Centres the lines as a block: three of them start one line height above the middle, then sit
  // on it and one below, while a single line gets a rise of 0.
  float rise = (static_cast<float>(lines.size()) - 1) * kTitleLineHeight / 2;
  for (const std::string& line : lines) {
    addTitle(*row, line, rise);
    rise -= kTitleLineHeight;
  }
  return row;
}

void CheckoutBody::openAddressChooser() { navigation::push(engine::make<SelectAddressLayer>()); }

void CheckoutBody::showAddress() {
  if (deliveryRow) deliveryRow->removeFromParent();
  deliveryRow = add(makeDeliveryRow(AddressDataManager::getIntanse()->selectedAddress()));
  // The new row has no place in the stack yet, and its height may differ.
  reload();
}

// The chooser may have made another choice.
void CheckoutBody::XOnEnter() {
  XLayer::XOnEnter();
  showAddress();
}

bool CheckoutBody::isReloadGoods() const {
  return SearchFileDir::isHaveThisFile(engine::files().writablePath() + "Data/data.txt");
}
