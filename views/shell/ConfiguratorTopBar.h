#pragma once

#include <functional>
#include <vector>

#include <QPointer>
#include <QString>
#include <QWidget>

#include "orbisane_app_export.h"

class QHBoxLayout;

namespace orbisane::theme {
struct IconRequest;
}

namespace orbisane::views {

// One toolbar action: its label (also the key by which the shell dispatches it), its icon, whether a
// divider follows it and whether the icon is drawn as an outline of the set's filled glyph.
struct ToolbarActionSpec {
  QString label;
  QString icon;
  bool separatorAfter = false;
  bool outlined = false;
};

// The sixteen toolbar actions in display order.
ORBISANE_APP_EXPORT const std::vector<ToolbarActionSpec>& toolbarActions();

class ToolbarButton;

// The bar across the top of the editor window: the logo, the sixteen actions (scrolling sideways
// when they do not fit, with an arrow at each end that hides some) and, at the right end while a panel is
// active, the display toolbar.
class ORBISANE_APP_EXPORT ConfiguratorTopBar : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kHeight = 64;
  static constexpr QRgb kPendingAmber = 0xFFFFC53D;
  // The picture of the logo at the bar's left end.
  static constexpr const char* kLogoPicture = "orbisane-configurator-logo-white";

  explicit ConfiguratorTopBar(std::function<void(const QString&)> onAction, QWidget* parent = nullptr);

  // The icons the bar draws in its first frame on a screen of that pixel ratio.
  static QList<theme::IconRequest> iconRequests(qreal devicePixelRatio);

  // The Save button shows the pending look while the project has unsaved changes.
  void setPending(bool pending);
  bool pending() const { return pending_; }

  // The display toolbar at the right end, or none (the previous one is deleted).
  void setDisplayToolbar(QWidget* toolbar);
  QWidget* displayToolbar() const { return displayToolbar_; }

  void handleTap(const QString& label);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void fitActions();

  std::function<void(const QString&)> onAction_;
  ToolbarButton* saveButton_ = nullptr;
  std::vector<ToolbarButton*> buttons_;
  QHBoxLayout* layout_ = nullptr;
  QPointer<QWidget> displayToolbar_;
  bool pending_ = false;
};

}  // namespace orbisane::views
