/*
 * Builds a bordered frame with two wrapping form lines, one above the other, and lends both to the
 * content each time settings are shown. The card itself knows nothing of the link; the content
 * must not be null.
 */
#include "views/lutron/LutronLinkCard.h"

#include <QVBoxLayout>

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

LutronLinkCard::LutronLinkCard(const QString& name, std::unique_ptr<LutronCardContent> content,
                               QWidget* parent)
    : QFrame(parent), content_(std::move(content)) {
  setObjectName(name);
  // The selector names this one frame, so nested frames get no border; the object name must be set
  // before.
  setStyleSheet("QFrame#" + objectName() + " { border: 1px solid #E3E5EA; border-radius: 8px; }");
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(12, 10, 12, 10);
  column->setSpacing(10);
  firstLine_ = wrappingLine(this);
  secondLine_ = wrappingLine(this);
  column->addWidget(firstLine_);
  column->addWidget(secondLine_);
}

LutronLinkCard::~LutronLinkCard() = default;

void LutronLinkCard::showSettings(const LutronSettings& settings) {
  content_->show(settings, *firstLine_, *secondLine_);
}

}  // namespace orbisane::views::lutron
