/*
 * Works out which rows of the gateway form's table a view shows, and builds the Qt widgets those
 * rows are made of. arrangeGrid returns entries that point back into the table by index, so they
 * hold only for the table they were made from. The value controls keep no value of their own:
 * build and fill read it from the FieldEditor, and the user's edits go back through its report.
 * They listen to signals Qt emits for user actions alone, so filling a control reports nothing.
 */
#include "views/gateway/GatewayFormGrid.h"

#include <algorithm>

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "theme/Fonts.h"
#include "views/forms/Controls.h"
#include "views/forms/FieldControl.h"
#include "views/gateway/GatewayAddressProblem.h"

namespace orbisane::views::gateway {

namespace {

QString qText(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString textOf(const Json& value) { return value.is_string() ? qText(value.get<std::string>()) : QString(); }

// Calls back when the watched widget or one of its children is pressed.
class PressWatch : public QObject {
 public:
  // Owned by the watched widget, so the filter lives exactly as long as the widget does.
  PressWatch(QWidget* root, std::function<void()> onPress) : QObject(root), onPress_(std::move(onPress)) {
    watch(root);
  }

 protected:
  // The press is passed on, so the widget still handles it. A press that a child ignores travels
  // on to its parent, which is watched too, so onPress can run more than once for one click and
  // must bear repeats.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress) onPress_();
    // Widgets added later are watched as they arrive, with their own children, so a cell rebuilt
    // inside the root still reports presses.
    if (event->type() == QEvent::ChildAdded) {
      if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child())) watch(child);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  // findChildren goes down through all levels. Installing the same filter again on a widget only
  // moves it to the front, so a widget reached twice does not call back twice.
  void watch(QWidget* widget) {
    widget->installEventFilter(this);
    for (QWidget* child : widget->findChildren<QWidget*>()) child->installEventFilter(this);
  }
  std::function<void()> onPress_;
};

class PropertyText final : public forms::FieldControl {
 public:
  PropertyText(bool monospace, bool masked) : monospace_(monospace), masked_(masked) {}

  QWidget* build(forms::FieldEditor& editor) const override {
    auto* field = new QLineEdit(textOf(editor.value()), editor.host());
    field->setObjectName(editor.objectName());
    field->setFrame(false);
    field->setPlaceholderText(QString::fromStdString(editor.info().hint));
    field->setFont(monospace_ ? theme::monospaceFont() : theme::interfaceFont());
    // textEdited, unlike textChanged, stays silent for setText, so fill does not report the value
    // back to the form. The editor is the connection's context, which ends the connection before
    // the captured reference can dangle.
    QObject::connect(field, &QLineEdit::textEdited, &editor,
                     [&editor](const QString& text) { editor.report(Json(text.toStdString())); });
    // The address key is tested first, so the reveal button goes only to masked fields with
    // another key. Either wrapper takes the field over from the host into a holder without a
    // parent, which is why the holder is given to the host below.
    QWidget* holder = nullptr;
    if (editor.info().key == "localIp") {
      holder = withAddressProblem(field);
    } else if (masked_) {
      holder = withRevealButton(field);
    } else {
      return field;
    }
    holder->setParent(editor.host());
    return holder;
  }

  // The built widget is the field itself or a holder around it, so both are tried. For the address
  // field, setText also renews the problem line through textChanged.
  void fill(QWidget* built, forms::FieldEditor& editor) const override {
    auto* field = qobject_cast<QLineEdit*>(built);
    if (field == nullptr) field = built->findChild<QLineEdit*>();
    field->setText(textOf(editor.value()));
  }

 private:
  bool monospace_;
  bool masked_;
};

class PropertyChoice final : public forms::FieldControl {
 public:
  explicit PropertyChoice(std::vector<forms::Option> options) : options_(std::move(options)) {}

  QWidget* build(forms::FieldEditor& editor) const override {
    auto* box = new QComboBox(editor.host());
    box->setObjectName(editor.objectName());
    box->setFrame(false);
    for (const forms::Option& option : options_) box->addItem(QString::fromStdString(option.shown));
    box->setCurrentIndex(indexOf(editor.value()));
    // activated fires for the user's pick and not for setCurrentIndex. Items were added in the
    // order of the options, so the index picked is also the index of its value; the handler holds
    // its own copy of them.
    QObject::connect(box, &QComboBox::activated, &editor, [options = options_, &editor](int index) {
      editor.report(options.at(static_cast<std::size_t>(index)).value);
    });
    return box;
  }

  void fill(QWidget* built, forms::FieldEditor& editor) const override {
    static_cast<QComboBox*>(built)->setCurrentIndex(indexOf(editor.value()));
  }

 private:
  // The option of the value; -1 (an empty choice) for a value not among them.
  int indexOf(const Json& value) const {
    // Whole JSON values are compared, so the number 1 does not match the text "1". With equal
    // values the first option wins.
    const auto found = std::find_if(options_.begin(), options_.end(),
                                    [&](const forms::Option& option) { return option.value == value; });
    return found == options_.end() ? -1 : static_cast<int>(found - options_.begin());
  }

  std::vector<forms::Option> options_;
};

class UsersSummaryButton final : public forms::FieldControl {
 public:
  UsersSummaryButton(std::function<std::size_t()> userCount, std::function<void()> onOpen)
      : userCount_(std::move(userCount)), onOpen_(std::move(onOpen)) {}

  QWidget* build(forms::FieldEditor& editor) const override {
    auto* button = new QPushButton(editor.host());
    button->setObjectName(editor.objectName());
    button->setFlat(true);
    button->setStyleSheet("text-align: left;");
    button->setCursor(Qt::PointingHandCursor);
    showCount(button);
    QObject::connect(button, &QPushButton::clicked, &editor, [open = onOpen_] {
      if (open) open();
    });
    return button;
  }

  void fill(QWidget* built, forms::FieldEditor&) const override {
    showCount(static_cast<QPushButton*>(built));
  }

 private:
  // Runs on build and on every fill, so the text follows the users as counted at that moment;
  // without a count function it reads as no users.
  void showCount(QPushButton* button) const {
    const std::size_t count = userCount_ ? userCount_() : 0;
    button->setText(usersSummary(count));
    setDimmed(button, count == 0);
  }

  std::function<std::size_t()> userCount_;
  std::function<void()> onOpen_;
};

}  // namespace

// Walks the table once, keeping the category and fold state of the last section passed. With
// section A at 0, its rows at 1 and 2, section B at 3, its row at 4 and A collapsed, the
// categorized view gives header 0, header 3 and row 4; declaration order gives 1, 2 and 4, as
// folding counts only in the categorized view.
std::vector<GridEntry> arrangeGrid(const forms::FormTable<GatewaySeed>& table, const GatewaySeed& shown,
                                   GatewayViewMode mode, const CollapsedCategories& collapsed) {
  using Kind = GridEntry::Kind;
  const bool categorized = mode == GatewayViewMode::Categorized;
  std::vector<GridEntry> entries;
  std::string category;
  bool folded = false;
  for (std::size_t i = 0; i < table.size(); ++i) {
    const forms::FormRow<GatewaySeed>& row = table[i];
    if (row.info.key.empty()) {  // a section: the next category
      category = row.info.caption;
      folded = collapsed.contains(category);
      // The header is added before its rows are looked at, so a category whose rows are all hidden
      // keeps its header, and a collapsed one can be opened again.
      if (categorized) entries.push_back({Kind::Header, category, i, folded});
      continue;
    }
    if (row.visible && !row.visible(shown)) continue;
    const bool notice = row.info.caption.empty();
    if (categorized && folded) continue;
    // A notice has no caption to be listed by, so it appears only in its category.
    if (notice && !categorized) continue;
    entries.push_back({notice ? Kind::Notice : Kind::Row, category, i, false});
  }
  if (mode == GatewayViewMode::Alphabetical) {
    // Only captioned rows are left here, headers and notices being categorized only. Rows with the
    // same caption keep their table order because the sort is stable.
    std::stable_sort(entries.begin(), entries.end(), [&](const GridEntry& a, const GridEntry& b) {
      return table[a.row].info.caption < table[b.row].info.caption;  // UTF-8 bytes: character-code order
    });
  }
  return entries;
}

forms::Control propertyText(bool monospace, bool masked) {
  return std::make_shared<PropertyText>(monospace, masked);
}

forms::Control propertyChoice(std::vector<forms::Option> options) {
  return std::make_shared<PropertyChoice>(std::move(options));
}

forms::Control usersSummaryButton(std::function<std::size_t()> userCount, std::function<void()> onOpen) {
  return std::make_shared<UsersSummaryButton>(std::move(userCount), std::move(onOpen));
}

QString usersSummary(std::size_t userCount) {
  if (userCount == 0) return "Click to edit...";
  return QString::number(userCount) + (userCount == 1 ? " user" : " users") +
         QString::fromUtf8(" · Click to edit...");
}

// The arrow is set from the state given at build, and a click only calls onToggle; the new state
// shows once a header is made with the new flag.
forms::Control categoryHeader(std::string name, bool collapsed, std::function<void()> onToggle) {
  return forms::customControl(
      [name, collapsed, onToggle = std::move(onToggle)](forms::FieldEditor& editor) {
        auto* header = new QToolButton(editor.host());
        header->setObjectName("gateway-category-" + QString::fromStdString(name));
        header->setText(QString::fromStdString(name));
        header->setArrowType(collapsed ? Qt::RightArrow : Qt::DownArrow);
        header->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        header->setAutoRaise(true);
        header->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        QFont bold = header->font();
        bold.setBold(true);
        header->setFont(bold);
        QObject::connect(header, &QToolButton::clicked, &editor, onToggle);
        return header;
      },
      {}, false);
}

forms::Control remoteAccessNotice() {
  return forms::customControl(
      [](forms::FieldEditor& editor) {
        auto* notice = new QLabel(
            "Remote access requires two ports forwarded to this gateway on the site's router: "
            "<b>8889/TCP</b> and <b>8189/UDP</b>. Without both, remote viewers fall back to Cloud (if "
            "enabled) or can't reach the camera away from the LAN.",
            editor.host());
        notice->setObjectName("gateway-remote-access-notice");
        notice->setTextFormat(Qt::RichText);
        notice->setWordWrap(true);
        notice->setContentsMargins(0, 0, 0, 4);
        return notice;
      },
      {}, false);
}

void watchPresses(QWidget* widget, std::function<void()> onPress) {
  new PressWatch(widget, std::move(onPress));
}

// Returns a holder without a parent that has taken over the field; the caller must place it. The
// field starts masked, matching the unchecked button that reads "Show".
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

// The normal colour is taken from the application's palette for this kind of widget, not from the
// widget, whose own palette may still be dimmed from an earlier call. Buttons draw their text with
// ButtonText and labels with WindowText, so both are set and the other roles stay.
void setDimmed(QWidget* widget, bool dimmed) {
  static const QColor kDimmed(0x8A, 0x8F, 0x9C);
  QPalette palette = widget->palette();
  const QPalette normal = QApplication::palette(widget);
  for (const QPalette::ColorRole role : {QPalette::ButtonText, QPalette::WindowText}) {
    palette.setColor(role, dimmed ? kDimmed : normal.color(role));
  }
  widget->setPalette(palette);
}

}  // namespace orbisane::views::gateway
