#pragma once

#include <functional>

#include <QFrame>
#include <QString>

#include "orbisane_app_export.h"

namespace orbisane::views {

// A choice of a dialog as a tile: an accent icon, a semibold title and a grey description. An enabled
// tile runs its choice when clicked (or with Enter or Space once focused); a disabled one is drawn at
// 45 % opacity and takes no clicks.
class ORBISANE_APP_EXPORT ChoiceTile : public QFrame {
  Q_OBJECT

 public:
  static constexpr qreal kDisabledOpacity = 0.45;

  ChoiceTile(const QString& key, const QString& iconName, const QString& title, const QString& description,
             bool enabled, std::function<void()> onChoose, QWidget* parent = nullptr);

  bool isChoosable() const { return choosable_; }

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void choose();
  void setHovered(bool hovered);

  bool choosable_;
  std::function<void()> onChoose_;
};

}  // namespace orbisane::views
