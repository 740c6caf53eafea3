// A fresh demo shop and a plain HTTP client to talk to it.
#pragma once

#include <gmock/gmock.h>
#include <httplib.h>
#include <rapidjson/document.h>
#include <rapidjson/pointer.h>
#include <rapidjson/writer.h>

#include "tools/demo-shop/DemoShop.h"

// The "data" of a reply.
struct Answer {
  // The value at a JSON pointer, as JSON text so that its kind shows; "" if there is none.
  std::string json(const std::string& pointer) const {
    rapidjson::Document root;
    const auto* value = rapidjson::Pointer{("/data" + pointer).c_str()}.Get(root.Parse(body.c_str()));
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer{buffer};
    if (value) value->Accept(writer);
    return buffer.GetString();
  }

  std::string text(const std::string& pointer) const {
    const std::string value = json(pointer);
    return value.starts_with('"') ? value.substr(1, value.size() - 2) : "not a text: " + value;
  }

  // The text `key` of every element of an array.
  std::vector<std::string> column(const std::string& array, const std::string& key) const {
    std::vector<std::string> texts;
    const auto next = [&] { return array + '/' + std::to_string(texts.size()) + '/' + key; };
    while (!json(next()).empty()) texts.push_back(text(next()));
    return texts;
  }

  bool granted() const { return body.starts_with(R"({"state":true)") && json("/state") == "true"; }
  std::string refusal() const { return json("/state") == "false" ? text("/message") : "not refused"; }

  std::string body;
};

class ShopTest : public testing::Test {
 protected:
  httplib::Client client() const {
    httplib::Client client{shop.origin()};
    client.set_url_encode(false);
    return client;
  }

  std::string download(const std::string& url) const {
    const auto result = client().Get(url.substr(shop.origin().size()));
    return result && result->status == 200 ? result->body : "failed";
  }

  Answer get(const std::string& query) const { return {download(shop.baseUrl() + query)}; }

  Answer post(const std::string& query, const httplib::Params& form) const {
    const auto result = client().Post("/index.php?g=App&" + query, form);
    return {result ? result->body : "failed"};
  }

  Answer logIn(const std::string& username = demo::kCustomerPhone,
               const std::string& password = demo::kCustomerPassword) const {
    return post("m=Login&a=checklogin", {{"username", username}, {"password", password}});
  }

  demo::DemoShop shop;
};
