#pragma once

// Every form the properties pane shows, over the fixture projects: each engine node's form, the
// gateway form, each page's form and the form of an object of every type. The walk opens a project
// in an editing state, selects each in a properties pane as the trees select it and hands the shown
// form to a visitor; a text dump of a form lists its controls' names, texts, options and values.
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>

#include "document/EditorShellPageState.h"
#include "models/ObjectTypeDescriptor.h"
#include "support/RichProjectFixture.h"
#include "support/TempHome.h"
#include "support/TestProgramFolder.h"
#include "views/inspector/InspectorNodeIds.h"
#include "views/inspector/PropertiesPane.h"
#include "views/inspector/PropertiesPaneRows.h"

namespace orbisane::testing {

// One fixture project of the walk: its name and its project map.
struct WalkedProject {
  std::string name;
  Json map;
};

// The kebab-case file name of an engine block key ("knxEngine" gives "knx-engine").
inline std::string kebabFileName(const std::string& key) {
  std::string name;
  for (char c : key) {
    if (c >= 'A' && c <= 'Z') {
      name += '-';
      name += static_cast<char>(c - 'A' + 'a');
    } else {
      name += c;
    }
  }
  return name + ".json";
}

// The rich project; the rich project with each engine block of its own fixture file; a project with
// nothing but its name (every engine as a new project holds it).
inline std::vector<WalkedProject> walkedProjects() {
  Json withFixtures = richProjectMap();
  for (const std::string& key : engineBlockKeys()) {
    const std::filesystem::path file = testProgramFolder() / "fixtures" / kebabFileName(key);
    if (!std::filesystem::exists(file)) continue;
    std::ifstream in(file);
    withFixtures[key] = Json::parse(in);
  }
  Json bare = richProjectMap();
  for (const std::string& key : engineBlockKeys()) bare.erase(key);
  bare["objects"] = Json::array();
  std::vector<WalkedProject> projects = {
      {"rich", richProjectMap()}, {"engine-fixtures", std::move(withFixtures)}, {"bare", std::move(bare)}};
  // A dialog the walk opens talks to no gateway but one on this machine that is not there.
  for (WalkedProject& project : projects) project.map["gateway"]["localIp"] = "127.0.0.1:1";
  return projects;
}

// A form as the walk found it: the project, the selected node and the form's widget.
struct WalkedForm {
  std::string project;
  std::string nodeId;
  std::string form;  // the name the form is registered under
  QWidget* widget = nullptr;
  document::EditorShellPageState* state = nullptr;
  views::inspector::PropertiesPane* pane = nullptr;
  Json projectBefore;  // the project as it would be saved, before the form was shown
  std::vector<views::inspector::ReportedHelp>* helps = nullptr;  // the help the pane's forms reported
};

// The project as it would be saved now, with the gateway settings as edited.
inline Json savedProject(const document::EditorShellPageState& state) {
  return state.buildProjectJson(*state.project, *state.liveGatewaySettings());
}

inline void settleEvents() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// Walks every form of every walked project; an object of each type is added to the project's first
// page before its objects are walked. The pane is on screen when `onScreen` is set (each form is then
// drawn before it is visited), else it is laid out without being shown. With `onlyProject` named, only
// that project is walked.
inline void walkEveryForm(const std::function<void(const WalkedForm&)>& visit, bool onScreen = false,
                          const std::string& onlyProject = {}) {
  using namespace views::inspector;
  for (const WalkedProject& project : walkedProjects()) {
    if (!onlyProject.empty() && project.name != onlyProject) continue;
    TempHome home;
    document::EditorShellPageState state{false};
    state.openProjectMap(project.map, home.path() / (project.name + ".orbix"));
    std::vector<ReportedHelp> helps;
    PropertiesPane pane(state, [&helps](const ReportedHelp& help) { helps.push_back(help); });
    pane.resize(420, 900);
    if (onScreen) pane.show();
    const auto show = [&](const std::string& nodeId, const std::string& form, bool gateway = false) {
      Json before = savedProject(state);
      pane.showSelection({QString::fromStdString(nodeId), std::nullopt, std::nullopt});
      settleEvents();
      QWidget* widget = gateway ? pane.gatewayForm() : pane.currentForm();
      visit({project.name, nodeId, form, widget, &state, &pane, std::move(before), &helps});
    };
    show(std::string(gatewayFormRow().nodeId), std::string(gatewayFormRow().description.form), true);
    for (const EngineFormRow& row : engineFormRows()) {
      for (std::string_view node : row.nodeIds) show(std::string(node), std::string(row.description.form));
    }
    for (const PageSpec& page : std::vector<PageSpec>(state.pages)) {
      show(node_ids::pageNode(page.id()), std::string(pageFormRow().description.form));
    }
    for (const ObjectTypeDescriptor& type : objectTypeDescriptors()) {
      state.addObject(std::string(type.id), QPointF(480, 320));
    }
    state.isDirty = false;
    for (const SmartObjectPtr& object : SmartObjectList(state.objects)) {
      show(node_ids::functionNode(object->id), std::string(objectFormRow(object->type).description.form));
    }
  }
}

// ---- The dump of a form ---------------------------------------------------------------------------

inline QString quoted(const QString& text) {
  QString escaped = text;
  escaped.replace("\\", "\\\\").replace("\n", "\\n").replace("\"", "\\\"");
  return "\"" + escaped + "\"";
}

// One line per control of the form, in the order of the widget tree: its class, name, whether it is
// shown and enabled, and what it shows (text, hint, entries and the chosen one, state).
inline QString dumpWidget(const QWidget& widget, const QWidget& form) {
  QStringList parts;
  parts << widget.metaObject()->className();
  if (!widget.objectName().isEmpty()) parts << "#" + widget.objectName();
  if (!widget.isVisibleTo(&form)) parts << "hidden";
  if (!widget.isEnabled()) parts << "disabled";
  if (!widget.toolTip().isEmpty()) parts << "tip=" + quoted(widget.toolTip());
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
    if (!label->text().isEmpty()) parts << "text=" + quoted(label->text());
  } else if (const auto* line = qobject_cast<const QLineEdit*>(&widget)) {
    parts << "text=" + quoted(line->text());
    if (!line->placeholderText().isEmpty()) parts << "hint=" + quoted(line->placeholderText());
    if (line->isReadOnly()) parts << "read-only";
    if (line->echoMode() != QLineEdit::Normal) parts << "obscured";
  } else if (const auto* box = qobject_cast<const QComboBox*>(&widget)) {
    QStringList entries;
    for (int i = 0; i < box->count(); ++i) entries << quoted(box->itemText(i));
    parts << "entries=[" + entries.join(", ") + "]";
    parts << "current=" + quoted(box->currentText());
    if (box->isEditable()) parts << "editable";
  } else if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
    if (!button->text().isEmpty()) parts << "text=" + quoted(button->text());
    if (button->isCheckable()) parts << (button->isChecked() ? "checked" : "unchecked");
  } else if (const auto* plain = qobject_cast<const QPlainTextEdit*>(&widget)) {
    parts << "text=" + quoted(plain->toPlainText());
  } else if (const auto* rich = qobject_cast<const QTextEdit*>(&widget)) {
    parts << "text=" + quoted(rich->toPlainText());
  } else if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(&widget)) {
    parts << "text=" + quoted(spin->text());
  } else if (const auto* list = qobject_cast<const QListWidget*>(&widget)) {
    QStringList entries;
    for (int i = 0; i < list->count(); ++i) entries << quoted(list->item(i)->text());
    parts << "entries=[" + entries.join(", ") + "]";
  } else if (const auto* table = qobject_cast<const QTableWidget*>(&widget)) {
    QStringList cells;
    for (int r = 0; r < table->rowCount(); ++r) {
      for (int c = 0; c < table->columnCount(); ++c) {
        const QTableWidgetItem* item = table->item(r, c);
        cells << quoted(item ? item->text() : QString());
      }
    }
    parts << "cells=[" + cells.join(", ") + "]";
  }
  return parts.join(' ');
}

// Whether the dump lists the widget: a named one, or one that shows or takes a value.
inline bool dumped(const QWidget& widget) {
  return !widget.objectName().isEmpty() || qobject_cast<const QLabel*>(&widget) ||
         qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QComboBox*>(&widget) ||
         qobject_cast<const QAbstractButton*>(&widget) || qobject_cast<const QPlainTextEdit*>(&widget) ||
         qobject_cast<const QTextEdit*>(&widget) || qobject_cast<const QAbstractSpinBox*>(&widget) ||
         qobject_cast<const QListWidget*>(&widget) || qobject_cast<const QTableWidget*>(&widget);
}

// The dump of a walked form; identifiers and times made when the walk added its objects read as "<n>".
inline std::string dumpForm(const WalkedForm& walked) {
  QStringList lines;
  lines << QString::fromStdString("== " + walked.project + " " + walked.nodeId + " " + walked.form);
  if (walked.widget == nullptr) {
    lines << "(no form)";
  } else {
    lines << dumpWidget(*walked.widget, *walked.widget);
    for (const QWidget* child : walked.widget->findChildren<QWidget*>()) {
      if (dumped(*child)) lines << dumpWidget(*child, *walked.widget);
    }
  }
  static const QRegularExpression madeNow("\\d{13,}");
  return lines.join('\n').replace(madeNow, "<n>").toStdString() + "\n";
}

// The dump of a dialog: its name and title, and its controls as a form's.
inline std::string dumpDialog(const QWidget& dialog) {
  QStringList lines;
  lines << "-- dialog " + dialog.objectName() + " " + quoted(dialog.windowTitle());
  for (const QWidget* child : dialog.findChildren<QWidget*>()) {
    if (dumped(*child)) lines << dumpWidget(*child, dialog);
  }
  static const QRegularExpression madeNow("\\d{13,}");
  return lines.join('\n').replace(madeNow, "<n>").toStdString() + "\n";
}

// The buttons of a form that open the editor of one of its lists or the engine's own dialog.
inline bool opensDialog(const QString& name) {
  static const QRegularExpression opener(
      "(-open|configure|-zones|-values|-channels|-bindings|-property-users|edit-actions|configure-loads|"
      "configure-states)$|-configure-");
  return opener.match(name).hasMatch();
}

// Presses each button of the form that opens a dialog and hands the dialog it opens to `inDialog`, which
// closes it; then hands `afterClose` the button's name, once the dialog has gone.
inline void pressEachDialogButton(QWidget& form, const std::function<void(QWidget& dialog)>& inDialog,
                                  const std::function<void(const QString& button)>& afterClose = {}) {
  // A change made in a dialog may rebuild the form, and with it the buttons not pressed yet.
  std::vector<QPointer<QPushButton>> buttons;
  for (QPushButton* button : form.findChildren<QPushButton*>()) buttons.emplace_back(button);
  for (const QPointer<QPushButton>& button : buttons) {
    if (!button || !opensDialog(button->objectName()) || !button->isEnabled() || !button->isVisibleTo(&form))
      continue;
    const QString name = button->objectName();
    // Whether the watch is over, shared with the press and kept until the watch's last turn.
    auto done = std::make_shared<bool>(false);
    auto watch = std::make_shared<std::function<void()>>();
    *watch = [done, inDialog, weak = std::weak_ptr<std::function<void()>>(watch)] {
      if (*done) return;
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr) {
        if (auto again = weak.lock()) QTimer::singleShot(0, [again] { (*again)(); });
        return;
      }
      *done = true;
      settleEvents();
      inDialog(*modal);
    };
    QTimer::singleShot(0, [watch] { (*watch)(); });
    button->click();
    *done = true;  // a button that opened nothing modal ends the watch
    settleEvents();
    if (afterClose) afterClose(name);
  }
}

// Presses each button of the form that opens a dialog and dumps the dialog it opens, which is then
// closed without a change.
inline std::string dumpOpenedDialogs(QWidget& form) {
  std::string dump;
  std::string opened;
  pressEachDialogButton(
      form,
      [&opened](QWidget& dialog) {
        opened = dumpDialog(dialog);
        if (auto* closing = qobject_cast<QDialog*>(&dialog)) closing->reject();
      },
      [&](const QString& button) {
        if (!opened.empty()) dump += "-- from " + button.toStdString() + "\n" + opened;
        opened.clear();
      });
  return dump;
}

}  // namespace orbisane::testing
