/*
 * Builds the control that shows a camera's stream address and lets other code refill it. Building
 * and filling both reduce the field's value to text, put a placeholder in for an empty one and
 * hand it to one label, which keeps the whole text and displays as much as fits.
 */
#include "views/devices/CameraFormStreamUrlBox.h"

#include <QFontMetrics>
#include <QLabel>
#include <QResizeEvent>

#include "theme/AppStyle.h"
#include "theme/Fonts.h"
#include "views/forms/FieldControl.h"

namespace orbisane::views::devices {

namespace {

constexpr int kPadding = 8;

QString shownText(const std::string& url) {
  return url.empty() ? QStringLiteral("(unavailable)") : QString::fromStdString(url);
}

// A one-line label that cuts its whole text to its width; the whole text stays in its tool tip.
class StreamUrlLabel : public QLabel {
 public:
  explicit StreamUrlLabel(QWidget* parent) : QLabel(parent) {
    setFont(theme::interfaceFont());
    setMinimumHeight(theme::kInputHeight);
    setMinimumWidth(0);
    // The Ignored policy lets a layout make the label narrower than its text, so a long address
    // cannot widen the form.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setStyleSheet(QStringLiteral("QLabel { background: #F2F3F6; border: 1px solid #D5D8E2; "
                                 "border-radius: 6px; padding: 0 %1px; color: #3C4150; }")
                      .arg(kPadding));
  }

  void setWholeText(const QString& text) {
    whole_ = text;
    setToolTip(text);
    cut();
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QLabel::resizeEvent(event);
    cut();
  }

 private:
  void cut() {
    // A label 200 pixels wide leaves 200 - 16 - 4 = 180 for the text; a very narrow one gives 0,
    // not a negative width.
    const int room = std::max(0, width() - 2 * kPadding - 4);
    setText(fontMetrics().elidedText(whole_, Qt::ElideRight, room));
  }

  // Kept apart from the label's own text, which may be cut already and could not grow back when
  // the label widens.
  QString whole_;
};

std::string urlOf(const Json& value) { return value.is_string() ? value.get<std::string>() : std::string(); }

class StreamUrlControl : public forms::FieldControl {
 public:
  QWidget* build(forms::FieldEditor& editor) const override {
    auto* box = new StreamUrlLabel(editor.host());
    box->setObjectName(editor.objectName());
    box->setWholeText(shownText(urlOf(editor.value())));
    return box;
  }
  void fill(QWidget* built, forms::FieldEditor& editor) const override {
    showCameraStreamUrl(built, urlOf(editor.value()));
  }
};

}  // namespace

forms::Control cameraStreamUrlBox() { return std::make_shared<StreamUrlControl>(); }

void showCameraStreamUrl(QWidget* box, const std::string& url) {
  // A null pointer or a widget of another kind is left alone, so callers may pass a lookup's
  // result unchecked.
  if (auto* label = dynamic_cast<StreamUrlLabel*>(box)) label->setWholeText(shownText(url));
}

}  // namespace orbisane::views::devices
