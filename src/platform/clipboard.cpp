/*
 * Reaches the system clipboard through Qt, looked up anew on each call; without a GUI application
 * the changing calls do nothing.
 */
#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

namespace plat {

namespace {

// The cast gives null both before an application exists and under a plain QCoreApplication.
QClipboard* systemClipboard() {
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
}

}  // namespace

bool clipboardHasPicture() {
  QClipboard* clipboard = systemClipboard();
  if (!clipboard) return false;
  const QMimeData* data = clipboard->mimeData();
  return data && data->hasImage();
}

void setClipboardPicture(const QImage& picture) {
  if (QClipboard* clipboard = systemClipboard()) clipboard->setImage(picture);
}

void clearClipboard() {
  if (QClipboard* clipboard = systemClipboard()) clipboard->clear();
}

}  // namespace plat
