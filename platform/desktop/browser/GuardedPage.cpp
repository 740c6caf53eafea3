#include "platform/desktop/browser/GuardedPage.h"

#include "platform/desktop/browser/DocumentStore.h"

namespace desktop {

bool GuardedPage::acceptNavigationRequest(const QUrl& address, NavigationType, bool) {
  const QStringList shown{"http", "https", "about", "data", "blob", DocumentStore::kScheme};
  if (shown.contains(address.scheme())) return true;
  listener_.refused(address);
  return false;
}

}  // namespace desktop
