#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <QDialog>
#include <QFuture>
#include <QString>
#include <QUrl>

#include "core/Json.h"
#include "orbisane_app_export.h"
#include "services/GatewayProject.h"

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace orbisane::views {

class NoticeBox;

// What the gateway project dialog is handed.
struct GatewayProjectDialogInputs {
  QString initialAddress;  // prefilled, in its normalised form when it is not blank
  QString initialToken;
  // Opens a downloaded project block in the editor; throws with the user's message.
  std::function<void(const Json& project)> open;
  // Remembers the address typed for a download that succeeded; its failures are ignored.
  std::function<void(const QString& address)> remember;
  // Downloads the project the gateway at the base address was last deployed with.
  std::function<QFuture<GatewayProject>(const QUrl& base, const QString& deployToken)> fetch;
  // Writes the text where the user chooses; the file written, none when the user cancelled. Throws.
  std::function<std::optional<std::filesystem::path>(std::string_view text, const std::string& name)>
      saveText;
};

// "Get project from gateway": downloads the project a gateway was last deployed with, then saves it
// as a file (with any app user's password or PIN it holds in clear hashed) or opens it in the editor.
// A download still running when the dialog closes is dropped.
class ORBISANE_APP_EXPORT GatewayProjectDialog : public QDialog {
 public:
  static constexpr int kWidth = 440;

  explicit GatewayProjectDialog(GatewayProjectDialogInputs inputs, QWidget* parent = nullptr);
  ~GatewayProjectDialog() override;

  // "Villa, deployed 2026-12-01 10:00 - 12.3 KB"; "Unnamed project" without a name, and without the
  // deployed part when the project has no saved time.
  static QString describe(const GatewayProject& project);
  // "2026-12-01 09:05" in the time's own zone.
  static QString formatDateTime(const QDateTime& time);

 private:
  QWidget* buildContent();
  QWidget* buildTokenField();
  QWidget* buildResults();
  QWidget* buildButtons();
  void download();
  void downloadFinished(const QFuture<GatewayProject>& done, const QString& typedAddress);
  void saveToFile();
  void openProject();
  void setShowToken(bool shown);
  // Lets go of the downloaded project; a large one is freed on a worker thread.
  void dropProject();
  // Shows the state: fields, progress, messages and buttons.
  void refresh();

  GatewayProjectDialogInputs inputs_;
  bool busy_ = false;
  bool showToken_ = false;
  std::optional<QString> error_;
  std::optional<QString> notice_;
  std::optional<GatewayProject> project_;

  QLineEdit* address_ = nullptr;
  QLineEdit* token_ = nullptr;
  QAction* tokenToggle_ = nullptr;
  QWidget* progress_ = nullptr;
  NoticeBox* found_ = nullptr;
  NoticeBox* noticeBox_ = nullptr;
  NoticeBox* errorBox_ = nullptr;
  QPushButton* close_ = nullptr;
  QPushButton* download_ = nullptr;
  QPushButton* save_ = nullptr;
  QPushButton* open_ = nullptr;
};

}  // namespace orbisane::views
