#include "platform/desktop/browser/DocumentStore.h"

#include <QBuffer>
#include <QUuid>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

namespace desktop {
namespace {

// A doctype counts only when nothing stands before it.
qsizetype endOfDoctype(const QByteArray& html) {
  constexpr QByteArrayView kDoctype = "<!doctype";
  const qsizetype start = html.indexOf('<');
  if (start < 0 || html.mid(start, kDoctype.size()).compare(kDoctype, Qt::CaseInsensitive) != 0) return 0;
  return html.indexOf('>', start) + 1;
}

}  // namespace

void DocumentStore::registerScheme() {
  QWebEngineUrlScheme scheme{kScheme};
  scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
  QWebEngineUrlScheme::registerScheme(scheme);
}

QUrl DocumentStore::add(QByteArray html, const QUrl& base) {
  if (!base.isEmpty())
    html.insert(endOfDoctype(html), QByteArray{"<base href=\"" + base.toEncoded() + "\">"});
  // A host of its own makes every document a stranger to the others.
  const QUrl address{QString{"%1://%2/"}.arg(kScheme, QUuid::createUuid().toString(QUuid::WithoutBraces))};
  documents_.insert(address, html);
  return address;
}

void DocumentStore::requestStarted(QWebEngineUrlRequestJob* job) {
  const auto document = documents_.constFind(job->requestUrl().adjusted(QUrl::RemoveFragment));
  if (document == documents_.cend()) return job->fail(QWebEngineUrlRequestJob::UrlNotFound);
  auto* body = new QBuffer{job};
  body->setData(*document);
  job->reply("text/html;charset=utf-8", body);
}

}  // namespace desktop
