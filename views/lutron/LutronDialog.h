#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <QDialog>
#include <QFuture>
#include <QString>

#include "models/LutronImportItem.h"
#include "models/LutronSettings.h"
#include "orbisane_app_export.h"
#include "services/LutronProjectSource.h"
#include "views/lutron/LutronPropertiesForm.h"

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace orbisane::views::lutron {

class LutronDeviceCard;
class LutronLinksTab;

// Where the dialog's two imports get the project XML: a file the user chooses, and the processor at
// a host.
struct LutronSources {
  std::function<QFuture<LutronSourceResult>(QWidget* parent)> pickFile;
  std::function<QFuture<LutronSourceResult>(const QString& host)> fetch;

  // The platform's open dialog and the processor read with its own limits.
  static LutronSources standard();
};

// The Lutron devices dialog ("lutron-dialog"): the devices of the Lutron system that the project uses,
// imported from the project XML (a file or the processor) or added by hand, each edited on its card.
// It works on its own copy of the record and hands the whole record back after every edit, so closing
// it (the close icon, "Cancel", "Save Changes" or a click outside) changes nothing more. Imports that
// end after it closed are dropped. The KNX outputs and keys tabs link Lutron outputs and keypad
// buttons to KNX group addresses.
class ORBISANE_APP_EXPORT LutronDialog : public QDialog {
  Q_OBJECT
 public:
  LutronDialog(const LutronDialogRequest& request, LutronSources sources, QWidget* parent = nullptr);

  const LutronSettings& settings() const { return settings_; }
  QString message() const;

 protected:
  void done(int result) override;

 private:
  QWidget* buildHeader();
  QWidget* buildDevicesTab();
  LutronLinksTab* buildOutputsTab();
  LutronLinksTab* buildKeysTab();

  void apply(LutronSettings next);
  void showDevices();
  void showLinks();
  void setMessage(const QString& text);

  void importFile();
  void importFromProcessor();
  void importFrom(QFuture<LutronSourceResult> source, const QString& failureStart);
  void scanText(std::string text);
  void choose(std::vector<LutronImportItem> items);

  LutronSettings settings_;
  QString host_;  // of the record the dialog was opened with
  std::function<void(const LutronSettings&)> onChanged_;
  LutronSources sources_;
  bool closed_ = false;
  bool importing_ = false;  // from a press of an import button until its flow ends

  QLabel* message_ = nullptr;
  QLabel* empty_ = nullptr;
  QVBoxLayout* cards_ = nullptr;
  std::map<std::string, LutronDeviceCard*> cardById_;
  LutronLinksTab* outputs_ = nullptr;
  LutronLinksTab* keys_ = nullptr;
};

}  // namespace orbisane::views::lutron
