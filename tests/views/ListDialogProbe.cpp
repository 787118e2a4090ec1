/*
 * Reaches the controls of an open dialog by object name, built from a key for the dialog and a
 * prefix for its item form.
 */
#include "views/ListDialogProbe.h"

#include <utility>

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>

namespace orbisane::testing {

ListDialogProbe::ListDialogProbe(std::string key, std::string fieldPrefix)
    : key_(std::move(key)), fieldPrefix_(std::move(fieldPrefix)) {}

void ListDialogProbe::settle() {
  // Handling one event can post others, such as a layout request, so the queue is run three times.
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

QString ListDialogProbe::field(const std::string& name) const {
  return QString::fromStdString(fieldPrefix_ + name);
}

QLineEdit* ListDialogProbe::line(const std::string& name) { return named<QLineEdit>(field(name)); }

QComboBox* ListDialogProbe::box(const std::string& name) { return named<QComboBox>(field(name)); }

void ListDialogProbe::type(const std::string& name, const QString& text) {
  typeOver(*probedDialog(), field(name), text);
}

bool ListDialogProbe::shown(const std::string& name) {
  auto* widget = probedDialog()->findChild<QWidget*>(field(name));
  // Asks about visibility relative to the dialog, so the dialog need not be on screen. A name that
  // matches no widget also gives false.
  return widget != nullptr && widget->isVisibleTo(probedDialog());
}

QStringList ListDialogProbe::rows() {
  QStringList texts;
  auto* list = named<QListWidget>(QString::fromStdString(key_ + "-list"));
  for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
  return texts;
}

}  // namespace orbisane::testing
