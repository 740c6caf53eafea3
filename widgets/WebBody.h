// The web view that fills a title-bar page below its bar. Each call adds one to the page.
#pragma once

#include <string>

class XBarActivity;

namespace engine {
class WebView;
}

namespace ui {

engine::WebView* showUrl(XBarActivity& page, const std::string& url);
// The name is looked up along the search paths.
engine::WebView* showFile(XBarActivity& page, const std::string& name);
engine::WebView* showHtml(XBarActivity& page, const std::string& html);

}  // namespace ui
