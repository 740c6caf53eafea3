/*
 * Lists the help topics as rows and opens the tapped one's article on a new page. A row's tag
 * leads to its kTopics entry, whose category and request tag go into the request; the reply
 * arrives in replaceData.
 */
#include "pages/user/QuestionAndAnserLayer.h"

#include <array>

#include "app/Navigation.h"
#include "net/Article.h"
#include "net/XHttp.h"
#include "net/XReadJson.h"
#include "pages/user/XWebActivity.h"
#include "widgets/Forms.h"

namespace {

struct Topic {
  const char* caption;
  const char* category;
  const char* requestTag;
};

// From the top. A row's tag is its index.
constexpr std::array kTopics{Topic{"消费者保障计划", "1", "jifenguizhe"},
                             Topic{"退款规则", "2", "baozhangjihua"}};
constexpr float kRowGap = 5;

}  // namespace

void QuestionAndAnserLayer::build() {
  setLayerTitle("常见问题及帮助");
  ui::BottomUpStack stack{*this};
  // Runs backwards because the stack grows upwards: tag 1 is added first and lands below tag 0.
  for (int tag = std::ssize(kTopics) - 1; tag >= 0; --tag) {
    stack.skip(kRowGap);
    stack.add(
        ui::chevronRow(kTopics[tag].caption, listener(&QuestionAndAnserLayer::menuSelectClickCallBack), tag));
  }
  stack.resizeOwner();
  reload();
}

void QuestionAndAnserLayer::menuSelectClickCallBack(XMenuNode* button, XTouchType type) {
  const int tag = button->getTag();
  if (type != XTouchType::Tap || tag < 0 || tag >= std::ssize(kTopics)) return;
  addMsgCallBackListener(XHttp::getInstance()->getArticle(kTopics[tag].category, kTopics[tag].requestTag));
}

void QuestionAndAnserLayer::replaceData(const rapidjson::Value& data, XReadJson*) {
  if (!XReadJson::getArray_json(data, "article")) return;
  // A reply with an article array from which no article can be read still opens a page, with empty
  // title and content.
  const Article article = readFirstArticle(data).value_or(Article{});
  navigation::push(XWebActivity::create(article.content, article.title));
}
