#pragma once

#include <functional>
#include <string>

#include <QDialog>
#include <QSize>
#include <QString>

#include "orbisane_app_export.h"
#include "views/controls/KeptNameFields.h"

class QBoxLayout;
class QLabel;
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

// What a dialog adds to the row of a device of the project, each where the row has a place for it.
struct DeviceRowExtras {
  QWidget* lead = nullptr;          // before the name field
  QWidget* afterName = nullptr;     // after the name field
  QWidget* beforeRemove = nullptr;  // before the bin
};

// The frame of the dialogs that find devices through the gateway and keep the project's (Hue, Apple
// TV, BACnet): a white dialog with its title row and close button, the introduction, the dialog's own
// body, a message line (green, or in the error colour) and "Cancel" and "Save Changes" at the bottom
// right. It also makes the parts their rows share.
class ORBISANE_APP_EXPORT DiscoveryDialogFrame : public QDialog {
  Q_OBJECT
 public:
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

  // The heading and the rows of the project's devices, added to the column.
  void addProjectDevices(QVBoxLayout* column);
  // The project's devices anew in their rows: the heading's text, the muted empty text
  // ("<prefix>-empty") while there are none, else the row made for each.
  void showDeviceRows(const QString& headingText, const QString& emptyText, std::size_t count,
                      const std::function<QWidget*(std::size_t)>& row);
  // The row of a device of the project ("<prefix>-device-<id>"): the name field
  // ("<prefix>-device-name-<id>"), the muted prefix of its values ("<prefix>:<key>.…"), its switch
  // ("<prefix>-device-enabled-<id>") and the bin ("<prefix>-device-remove-<id>"), with the extras.
  // The name field is one per device while the dialog lives, so rows made anew keep what is typed.
  // Each edit, toggle and press goes to renameDevice, switchDevice and removeDevice.
  template <class Device>
  QWidget* projectDeviceRow(const Device& device, const DeviceRowExtras& extras = {}) {
    return projectDeviceRow(device.id(), device.name(), device.key(), device.enabled(), extras);
  }
  // What a device row's name field, switch and bin do; the dialogs with device rows say.
  virtual void renameDevice(const std::string& id, const std::string& name);
  virtual void switchDevice(const std::string& id, bool on);
  virtual void removeDevice(const std::string& id);

 private:
  QWidget* projectDeviceRow(const std::string& id, const std::string& name, const std::string& key,
                            bool enabled, const DeviceRowExtras& extras);

  DiscoveryFrameLook look_;
  QVBoxLayout* column_ = nullptr;
  QLabel* message_ = nullptr;
  QLabel* devicesHeading_ = nullptr;
  QVBoxLayout* deviceRows_ = nullptr;
  KeptNameFields nameFields_{this};
};

}  // namespace orbisane::views
