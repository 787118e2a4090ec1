#include "views/gateway/GatewayPropertyGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "theme/Fonts.h"
#include "views/forms/FormBuilder.h"
#include "views/gateway/GatewayAddressProblem.h"

namespace orbisane::views::gateway {

namespace {

constexpr int kLabelColumnWidth = 170;

QString qText(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Calls back when the watched widget or one of its children is pressed.
class PressWatch : public QObject {
 public:
  PressWatch(QWidget* root, std::function<void()> onPress) : QObject(root), onPress_(std::move(onPress)) {
    watch(root);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress) onPress_();
    if (event->type() == QEvent::ChildAdded) {
      if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child())) watch(child);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  void watch(QWidget* widget) {
    widget->installEventFilter(this);
    for (QWidget* child : widget->findChildren<QWidget*>()) child->installEventFilter(this);
  }
  std::function<void()> onPress_;
};

}  // namespace

QString editorName(const GatewayPropertyRow& row) {
  return "gateway-property-" + QString::fromStdString(forms::kebabCase(row.key));
}

QWidget* propertyRow(const GatewayPropertyRow& row, QWidget* editor, std::function<void()> onPress) {
  auto* frame = new QWidget;
  frame->setObjectName("gateway-row-" + QString::fromStdString(forms::kebabCase(row.key)));
  auto* layout = new QHBoxLayout(frame);
  layout->setContentsMargins(8, 2, 8, 2);
  auto* label = new QLabel(qText(row.label));
  label->setFixedWidth(kLabelColumnWidth);
  layout->addWidget(label);
  layout->addWidget(editor, 1);
  new PressWatch(frame, std::move(onPress));
  return frame;
}

QWidget* textEditor(const GatewayPropertyRow& row, const QString& text,
                    std::function<void(const QString&)> onChange) {
  auto* field = new QLineEdit(text);
  field->setObjectName(editorName(row));
  field->setFrame(false);
  field->setPlaceholderText(qText(row.hint));
  field->setFont(row.monospace ? theme::monospaceFont() : theme::interfaceFont());
  QObject::connect(field, &QLineEdit::textEdited, field, std::move(onChange));
  if (row.key == "localIp") return withAddressProblem(field);
  return row.masked ? withRevealButton(field) : field;
}

QWidget* withRevealButton(QLineEdit* field) {
  field->setEchoMode(QLineEdit::Password);
  auto* holder = new QWidget;
  auto* layout = new QHBoxLayout(holder);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(field, 1);
  auto* reveal = new QToolButton;
  reveal->setObjectName(field->objectName() + "-reveal");
  reveal->setCheckable(true);
  reveal->setText("Show");
  reveal->setAutoRaise(true);
  QObject::connect(reveal, &QToolButton::toggled, field, [field, reveal](bool shown) {
    field->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
    reveal->setText(shown ? "Hide" : "Show");
  });
  layout->addWidget(reveal);
  return holder;
}

void setDimmed(QWidget* widget, bool dimmed) {
  static const QColor kDimmed(0x8A, 0x8F, 0x9C);
  QPalette palette = widget->palette();
  const QPalette normal = QApplication::palette(widget);
  for (const QPalette::ColorRole role : {QPalette::ButtonText, QPalette::WindowText}) {
    palette.setColor(role, dimmed ? kDimmed : normal.color(role));
  }
  widget->setPalette(palette);
}

QComboBox* choiceEditor(const GatewayPropertyRow& row, const std::vector<QString>& options,
                        const QString& current, std::function<void(int)> onPick) {
  auto* box = new QComboBox;
  box->setObjectName(editorName(row));
  box->setFrame(false);
  for (const QString& option : options) box->addItem(option);
  box->setCurrentIndex(box->findText(current, Qt::MatchExactly | Qt::MatchCaseSensitive));  // -1: empty
  QObject::connect(box, &QComboBox::activated, box, std::move(onPick));
  return box;
}

QString usersSummary(std::size_t userCount) {
  if (userCount == 0) return "Click to edit...";
  return QString::number(userCount) + (userCount == 1 ? " user" : " users") +
         QString::fromUtf8(" · Click to edit...");
}

QPushButton* usersEditor(const GatewayPropertyRow& row, std::size_t userCount, std::function<void()> onOpen) {
  auto* button = new QPushButton(usersSummary(userCount));
  button->setObjectName(editorName(row));
  button->setFlat(true);
  button->setStyleSheet("text-align: left;");
  button->setCursor(Qt::PointingHandCursor);
  setDimmed(button, userCount == 0);
  QObject::connect(button, &QPushButton::clicked, button, std::move(onOpen));
  return button;
}

QToolButton* categoryHeader(std::string_view name, bool collapsed, std::function<void()> onToggle) {
  auto* header = new QToolButton;
  header->setObjectName("gateway-category-" + qText(name));
  header->setText(qText(name));
  header->setArrowType(collapsed ? Qt::RightArrow : Qt::DownArrow);
  header->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  header->setAutoRaise(true);
  header->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  QFont bold = header->font();
  bold.setBold(true);
  header->setFont(bold);
  QObject::connect(header, &QToolButton::clicked, header, std::move(onToggle));
  return header;
}

void discardLater(QWidget* widget) {
  if (widget == nullptr) return;
  widget->hide();
  widget->setParent(nullptr);
  widget->deleteLater();
}

QLabel* remoteAccessNotice() {
  auto* notice = new QLabel(
      "Remote access requires two ports forwarded to this gateway on the site's router: <b>8889/TCP</b> and "
      "<b>8189/UDP</b>. Without both, remote viewers fall back to Cloud (if enabled) or can't reach the "
      "camera away from the LAN.");
  notice->setObjectName("gateway-remote-access-notice");
  notice->setTextFormat(Qt::RichText);
  notice->setWordWrap(true);
  notice->setContentsMargins(8, 2, 8, 6);
  return notice;
}

}  // namespace orbisane::views::gateway
