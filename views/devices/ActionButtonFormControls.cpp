/*
 * Builds two form controls, a command row and an image button with Remove, that pass a stored
 * value to a dialog and report the result as one patch. Each control object holds only its
 * settings; what is on screen lives in the row widget that build creates and fill updates. Clicks
 * read the field's value afresh from the editor, so a dialog opens on the current value and not on
 * the one the row was built with.
 */
#include "views/devices/ActionButtonFormControls.h"

#include <optional>
#include <utility>

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>

#include "data/SystemCommandCatalogue.h"
#include "models/ClipartCatalogue.h"
#include "theme/AppStyle.h"
#include "theme/Fonts.h"
#include "views/clipart/ClipartGalleryDialog.h"
#include "views/controls/DialogParts.h"
#include "views/controls/MessageScope.h"
#include "views/forms/Controls.h"
#include "views/forms/FieldControl.h"

namespace orbisane::views::devices {

namespace {

constexpr QRgb kNoCommandGrey = 0xFF9AA0AE;
constexpr int kImageLabelPixels = 200;  // a longer image label is cut with an ellipsis

QString text(const std::string& value) { return QString::fromStdString(value); }

// Null stands both for an id that is no string and for one the catalogue does not know, so callers
// need just one test.
const SystemCommandDefinition* knownCommand(const Json& storedId) {
  return storedId.is_string() ? getSystemCommandDefinition(storedId.get<std::string>()) : nullptr;
}

// A one-line label that cuts its text with an ellipsis to its width.
class ElidedLabel : public QLabel {
 public:
  using QLabel::QLabel;
  // The whole text is kept apart from the label's own, which holds the cut version; after a
  // widening the text can then grow back.
  void setFullText(const QString& full) {
    full_ = full;
    setToolTip(full);
    elide();
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QLabel::resizeEvent(event);
    elide();
  }

 private:
  // Cuts from the full text each time, never from the last cut. The width is held at zero or above
  // for a label narrower than its margins.
  void elide() {
    setText(fontMetrics().elidedText(full_, Qt::ElideRight, std::max(0, contentsRect().width())));
  }
  QString full_;
};

// Carries all three keys every time, so a new command never keeps the category or parameters of
// the one before; Clear passes null, null and an empty map.
Json commandPatch(const Json& id, const Json& category, const Json& parameters) {
  return Json{
      {"systemCommandId", id}, {"systemCommandCategory", category}, {"commandParameters", parameters}};
}

class CommandSummaryControl : public forms::FieldControl {
 public:
  CommandSummaryControl(std::string names, OpenCommandPicker openPicker)
      : names_(std::move(names)), openPicker_(std::move(openPicker)) {}

  QWidget* build(forms::FieldEditor& editor) const override {
    auto* row = new CommandSummaryRow(names_, editor.host());
    row->showCommand(editor.value().value("id", Json()));
    const std::string key = editor.info().key;
    // The editor is the connection's context, so the click handler is dropped when the editor is
    // destroyed.
    QObject::connect(row->editButton(), &QPushButton::clicked, &editor, [this, &editor, row, key] {
      if (!openPicker_) return;
      const Json current = editor.fieldValue(key);
      CommandPickRequest request;
      const Json id = current.value("id", Json());
      // An id of another kind, such as null, leaves the request's commandId at its default, and
      // the picker still opens.
      if (id.is_string()) request.commandId = id.get<std::string>();
      request.parameters = current.value("parameters", Json::object());
      // May run several times while the picker is open. The row is redrawn from the field's value
      // after the report, not from commandId, so it shows what the editor holds then.
      request.onCommandChanged = [&editor, row, key](const std::string& commandId,
                                                     const std::string& category, const Json& parameters) {
        editor.report(commandPatch(commandId, category, parameters));
        row->showCommand(editor.fieldValue(key).value("id", Json()));
      };
      openPicker_(request);
    });
    QObject::connect(row->clearButton(), &QPushButton::clicked, &editor, [&editor, row, key] {
      editor.report(commandPatch(nullptr, nullptr, Json::object()));
      row->showCommand(editor.fieldValue(key).value("id", Json()));
    });
    return row;
  }

  // The cast holds because build returns a CommandSummaryRow; the same pairing is needed between
  // the image control's build and fill.
  void fill(QWidget* built, forms::FieldEditor& editor) const override {
    static_cast<CommandSummaryRow*>(built)->showCommand(editor.value().value("id", Json()));
  }

 private:
  std::string names_;
  OpenCommandPicker openPicker_;
};

// The image button and its Remove button side by side.
class ImageRow : public QWidget {
 public:
  ImageRow(const QString& name, const QString& removeName, QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    choose = new QPushButton(this);
    choose->setObjectName(name);
    choose->setFont(theme::interfaceFont());
    choose->setMinimumHeight(theme::kInputHeight);
    choose->setCursor(Qt::PointingHandCursor);
    row->addWidget(choose, 1);
    // Made without a parent here; adding it to the layout hands it to this row, which then owns
    // it.
    remove = plainButton("Remove");
    remove->setObjectName(removeName);
    remove->setMinimumHeight(theme::kInputHeight);
    row->addWidget(remove);
  }

  // Shows the stored label: none gives "Choose Image" and hides Remove.
  void showLabel(const Json& label) {
    const bool has = label.is_string();
    const QString full = has ? "Image: " + text(label.get<std::string>()) : QStringLiteral("Choose Image");
    // Cut to a fixed 200 pixels instead of the button's width, so a resize needs no new cut; the
    // tooltip keeps the full label.
    choose->setText(choose->fontMetrics().elidedText(full, Qt::ElideRight, kImageLabelPixels));
    choose->setToolTip(has ? full : QString());
    remove->setVisible(has);
  }

  QPushButton* choose = nullptr;
  QPushButton* remove = nullptr;
};

// The gallery takes plain strings, so a null or other non-text name or path becomes an empty one.
std::string textOr(const Json& value) { return value.is_string() ? value.get<std::string>() : std::string(); }

class ActionImageControl : public forms::FieldControl {
 public:
  explicit ActionImageControl(std::string removeName) : removeName_(std::move(removeName)) {}

  QWidget* build(forms::FieldEditor& editor) const override {
    auto* row = new ImageRow(editor.objectName(), text(removeName_), editor.host());
    row->showLabel(editor.value().value("name", Json()));
    const std::string key = editor.info().key;
    QObject::connect(row->choose, &QPushButton::clicked, &editor, [&editor, row, key] {
      const Json current = editor.fieldValue(key);
      const CurrentPicture picture{textOr(current.value("name", Json())),
                                   textOr(current.value("path", Json()))};
      const std::optional<ClipartSelection> picked =
          ClipartGalleryDialog::pick(row->window(), picture, MessageScope::of(row));
      // Without a pick neither the label nor the stored value changes.
      if (!picked) return;
      row->showLabel(picked->name);
      editor.report(Json{{"name", picked->name}, {"path", picked->path}});
    });
    QObject::connect(row->remove, &QPushButton::clicked, &editor, [&editor, row] {
      // A null pointer turns into a JSON null, which showLabel treats as no image: the caption
      // returns to "Choose Image" and Remove hides itself.
      row->showLabel(nullptr);
      editor.report(Json{{"name", nullptr}, {"path", nullptr}});
    });
    return row;
  }

  void fill(QWidget* built, forms::FieldEditor& editor) const override {
    static_cast<ImageRow*>(built)->showLabel(editor.value().value("name", Json()));
  }

 private:
  std::string removeName_;
};

}  // namespace

CommandSummaryRow::CommandSummaryRow(const std::string& names, QWidget* parent) : QWidget(parent) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(8);
  auto* summary = new ElidedLabel(this);
  summary_ = summary;
  summary_->setObjectName(text(names + "-command-summary"));
  summary_->setFont(theme::interfaceFont());
  summary_->setMinimumHeight(theme::kInputHeight);
  summary_->setMinimumWidth(40);
  // Ignored lets the label take whatever width the buttons leave, down to 40 pixels. With a policy
  // that follows the text, a long title would push for width and the cut would feed back into the
  // layout.
  summary_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  row->addWidget(summary_, 1);
  edit_ = plainButton("Edit");
  edit_->setObjectName(text(names + "-edit-command"));
  edit_->setMinimumHeight(theme::kInputHeight);
  row->addWidget(edit_);
  clear_ = plainButton("Clear");
  clear_->setObjectName(text(names + "-clear-command"));
  clear_->setMinimumHeight(theme::kInputHeight);
  row->addWidget(clear_);
}

// Compares catalogue entries, not ids: two unknown ids both give null, so the second call returns
// early. The optional tells "nothing shown yet" from "no command shown", so a first call with null
// still sets the style, the text and the hidden Clear button.
void CommandSummaryRow::showCommand(const Json& storedId) {
  const SystemCommandDefinition* command = knownCommand(storedId);
  if (shown_ && *shown_ == command) return;  // a redraw after another field's edit
  shown_ = command;
  const QColor colour = command ? QColor::fromRgba(theme::kText) : QColor::fromRgba(kNoCommandGrey);
  summary_->setStyleSheet(QStringLiteral("QLabel { color: %1; border: 1px solid %2; border-radius: 6px;"
                                         " padding: 0 10px; background: white; }")
                              .arg(colour.name(), QColor::fromRgba(theme::kInputBorder).name()));
  // The cast relies on the constructor having made an ElidedLabel; the member is a plain QLabel
  // because that class is local to this file.
  static_cast<ElidedLabel*>(summary_)->setFullText(command ? text(command->title)
                                                           : QStringLiteral("No command selected"));
  clear_->setVisible(command != nullptr);
}

forms::Control commandSummaryControl(std::string names, OpenCommandPicker openPicker) {
  return std::make_shared<CommandSummaryControl>(std::move(names), std::move(openPicker));
}

forms::Control actionImageControl(std::string removeName) {
  return std::make_shared<ActionImageControl>(std::move(removeName));
}

}  // namespace orbisane::views::devices
