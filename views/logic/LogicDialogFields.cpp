/*
 * Builds the inspectors' fonts and the caption and control pairs, with labeledField filling a
 * column that labeledColumn makes.
 */
#include "views/logic/LogicDialogFields.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include "theme/Fonts.h"

namespace orbisane::views::logic {

namespace {

// 72 points over 96 pixels to the inch: 12 pixels become 9 points.
constexpr double kPointsPerPixel = 0.75;

}  // namespace

QFont logicFont(double pixels, QFont::Weight weight) {
  QFont font;
  font.setPointSizeF(pixels * kPointsPerPixel);
  font.setWeight(weight);
  return font;
}

QWidget* labeledField(const QString& caption, QWidget* control) {
  QVBoxLayout* column = labeledColumn(caption, nullptr);
  // addWidget hands the control to the pair widget, which is the column's parent and goes back to
  // the caller.
  column->addWidget(control);
  return column->parentWidget();
}

QVBoxLayout* labeledColumn(const QString& caption, QWidget* parent) {
  auto* pair = new QWidget(parent);
  auto* column = new QVBoxLayout(pair);
  column->setContentsMargins(0, 0, 0, 10);
  column->setSpacing(3);
  auto* label = new QLabel(caption, pair);
  label->setFont(theme::monospaceFont(11 * kPointsPerPixel));
  label->setStyleSheet(QStringLiteral("color: #8C8C8C;"));
  column->addWidget(label);
  return column;
}

}  // namespace orbisane::views::logic
