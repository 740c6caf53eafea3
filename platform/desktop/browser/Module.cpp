#include "platform/desktop/browser/Module.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <algorithm>
#include <vector>

#include "platform/desktop/browser/DocumentStore.h"
#include "platform/desktop/browser/OffscreenPage.h"

namespace desktop {
namespace {

void configure(QWebEngineSettings& settings) {
  using Settings = QWebEngineSettings;
  for (const auto attribute :
       {Settings::ShowScrollBars, Settings::JavascriptCanOpenWindows, Settings::LocalContentCanAccessFileUrls,
        Settings::FocusOnNavigationEnabled, Settings::NavigateOnDropEnabled, Settings::PdfViewerEnabled,
        Settings::WebGLEnabled})
    settings.setAttribute(attribute, false);
  settings.setUnknownUrlSchemePolicy(Settings::DisallowUnknownUrlSchemes);
  settings.setDefaultTextEncoding("UTF-8");
  for (const auto family : {Settings::StandardFont, Settings::SansSerifFont})
    settings.setFontFamily(family, "Noto Sans CJK SC");
}

class ChromiumBrowser : public engine::WebBrowser {
 public:
  ChromiumBrowser() {
    configure(*profile_.settings());
    profile_.setHttpAcceptLanguage("zh-CN,zh");
    profile_.installUrlSchemeHandler(DocumentStore::kScheme, &documents_);
  }

  std::unique_ptr<engine::WebPage> openPage(engine::WebPage::Observer observer) override {
    auto page = std::make_unique<OffscreenPage>(profile_, documents_, std::move(observer));
    std::erase(pages_, nullptr);
    pages_.emplace_back(page.get());
    return page;
  }

  bool isBusy() const override {
    return std::ranges::any_of(pages_, [](const auto& page) { return page && page->isBusy(); });
  }

 private:
  DocumentStore documents_;
  QWebEngineProfile profile_;  // Without a name it is off the record: nothing is written to disk.
  std::vector<QPointer<OffscreenPage>> pages_;
};

}  // namespace

engine::WebBrowser* pelmoraMakeBrowser() {
  // Qt 6.4 crashes while it logs the shared OpenGL context if there is none.
  QLoggingCategory::setFilterRules("qt.webenginecontext=false");
  DocumentStore::registerScheme();
  return new ChromiumBrowser;
}

}  // namespace desktop
