/*
 * Routes each request to the part of the shop that can answer it. Any path but the script's is
 * looked up among the files. For the script, the field "m" and the action form a route such as
 * "Product/cats". Two routes can give HTML pages; the others go to act(), which returns data on
 * success and throws a Refusal otherwise, and answer() wraps either one into a reply.
 */
#include "tools/demo-shop/Site.h"

#include "tools/demo-shop/Http.h"

namespace demo {
namespace {

Reply webPage(std::string html) { return {.body = std::move(html), .contentType = kHtmlType}; }

}  // namespace

// The members are built in the order of their declaration in Site.h, so files and catalogue must
// stay above the members that are given them. Orders keeps a reference to this catalogue, which a
// copied Site would share with its source.
Site::Site(const SampleData& data, const std::string& origin)
    : catalogue{data, origin}, accounts{data.customer, files, origin} {}

Reply Site::answer(const Request& request) {
  if (request.path != kScriptPath) return files.get(request.path);
  const std::string route = request.field("m") + '/' + request.action;
  if (route == "Index/about") return webPage(catalogue.aboutHtml());
  // One route serves two readers: with thpp=web it gives a page, otherwise it falls through to
  // act() and gives data. So this test must come before act().
  if (route == "Product/pro_info" && request.field("thpp") == "web") {
    return webPage(catalogue.productHtml(request.field("id")));
  }
  try {
    return acceptance(act(route, request));
  } catch (const Refusal& refusal) {
    return rejection(refusal);
  }
}

// Later requests for `path` find the bytes through files.get(). The script's own path never gets
// that far, so a file added there is not served.
void Site::serve(const std::string& path, std::string bytes, int status) {
  files.add(path, std::move(bytes), status);
}

Data Site::act(const std::string& route, const Request& request) {
  if (route == "Product/cats") return catalogue.categories();
  if (route == "Product/cat_pros") return catalogue.productPage(request);
  if (route == "Product/pro_info") return catalogue.productInfo(request, accounts.find(request.field("uid")));
  if (route == "Product/hotword") return catalogue.hotWords();
  if (route == "Product/search") return catalogue.search(request);
  if (route == "Product/activity_score") return catalogue.promotions();
  if (route == "Article/article") return catalogue.articles(request);
  if (route == "Company/company_lists") return catalogue.stores();
  if (route == "Company/pickUpPoints") return catalogue.areas();
  if (route == "Company/addr_info") return catalogue.pickUpPoints(request);
  if (route == "Happ/version") return {{"version", LATEST_APP_VERSION}};

  if (route == "Index/sendsms") return accounts.sendSmsCode(request);
  if (route == "Login/checkreg") return accounts.signUp(request);
  if (route == "Login/checklogin") return accounts.logIn(request);
  if (route == "Login/resetpwd") return accounts.changePassword(request);
  if (route == "Users/getpwd") return accounts.recoverPassword(request);
  if (route == "Users/userinfo") return accounts.changeProfile(request);

  // From here on the actions concern one customer. accounts.sender() picks the customer from the
  // request before the action runs, and the action works on that record.
  if (route == "Users/my_address") return addresses.list(accounts.sender(request));
  if (route == "Users/add_address") return addresses.save(accounts.sender(request), request);
  if (route == "Users/del_address") return addresses.remove(accounts.sender(request), request);

  if (route == "Users/collectionlist") return favourites.list(accounts.sender(request));
  if (route == "Users/collection") return favourites.add(accounts.sender(request), request);
  if (route == "Users/collectiondel") return favourites.remove(accounts.sender(request), request);

  if (route == "Index/comment") return orders.noteCancelReason(accounts.sender(request), request);
  if (route == "Users/refund") return orders.askRefund(accounts.sender(request), request);
  if (route == "Users/cancel") return orders.withdrawRefund(accounts.sender(request), request);
  // These three take each of the customer's two identifiers under the other's name.
  if (route == "Product/my") return orders.list(accounts.sender(request, "wecha_id"), request);
  if (route == "Users/deleteOrder") return orders.remove(accounts.sender(request, "wecha_id"), request);
  if (route == "Product/orderCart") {
    // Here the field "uid" carries a wechaId, so the member to compare with is passed too. The two
    // actions above name only the field and use sender()'s default member.
    return orders.place(accounts.sender(request, "uid", &Customer::wechaId), request);
  }

  throw Refusal{"未知的操作：" + route, Refusal::Cause::BadRequest};
}

}  // namespace demo
