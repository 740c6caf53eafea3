// Puts the host's questions to the customer: a file dialog for a picture, a prompt for an account.
#pragma once

#include <QDialog>
#include <QPointer>

#include "platform/desktop/Host.h"

namespace desktop {

class Questions {
 public:
  Questions(Host& host, QWidget& window) : host_(host), window_(window) {}

  // Opens a dialog when the host has a question and none is open. The frames go on behind it.
  void askIfPending();

 private:
  QDialog* pictureDialog();
  QDialog* accountDialog(const QString& service);

  Host& host_;
  QWidget& window_;
  QPointer<QDialog> dialog_;
};

}  // namespace desktop
