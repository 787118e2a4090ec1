#pragma once

#include <cstddef>

#include <QWidget>

#include "orbisane_app_export.h"
#include "views/controls/KnxExportFileDialog.h"

class QLabel;
class QPushButton;

namespace orbisane::forms {
class LiveFormContext;
}

// The form of the gateway's KNX engine: the engine switch and label, the gateway's own KNX physical
// address, the KNXnet/IP interface (ETS access, routing, discovery, client count) and the project's
// ETS group addresses with their import and clearing. Its table and registration are in the source
// file; the properties pane shows it for the KNX engine node under the name "KnxEnginePropertiesForm".
namespace orbisane::views::knx {

// The group-address part of the form: "Import GA CSV", "Clear" and the note or count line of the
// imported addresses, which follows the context the pane hands.
class ORBISANE_APP_EXPORT KnxGroupAddressesPart : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kMessageMs = 2000;

  KnxGroupAddressesPart(const forms::LiveFormContext& context, QWidget* parent);

  // The chooser of the export to import: the platform's open dialog unless a test hands its own.
  void setFileChooser(KnxExportFileChooser chooseFile);

 private:
  void showImportedCount();
  void importGroupAddresses();
  void clearGroupAddresses();
  void showBusy(bool busy);

  const forms::LiveFormContext& context_;
  KnxExportFileChooser chooseFile_;
  QPushButton* importButton_ = nullptr;
  QPushButton* clearButton_ = nullptr;
  QLabel* emptyNote_ = nullptr;
  QLabel* countLine_ = nullptr;
};

}  // namespace orbisane::views::knx
