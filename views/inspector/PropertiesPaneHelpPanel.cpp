#include "views/inspector/PropertiesPaneHelpPanel.h"

#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include "theme/Palette.h"

namespace orbisane::views::inspector {

namespace {

constexpr int kBarWidth = 3;
constexpr int kSmallPixels = 12;
const QColor kBackground(0xF3, 0xF1, 0xFB);

QLabel* smallLabel(QWidget* parent, const char* name, bool bold) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setWordWrap(true);
  QFont font = label->font();
  font.setPixelSize(kSmallPixels);
  font.setBold(bold);
  label->setFont(font);
  return label;
}

// The help text, scrolling within the panel when the panel is lower than the text (at the splitter's
// lower limit): it is never cut off by the window's edge. Its height follows the text.
class HelpTextArea : public QScrollArea {
 public:
  HelpTextArea(QLabel* text, QWidget* parent) : QScrollArea(parent), text_(text) {
    setObjectName("property-help-scroll");
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    setWidget(text);
    viewport()->setAutoFillBackground(false);
    text->setAutoFillBackground(false);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override { return text_->heightForWidth(width); }
  QSize sizeHint() const override { return {text_->sizeHint().width(), heightForWidth(width())}; }
  QSize minimumSizeHint() const override { return {0, 0}; }

 private:
  QLabel* text_;
};

}  // namespace

PropertyHelpPanel::PropertyHelpPanel(QWidget* parent) : QWidget(parent) {
  setObjectName("property-help-panel");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(kBarWidth + 10, 8, 10, 8);
  layout->setSpacing(3);
  title_ = smallLabel(this, "property-help-title", true);
  text_ = smallLabel(this, "property-help-text", false);
  text_->setTextFormat(Qt::RichText);
  layout->addWidget(title_);
  textArea_ = new HelpTextArea(text_, this);
  layout->addWidget(textArea_, 1);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
}

void PropertyHelpPanel::setHelp(const ReportedHelp& help) {
  help_ = help;
  title_->setText(help.title);
  // A line height of 1.35 times the type size.
  text_->setText("<div style=\"line-height:135%\">" + help.text.toHtmlEscaped() + "</div>");
  // The text's new height reaches the panel's layout through its scrolling area.
  textArea_->updateGeometry();
}

void PropertyHelpPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), kBackground);
  painter.fillRect(QRect(0, 0, kBarWidth, height()), theme::accentColor());
}

}  // namespace orbisane::views::inspector
