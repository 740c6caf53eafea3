/*
 * Asks the customer what the host waits for and hands the reply back to it. Each call looks for a
 * pending question, picks the dialog for it and opens that without blocking; accepting leads to
 * the host's answer, rejecting to its dismissal. An open dialog holds back the next one.
 */
#include "platform/desktop/Questions.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QStandardPaths>

namespace desktop {

void Questions::askIfPending() {
  const std::optional<Host::Question> question = host_.question();
  if (!question || dialog_) return;
  dialog_ = question == Host::Question::Picture
                ? pictureDialog()
                : accountDialog(question == Host::Question::QQAccount ? "QQ" : "微信");
  // The dialog deletes itself on closing, which clears the guarding QPointer, and only then can
  // another question be put.
  dialog_->setAttribute(Qt::WA_DeleteOnClose);
  QObject::connect(dialog_, &QDialog::rejected, [this] { host_.dismiss(); });
  dialog_->open();
}

QDialog* Questions::pictureDialog() {
  const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  auto* dialog = new QFileDialog(&window_, "选择图片", QDir(pictures).exists() ? pictures : QDir::homePath(),
                                 "图片 (*.png *.jpg *.jpeg *.gif *.bmp)");
  dialog->setFileMode(QFileDialog::ExistingFile);
  // value(0) gives an empty string instead of failing when no file is selected.
  QObject::connect(dialog, &QDialog::accepted,
                   [this, dialog] { host_.answer(dialog->selectedFiles().value(0).toStdString()); });
  return dialog;
}

QDialog* Questions::accountDialog(const QString& service) {
  auto* dialog = new QInputDialog(&window_);
  dialog->setWindowTitle(service + "登录");
  dialog->setLabelText(QString("电脑版未接入%1，请输入要用来登录的帐号标识：").arg(service));
  dialog->setOkButtonText("登录");
  dialog->setCancelButtonText("取消");
  QObject::connect(dialog, &QDialog::accepted,
                   [this, dialog] { host_.answer(dialog->textValue().trimmed().toStdString()); });
  return dialog;
}

}  // namespace desktop
