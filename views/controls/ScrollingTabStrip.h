#pragma once

#include <QColor>
#include <QList>
#include <QPointer>
#include <QWidget>

#include "orbisane_app_export.h"

class QPropertyAnimation;
class QScrollArea;
class QToolButton;

namespace orbisane::theme {
struct IconRequest;
}

namespace orbisane::views {

// A horizontal row of tabs wider than its space: it scrolls by wheel, trackpad or dragging, shows an
// arrow at each end that still hides tabs, and brings the selected tab to its middle whenever the
// selection or the number of tabs changes. It knows nothing of what the tabs are.
class ORBISANE_APP_EXPORT ScrollingTabStrip : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kArrowWidth = 30;
  static constexpr int kArrowStep = 240;
  static constexpr int kArrowScrollMs = 180;
  static constexpr int kRevealMs = 200;

  explicit ScrollingTabStrip(QWidget* parent = nullptr);

  // New inputs: the strip takes ownership of the tab widgets (the previous ones are deleted).
  void setTabs(const QList<QWidget*>& tabs, int selectedIndex, const QColor& background,
               const QColor& arrowColor);

  // The arrows' icons in that colour, as setTabs draws them.
  static QList<theme::IconRequest> arrowIconRequests(const QColor& arrowColor);

  int offset() const;
  int maximumScrollExtent() const;
  bool canScrollLeft() const { return canScrollLeft_; }
  bool canScrollRight() const { return canScrollRight_; }
  // One identity per tab position; a position keeps its identity while it exists.
  const QList<int>& keys() const { return keys_; }

  // Animated scroll by a distance in pixels (negative to the left).
  void scrollBy(int distance);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QToolButton* makeArrow(bool left);
  void syncKeys();
  void scheduleReveal();
  void reveal();
  void updateEdges();
  void placeArrows();
  void animateTo(int target, int durationMs);
  bool handleWheel(class QWheelEvent* event);

  QScrollArea* scrollArea_ = nullptr;
  QWidget* row_ = nullptr;
  QToolButton* leftArrow_ = nullptr;
  QToolButton* rightArrow_ = nullptr;
  QPointer<QPropertyAnimation> animation_;
  QList<QWidget*> tabs_;
  QList<int> keys_;
  int nextKey_ = 0;
  int selectedIndex_ = -1;
  bool canScrollLeft_ = false;
  bool canScrollRight_ = false;
};

}  // namespace orbisane::views
