/*
 * Wraps a form control so that its widget takes the form's value again when it is shown, and gives
 * a row its help text from a named entry. RefilledControl leaves building and filling to the inner
 * control and hangs a ShowWatcher on the built widget, which refills it on Show events, once or
 * each time as RefillWhen says.
 */
#include "views/devices/RefilledFormField.h"

#include <QEvent>
#include <QWidget>

#include "views/forms/FieldControl.h"

namespace orbisane::views::devices {

namespace {

// Watches the built widget and refills it from the form's record when it is shown.
class ShowWatcher : public QObject {
 public:
  ShowWatcher(forms::Control inner, forms::FieldEditor& editor, QWidget* built, RefillWhen when)
      : QObject(built), inner_(std::move(inner)), editor_(editor), built_(built), when_(when) {
    built->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == built_ && event->type() == QEvent::Show && !done_) {
      // The value is looked up by key at this moment, before the widget handles the event itself.
      editor_.fill(*inner_, built_, editor_.fieldValue(editor_.info().key));
      done_ = when_ == RefillWhen::FirstShowing;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  forms::Control inner_;  // kept as long as the widget it fills
  forms::FieldEditor& editor_;
  QWidget* built_;
  RefillWhen when_;
  bool done_ = false;
};

class RefilledControl : public forms::FieldControl {
 public:
  RefilledControl(forms::Control inner, RefillWhen when) : inner_(std::move(inner)), when_(when) {}

  QWidget* build(forms::FieldEditor& editor) const override {
    QWidget* built = inner_->build(editor);
    // The built widget is the watcher's parent, so Qt deletes both together.
    new ShowWatcher(inner_, editor, built, when_);
    return built;
  }
  void fill(QWidget* built, forms::FieldEditor& editor) const override { inner_->fill(built, editor); }
  bool captioned() const override { return inner_->captioned(); }

 private:
  forms::Control inner_;
  RefillWhen when_;
};

}  // namespace

forms::Control refilledOnShow(forms::Control inner, RefillWhen when) {
  return std::make_shared<RefilledControl>(std::move(inner), when);
}

forms::ObjectRow helpedAs(forms::ObjectRow row, const forms::ObjectFormSpec& spec, std::string_view entry) {
  // A null help table is not dereferenced; it ends in the general text, as an entry without help
  // does.
  const std::optional<std::string_view> own = spec.help ? fieldHelp(*spec.help, entry) : std::nullopt;
  row.info.help = std::string(own.value_or(spec.generalText));
  return row;
}

}  // namespace orbisane::views::devices
