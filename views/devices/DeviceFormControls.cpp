/*
 * Supplies field controls for the device forms, built on the general ones. One wraps another
 * control and fills it again when its row first appears, using an event filter on the row's host
 * widget. Another mirrors the text of a drop-down in the same form through a signal connection and
 * leaves the object alone. The remaining two are a switch with words and a plain grey label.
 */
#include "views/devices/DeviceFormControls.h"

#include <functional>
#include <utility>

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

#include "theme/Fonts.h"
#include "views/controls/DialogParts.h"
#include "views/controls/ToggleSwitch.h"
#include "views/forms/Controls.h"
#include "views/forms/FieldControl.h"
#include "views/forms/OnOffSwitch.h"

namespace orbisane::views::devices {

namespace {

// Calls back once, when the watched widget is next shown (made visible after being hidden).
class ShownOnce : public QObject {
 public:
  // The watched widget becomes the parent, so a watcher that never fires is deleted with it.
  ShownOnce(QWidget* watched, std::function<void()> shown) : QObject(watched), shown_(std::move(shown)) {
    watched->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ShowToParent) {
      watched->removeEventFilter(this);
      // The callback is moved to a local first, so it stays valid even if running it destroys this
      // watcher.
      const std::function<void()> shown = std::move(shown_);
      deleteLater();
      shown();
    }
    // Returning false lets the widget handle the event as usual.
    return false;
  }

 private:
  std::function<void()> shown_;
};

class FilledWhenShownControl : public forms::FieldControl {
 public:
  explicit FilledWhenShownControl(forms::Control inner) : inner_(std::move(inner)) {}

  QWidget* build(forms::FieldEditor& editor) const override {
    QWidget* built = inner_->build(editor);
    watch(editor, built);
    return built;
  }
  // Filling arms the watch again, so a row filled while hidden is still refreshed when it next
  // appears.
  void fill(QWidget* built, forms::FieldEditor& editor) const override {
    inner_->fill(built, editor);
    watch(editor, built);
  }
  bool captioned() const override { return inner_->captioned(); }

 private:
  // The row is shown by the form once it is built (or stays hidden until a change shows it): then the
  // field takes the value the object holds at that moment.
  void watch(forms::FieldEditor& editor, QWidget* built) const {
    static const QString kWatchName = QStringLiteral("filled-when-first-shown");
    // Build and fill both come here, so an earlier watcher is removed first; otherwise one showing
    // would fill the field several times.
    for (QObject* old : editor.host()->findChildren<QObject*>(kWatchName, Qt::FindDirectChildrenOnly))
      delete old;
    const forms::Control inner = inner_;
    // Fills through the inner control, since this wrapper's own fill would arm another watch. The
    // editor is held by reference and the built widget by pointer, so both must still exist when
    // the host is shown.
    auto* watch = new ShownOnce(editor.host(), [&editor, built, inner] {
      editor.fill(*inner, built, editor.fieldValue(editor.info().key));
    });
    watch->setObjectName(kWatchName);
  }

  forms::Control inner_;
};

class ProtocolEchoControl : public forms::FieldControl {
 public:
  explicit ProtocolEchoControl(std::string protocolBox) : protocolBox_(std::move(protocolBox)) {}

  QWidget* build(forms::FieldEditor& editor) const override {
    QLabel* label = mutedLabel(QString(), 0.95);
    label->setParent(editor.host());
    // The drop-down stands above in the same form, so it is built already.
    QWidget* rows = editor.host()->parentWidget();
    // The search starts at the host's parent, which holds the sibling rows. If there is no parent
    // or no such drop-down, the label stays empty.
    auto* box = rows ? rows->findChild<QComboBox*>(QString::fromStdString(protocolBox_)) : nullptr;
    if (box != nullptr) {
      // The signal reports only later changes, so the current text is copied once here. With the
      // label as receiver, the connection ends when the label is destroyed.
      label->setText(box->currentText());
      QObject::connect(box, &QComboBox::currentTextChanged, label, &QLabel::setText);
    }
    return label;
  }
  // Nothing to do: the text follows the drop-down, not the object.
  void fill(QWidget*, forms::FieldEditor&) const override {}

 private:
  std::string protocolBox_;
};

}  // namespace

forms::Control filledWhenFirstShown(forms::Control inner) {
  return std::make_shared<FilledWhenShownControl>(std::move(inner));
}

forms::Control protocolEcho(std::string protocolBox) {
  return std::make_shared<ProtocolEchoControl>(std::move(protocolBox));
}

forms::Control enabledToggle() { return forms::switchWithWords({"Enabled", "Disabled", "", 4}); }

forms::Control greyText(std::string text) {
  return forms::customControl([text](forms::FieldEditor& editor) {
    QLabel* label = mutedLabel(QString::fromStdString(text), 0.95);
    label->setParent(editor.host());
    label->setWordWrap(true);
    return label;
  });
}

}  // namespace orbisane::views::devices
