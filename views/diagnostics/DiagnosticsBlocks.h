#pragma once

#include <optional>
#include <vector>

#include <QDateTime>
#include <QFrame>
#include <QStringList>

#include "orbisane_app_export.h"

class QAbstractItemModel;
class QLabel;
class QVBoxLayout;

// The building blocks that the tabs of the Local Diagnostics screen share.
namespace orbisane::views::diagnostics {

// Status colours: ready, running, online and success; errors, offline and failed sends; not set up,
// stopped and planned. The accent marks the current tab, section icons, primary buttons and
// transmitted CAN frames.
inline constexpr const char* kReadyColour = "#52C41A";
inline constexpr const char* kErrorColour = "#CF1322";
inline constexpr const char* kPlannedColour = "#D48806";
inline constexpr const char* kAccentColour = "#5A3FF0";

// A white panel with a light grey border, rounded corners and 16 px of inner space: the body of a tab.
class ORBISANE_APP_EXPORT DiagnosticsCard : public QFrame {
 public:
  explicit DiagnosticsCard(QWidget* parent = nullptr);
  QVBoxLayout* body() const { return body_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QVBoxLayout* body_;
};

// A light blue information strip with an information icon and its text (shown as plain text).
class ORBISANE_APP_EXPORT InfoBanner : public QFrame {
 public:
  explicit InfoBanner(const QString& text, const QString& key = {}, QWidget* parent = nullptr);
  void setText(const QString& text);
  QString text() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QLabel* text_;
};

// A bordered table of one-line cells: a header row of the column titles, then one line per row, each
// cell an equal share of the width and elided when too long. With no rows, a light grey text follows
// the header instead; it carries the key it was given. Rows are painted, not made of widgets, so a
// table of hundreds of rows is redrawn cheaply. The rows are either given whole or read from a table
// model that the table follows: any number of changes to the model between two frames cost one
// repaint of the rows in sight.
class ORBISANE_APP_EXPORT TableShell : public QWidget {
 public:
  static constexpr int kHeaderHeight = 36;
  static constexpr int kRowHeight = 32;

  TableShell(QStringList titles, const QString& emptyText, const QString& emptyKey,
             QWidget* parent = nullptr);

  void setRows(std::vector<QStringList> rows);
  // Shows the display texts of the model's rows from now on, instead of rows given whole.
  void setModel(const QAbstractItemModel* model);
  void setEmptyText(const QString& text);

  int rowCount() const;
  // The text of a cell as given (not elided); empty beyond the row's cells.
  QString cellText(int row, int column) const;
  // The empty text while there are no rows; empty otherwise.
  QString shownEmptyText() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void placeEmptyText();
  void followModel();
  int columnWidth() const;
  void paintHeader(QPainter& painter) const;
  void paintRow(QPainter& painter, int row) const;

  QStringList titles_;
  std::vector<QStringList> rows_;
  const QAbstractItemModel* model_ = nullptr;
  int laidOutRows_ = 0;  // the row count the size hint last gave
  QLabel* empty_;
};

// How long ago a time was: "never" for none, "just now" below a minute (a time in the future
// included), then whole minutes ("5m ago"), hours ("3h ago") or days ("2d ago"), rounded to the
// nearest with halves away from zero.
ORBISANE_APP_EXPORT QString formatAgo(const std::optional<QDateTime>& time,
                                      const QDateTime& now = QDateTime::currentDateTime());

}  // namespace orbisane::views::diagnostics
