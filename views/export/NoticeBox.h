#pragma once

#include <QFrame>
#include <QString>

#include "orbisane_app_export.h"

class QLabel;

namespace orbisane::views {

// A message inside a dialog: a box with a coloured border and background, an icon, and text that can
// be selected and copied.
class ORBISANE_APP_EXPORT NoticeBox : public QFrame {
  Q_OBJECT

 public:
  enum class Kind { found, saved, error };

  NoticeBox(const QString& key, Kind kind, QWidget* parent = nullptr);

  void setText(const QString& text);
  QString text() const;

 private:
  QLabel* text_;
};

}  // namespace orbisane::views
