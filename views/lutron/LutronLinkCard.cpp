#include "views/lutron/LutronLinkCard.h"

#include <QVBoxLayout>

#include "views/forms/FormBuilder.h"

namespace orbisane::views::lutron {

namespace {

forms::FormView* wrappingLine(QWidget* parent) {
  forms::FormLayout layout;
  layout.flow = forms::FormLayout::Flow::Wrapping;
  layout.columnGap = 12;
  layout.rowGap = 8;
  return new forms::FormView(layout, {}, parent);
}

}  // namespace

LutronLinkCard::LutronLinkCard(const QString& name, QWidget* parent) : QFrame(parent) {
  setObjectName(name);
  setStyleSheet("QFrame#" + objectName() + " { border: 1px solid #E3E5EA; border-radius: 8px; }");
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(12, 10, 12, 10);
  column->setSpacing(10);
  firstLine_ = wrappingLine(this);
  secondLine_ = wrappingLine(this);
  column->addWidget(firstLine_);
  column->addWidget(secondLine_);
}

}  // namespace orbisane::views::lutron
