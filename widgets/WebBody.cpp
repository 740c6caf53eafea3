/*
 * Adds a web view of the body's size to a page and gives it an address, a file or markup to load.
 * The caller gets the view back already added.
 */
#include "widgets/WebBody.h"

#include "app/Settings.h"
#include "app/XBarActivity.h"
#include "platform/engine/WebView.h"

namespace ui {
namespace {

constexpr int kWebBodyZ = 1;

engine::WebView* addWebBody(XBarActivity& page) {
  engine::WebView* view = page.add(engine::WebView::create(page.bodySize()), {}, kWebBodyZ);
  view->setScalesToFit(true);
  return view;
}

}  // namespace

engine::WebView* showUrl(XBarActivity& page, const std::string& url) {
  engine::WebView* view = addWebBody(page);
  view->loadUrl(url);
  return view;
}

engine::WebView* showFile(XBarActivity& page, const std::string& name) {
  engine::WebView* view = addWebBody(page);
  view->loadFile(name);
  return view;
}

engine::WebView* showHtml(XBarActivity& page, const std::string& html) {
  // The markup goes into the view that showUrl has added for the placeholder address, so one view
  // takes both loads.
  engine::WebView* view = showUrl(page, settings::webPlaceholderUrl);
  view->loadHtml(html, "");
  return view;
}

}  // namespace ui
