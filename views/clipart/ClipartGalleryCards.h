#pragma once

#include <functional>

#include <QFrame>
#include <QString>

#include "orbisane_app_export.h"

class QLabel;
class QPainter;
class QToolButton;
class QVBoxLayout;

namespace orbisane::views {

class ClipartImageView;

// The looks of the gallery's tabs, sections and cards: one style sheet, set on the dialog that holds
// them, so that the cards are polished once each.
ORBISANE_APP_EXPORT const QString& clipartGalleryStyleSheet();

// One image of the clipart gallery: the picture on a light ground, its name in one line and its kind
// ("Default" or "Custom"). The current choice has an accent border with a soft glow. A custom image
// carries a small round delete button in its top right corner.
class ORBISANE_APP_EXPORT ClipartCard : public QFrame {
  Q_OBJECT
 public:
  static constexpr int kWidth = 108;
  static constexpr int kImageHeight = 100;

  struct Spec {
    QString id;
    QString name;
    QString path;  // asset path or data URL
    bool custom = false;
    bool selected = false;
  };

  // onDelete is used for custom images only.
  ClipartCard(Spec spec, std::function<void()> onClick, std::function<void()> onDelete,
              QWidget* parent = nullptr);

  const Spec& spec() const { return spec_; }

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void buildDeleteButton();
  QRect imageArea() const;
  void paintPicture(QPainter& painter, const QRect& box) const;
  QRect nameArea() const;

  Spec spec_;
  std::function<void()> onClick_;
  std::function<void()> onDelete_;
  bool hovered_ = false;
};

// A titled group that opens and closes when its title is clicked; open at first. Its content is
// made by the section; the caller builds the group's widgets inside it.
class ORBISANE_APP_EXPORT ClipartSection : public QWidget {
  Q_OBJECT
 public:
  explicit ClipartSection(const QString& title, QWidget* parent = nullptr);
  QWidget* content() const { return content_; }
  bool isOpen() const;
  void setOpen(bool open);

 private:
  QToolButton* header_ = nullptr;
  QWidget* content_ = nullptr;
};

}  // namespace orbisane::views
