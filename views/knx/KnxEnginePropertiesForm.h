#pragma once

#include <cstddef>
#include <string>

#include <QWidget>

#include "orbisane_app_export.h"
#include "views/forms/FormBuilder.h"
#include "views/knx/KnxEngineFormCallbacks.h"
#include "views/knx/KnxGroupAddressImportService.h"

class QLabel;
class QPushButton;

namespace orbisane::views::knx {

// The form of the gateway's KNX engine: the engine switch and label, the gateway's own KNX physical
// address, the KNXnet/IP interface (ETS access, routing, discovery, client count) and the project's
// ETS group addresses with their import and clearing. Every edit is reported at once; the form keeps
// no copy of the project. Its fields are filled once and keep what was typed while the form stays;
// showSettings hands it the project's values after each redraw.
class ORBISANE_APP_EXPORT KnxEnginePropertiesForm : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kMessageMs = 2000;

  KnxEnginePropertiesForm(const KnxEngineSettings& settings, const std::string& knxAddress,
                          std::size_t importedCount, KnxEngineFormCallbacks callbacks,
                          KnxExportFileChooser chooseFile = {}, QWidget* parent = nullptr);

  // The engine record as the project holds it now (the base of the next change) and the number of
  // imported group addresses.
  void showSettings(const KnxEngineSettings& settings, std::size_t importedCount);

  forms::FormView* form() const { return form_; }

 private:
  forms::FormTable<KnxEngineSettings> formTable();
  QWidget* buildAddressField(forms::FieldEditor& editor);
  QWidget* buildGroupAddresses(forms::FieldEditor& editor);
  void showImportedCount(std::size_t count);
  void importGroupAddresses();
  void clearGroupAddresses();
  void reportHelp(const QString& title, const std::string& help) const;

  KnxEngineFormCallbacks callbacks_;
  KnxExportFileChooser chooseFile_;
  std::string knxAddress_;  // as handed in; the field keeps what is typed
  std::size_t importedCount_ = 0;
  forms::FormTable<KnxEngineSettings> table_;
  forms::FormView* form_ = nullptr;
  QPushButton* clearButton_ = nullptr;
  QLabel* emptyNote_ = nullptr;
  QLabel* countLine_ = nullptr;
};

}  // namespace orbisane::views::knx
