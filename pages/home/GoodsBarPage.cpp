/*
 * Sets up a titled page with a link and an empty list, which a subclass fills through rows and
 * reload. The menu handlers are virtual, so the listeners made here reach the subclass's own.
 */
#include "pages/home/GoodsBarPage.h"

#include <ranges>

#include "widgets/Layout.h"
#include "widgets/XScrollView.h"

namespace {

constexpr float kRowGap = 1;

}  // namespace

void GoodsBarPage::build() {
  setLayerTitle("菜篮子");
  addOtherMenu(ui::titleBarButton("自提点说明", listener(&GoodsBarPage::menuSelectManagerClickCallBack)));
  add(XScrollView::create(bodySize()))->addSpriteNames(createLayer());
}

XLayer* GoodsBarPage::createLayer() {
  // Later calls reuse the one content layer and reset its height.
  if (!listContent) listContent = XLayer::create();
  listContent->setContentSize({width(), 0});
  return listContent;
}

XMenuLayer* GoodsBarPage::createMenuNode(const std::string& text) {
  const auto look = [&](bool pressed) {
    XLayer* row = ui::box({width(), theme::kRowHeight}, pressed ? theme::kPressedGrey : theme::kWhite);
    row->add(ui::label(text, 34, theme::kText), {theme::kMargin, row->centre().y}, anchor::kLeft);
    return row;
  };
  return ui::choiceButton(look, listener(&GoodsBarPage::menuSelectClickCallBack));
}

void GoodsBarPage::reload() {
  // Until createLayer has run there is no list to fill.
  if (!listContent) return;
  ui::BottomUpStack stack{*listContent};
  for (XLayer* row : std::views::reverse(rows)) stack.add(row, kRowGap);
}
