#pragma once

#include <functional>
#include <string>

#include <QDialog>
#include <QSize>
#include <QString>

#include "orbisane_app_export.h"
#include "views/controls/KeptNameFields.h"
#include "views/controls/ToggleSwitch.h"

class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace orbisane::views {

// What tells one discovery dialog's frame from another's.
struct DiscoveryFrameLook {
  QString prefix;    // the names: "<prefix>-dialog", "-close", "-message", "-cancel", "-save"
  QString title;     // the window's title and the title row's
  QString iconName;  // the title's accent icon (theme/Icons.h); empty: none
  QSize size;
  bool fixedSize = true;  // false: the dialog opens at the size and may be resized
  QString intro;          // the wrapped text under the title row
  // Whether the Cancel and "Save Changes" buttons become the default button when they have the
  // focus, as dialog buttons do unless a dialog says otherwise.
  bool buttonsTakeEnter = true;
  QString errorColour = QStringLiteral("#DC2626");  // of the message line, for an error
};

// The frame of the dialogs that find devices through the gateway and keep the project's (Hue, Apple
// TV, BACnet): a white dialog with its title row and close button, the introduction, the dialog's own
// body, a message line (green, or in the error colour) and "Cancel" and "Save Changes" at the bottom
// right. It also makes the parts their rows share.
class ORBISANE_APP_EXPORT DiscoveryDialogFrame : public QDialog {
  Q_OBJECT
 public:
  // A row's device switch, named as given, that reports each toggle.
  static ToggleSwitch* deviceSwitch(const QString& name, bool on, std::function<void(bool)> toggled);
  // A row's grey bin icon, named as given, with the tool tip "Remove".
  static QToolButton* removeButton(const QString& name, std::function<void()> remove);
  // The muted prefix of a device's values ("hue:<key>.…"), shown as typed.
  static QLabel* valuePrefix(const QString& prefix);
  // A text shown as it is (names and replies of the gateway), wrapped.
  static QLabel* plainText(const QString& text);
  // Takes the rows out of the layout and out of the dialog at once; each is deleted once the event
  // that may come from it is over.
  static void clearRows(QBoxLayout* rows);

 protected:
  DiscoveryDialogFrame(const DiscoveryFrameLook& look, QWidget* parent);

  // The column under the introduction, for the body.
  QVBoxLayout* body() const { return column_; }
  // The body in a frameless scroll area ("<prefix>-scroll") that takes the height left.
  void addScrolledBody(QWidget* content);
  // The message line, hidden while it is empty; it stands in a place of its own under the body unless
  // the body places it.
  QLabel* message() const { return message_; }
  void showMessage(const QString& text, bool error);
  // Closes the frame: the message line (unless the body holds it) and the buttons; "Save Changes"
  // calls save.
  void addFooter(std::function<void()> save, bool messageInBody = false);

  // The project's devices anew in the rows: the heading's text, the muted empty text
  // ("<prefix>-empty") while there are none, else the row made for each.
  void showDeviceRows(QVBoxLayout* rows, QLabel* heading, const QString& headingText,
                      const QString& emptyText, std::size_t count,
                      const std::function<QWidget*(std::size_t)>& row);
  // A row of a device of the project ("<prefix>-device-<id>"), its line without margins.
  QWidget* deviceRow(const std::string& id, QHBoxLayout*& line) const;
  // The device's name field ("<prefix>-device-name-<id>") added to the line, stretched: one per
  // device while the dialog lives, so rows made anew keep what is typed; renamed gets each edit.
  void addNameField(QHBoxLayout* line, const std::string& id, const std::string& name,
                    std::function<void(const std::string&)> renamed);
  // A removed device's name field goes with it: a later device given its id starts from its own name.
  void forgetNameField(const std::string& id) { nameFields_.drop(id); }

 private:
  DiscoveryFrameLook look_;
  QVBoxLayout* column_ = nullptr;
  QLabel* message_ = nullptr;
  KeptNameFields nameFields_{this};
};

}  // namespace orbisane::views
