// Serves HTML texts to the browser under addresses of their own. Unlike a data URL such an address holds a
// text of any size, and unlike a file URL it gives the page no right to anything on this machine.
#pragma once

#include <QHash>
#include <QUrl>
#include <QWebEngineUrlSchemeHandler>

namespace desktop {

class DocumentStore : public QWebEngineUrlSchemeHandler {
 public:
  static constexpr auto kScheme = "pelmora-document";

  // Call before the first profile is made.
  static void registerScheme();

  // Relative addresses in the text are resolved against `base`, unless that is empty.
  QUrl add(QByteArray html, const QUrl& base);
  void remove(const QUrl& address) { documents_.remove(address); }

  void requestStarted(QWebEngineUrlRequestJob* job) override;

 private:
  QHash<QUrl, QByteArray> documents_;
};

}  // namespace desktop
