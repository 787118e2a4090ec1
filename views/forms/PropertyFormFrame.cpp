/*
 * Lays out a property form as one column, the heading on top, the rows under it and the spare
 * height below, and passes help texts on. A touched row calls the form's hook, which looks up the
 * help callback in the context held at that moment, so a context handed in later counts from the
 * next touch on. Heading and frame build their object names from the same prefix.
 */
#include "views/forms/PropertyFormFrame.h"

#include <utility>

#include <QLabel>
#include <QVBoxLayout>

#include "theme/AppStyle.h"
#include "theme/Fonts.h"
#include "views/forms/FormBuilder.h"
#include "views/forms/LiveFormContext.h"

namespace orbisane::forms {

namespace {

constexpr int kRowGap = 14;
constexpr qreal kHeadingScale = 1.2;

QLabel* heading(const PropertyFormSpec& spec, QWidget* parent) {
  auto* label = new QLabel(QString::fromStdString(spec.heading), parent);
  label->setObjectName(QString::fromStdString(spec.names + "-heading"));
  // An interface font of 10 points gives a heading of 12.
  QFont font = theme::interfaceFont(theme::interfaceFont().pointSizeF() * kHeadingScale);
  font.setBold(true);
  label->setFont(font);
  return label;
}

}  // namespace

PropertyFormFrame::PropertyFormFrame(PropertyFormSpec spec, FormContext context, QWidget* parent)
    : QWidget(parent), spec_(std::move(spec)) {
  setObjectName(QString::fromStdString(spec_.names + "-list"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(theme::kFormSideMargin, theme::kFormTopMargin, theme::kFormSideMargin,
                             theme::kFormBottomMargin);
  layout->setSpacing(kRowGap);
  layout->addWidget(heading(spec_, this));
  FormHooks hooks;
  // The hook reads context_, which is set only at the end of this constructor, so no touch may be
  // reported before then.
  hooks.touched = [this](const FieldTouch& touch) { reportHelp(touch); };
  hooks.reportsOutliveForm = true;  // the pane's forms report to the editing state
  form_ = new FormView(FormLayout{}, std::move(hooks), this);
  layout->addWidget(form_);
  layout->addStretch(1);
  // Made last, so that it goes last: the form's parts hold it until they go.
  context_ = new LiveFormContext(std::move(context), this);
}

void PropertyFormFrame::showContext(FormContext context) { context_->show(std::move(context)); }

void PropertyFormFrame::reportHelp(const FieldTouch& touch) const {
  const auto& onHelp = context_->current().onHelp;
  if (!onHelp) return;
  const std::string& text = touch.help.empty() ? spec_.generalHelp : touch.help;
  onHelp({QString::fromStdString(touch.caption), QString::fromStdString(text)});
}

}  // namespace orbisane::forms
