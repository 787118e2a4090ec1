#include "views/forms/OnOffSwitch.h"

#include <memory>

#include <QHBoxLayout>
#include <QLabel>

#include "theme/Fonts.h"
#include "views/controls/ToggleSwitch.h"
#include "views/forms/FieldControl.h"

namespace orbisane::forms {

namespace {

bool isOn(const Json& value) { return value.is_boolean() && value.get<bool>(); }

QString wordFor(bool on) { return on ? QStringLiteral("On") : QStringLiteral("Off"); }

void show(QWidget* row, bool on) {
  row->findChild<views::ToggleSwitch*>()->setChecked(on);
  row->findChild<QLabel*>()->setText(wordFor(on));
}

class OnOffControl : public FieldControl {
 public:
  QWidget* build(FieldEditor& editor) const override {
    auto* row = new QWidget(editor.host());
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    auto* toggle = new views::ToggleSwitch(row);
    toggle->setObjectName(editor.objectName());
    layout->addWidget(toggle);
    auto* word = new QLabel(row);
    word->setFont(theme::interfaceFont());
    word->setObjectName(editor.objectName() + "-text");
    layout->addWidget(word, 1);
    show(row, isOn(editor.value()));
    QObject::connect(toggle, &views::ToggleSwitch::toggled, &editor, [&editor, word](bool on) {
      word->setText(wordFor(on));
      editor.report(Json(on));
    });
    return row;
  }
  void fill(QWidget* built, FieldEditor& editor) const override { show(built, isOn(editor.value())); }
  bool captioned() const override { return false; }
};

}  // namespace

Control onOffSwitch() { return std::make_shared<OnOffControl>(); }

}  // namespace orbisane::forms
