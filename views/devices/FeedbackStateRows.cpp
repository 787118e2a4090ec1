/*
 * Builds the rows that edit one feedback state, held as a JSON map. A row's read picks what its
 * control shows, and its write hands a patch to patchedState, which gives the next state. Most
 * rows come from keyRow and hold one key; the image and command rows come from patchPart, because
 * one choice there changes several keys that must go out together. Those two controls keep a
 * shared copy of what they show and update it before they report the patch. feedbackStateForm puts
 * the rows in order and ties some of them to a flag of the state.
 */
#include "views/devices/FeedbackStateRows.h"

#include <cmath>
#include <memory>
#include <utility>

#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "data/SystemCommandCatalogue.h"
#include "models/FeedbackStates.h"
#include "utils/JsonRead.h"
#include "utils/Text.h"
#include "views/controls/DialogParts.h"
#include "views/forms/Controls.h"
#include "views/forms/FieldControl.h"

namespace orbisane::views::devices {

namespace {

using forms::Control;
using StateRow = forms::FormRow<Json>;
using feedback_states::patchedState;

// In pixels: the image button's label is cut with an ellipsis beyond this width, so a long picture
// name does not stretch the form.
constexpr int kImageTextWidth = 240;
const QColor kGreyText(0x9A, 0x9E, 0xA8);

// A missing key, a null and a state that is no object all give nullptr, so a cleared key falls
// back like one that was never set. The pointer leads into the state and must not be used after
// that state is changed or destroyed.
const Json* valueAt(const Json& state, std::string_view key) {
  if (!state.is_object()) return nullptr;
  const auto found = state.find(std::string(key));
  return found == state.end() || found->is_null() ? nullptr : &*found;
}

// A row of one key: read shows the state's value, store turns what the control reports into the
// stored value; the state keeps its other keys and their order.
StateRow keyRow(std::string key, std::string caption, Control control, std::function<Json(const Json&)> read,
                std::function<Json(const Json&)> store) {
  StateRow row;
  row.info.key = key;
  row.info.caption = std::move(caption);
  row.info.control = std::move(control);
  row.read = std::move(read);
  // The key and the store function are captured by value, since the row outlives this call.
  row.write = [key, store = std::move(store)](const Json& state, const Json& value) {
    Json patch = Json::object();
    patch[key] = store(value);
    return patchedState(state, patch);
  };
  // The value is taken from the state after the write, so the edit carries the stored form, such
  // as a clamped number, and not what the control reported. The key must be there by then, as at
  // throws otherwise.
  row.edits = [key](const Json&, const Json& next) { return FieldEdits{{key, next.at(key)}}; };
  return row;
}

// A stored value of another type, such as a number, reads as the fallback, while an empty string
// is a string and is shown as it is.
StateRow textRow(std::string key, std::string caption, std::string fallback = {}) {
  return keyRow(
      key, std::move(caption), forms::textField(),
      [key, fallback](const Json& state) {
        const Json* value = valueAt(state, key);
        return value != nullptr && value->is_string() ? *value : Json(fallback);
      },
      [](const Json& value) { return value.is_string() ? value : Json(""); });
}

// Only a JSON true counts: a missing key, a 1 or the text "true" gives false. The conditions that
// show or hide rows use the same test, so they agree with the drop-downs.
bool flagOf(const Json& state, std::string_view key) {
  const Json* value = valueAt(state, key);
  return value != nullptr && value->is_boolean() && value->get<bool>();
}

StateRow flagRow(std::string key, std::string caption, std::string name) {
  StateRow row = keyRow(
      key, std::move(caption), forms::enabledDropdown(),
      [key](const Json& state) { return Json(flagOf(state, key)); },
      [](const Json& value) { return Json(value.is_boolean() && value.get<bool>()); });
  return row.named(std::move(name));
}

// A whole number: shown without its fraction; a text that is no whole number stores the fallback,
// and a number is kept within min … max.
StateRow wholeRow(std::string key, std::string caption, std::int64_t fallback, std::int64_t min,
                  std::int64_t max) {
  StateRow row = keyRow(
      key, std::move(caption), forms::numberField(),
      [key, fallback](const Json& state) {
        const Json* value = valueAt(state, key);
        // The finite check has to come before the conversion below, because infinity and NaN have
        // no whole number to become.
        if (value == nullptr || !value->is_number() || !std::isfinite(value->get<double>()))
          return Json(fallback);
        // The range is not applied on reading: a stored timing of 50 is handed to the control as
        // 50, although writing 50 would store 100.
        return value->is_number_integer() ? *value : Json(saturatingInteger<std::int64_t>(*value));
      },
      [fallback, min, max](const Json& value) {
        // For the flashing timing (fallback 500, range 100 to 5000) a reported "abc" or 250.5
        // stores 500, 50 stores 100 and 9000 stores 5000.
        if (!value.is_number_integer()) return Json(fallback);
        return forms::form_value::clamped(value, static_cast<double>(min), static_cast<double>(max));
      });
  row.info.integral = true;
  row.info.defaultValue = fallback;
  return row;
}

// The stored threshold and its text differ in form, so thresholdText and thresholdOf convert
// between them and must stay a matching pair. A report that is no string is parsed as empty text.
StateRow thresholdRow() {
  return keyRow(
      "threshold", "Threshold", forms::textField({.numeric = true}),
      [](const Json& state) { return Json(feedback_states::thresholdText(state)); },
      [](const Json& value) {
        return feedback_states::thresholdOf(value.is_string() ? value.get<std::string>() : std::string());
      });
}

// White is shown for a missing, null or non-string colour. An empty string counts as a stored
// value and is not replaced on reading.
StateRow colourRow() {
  StateRow row = keyRow(
      "textColor", "Text Color (R,G,B)", forms::colourField(forms::ColourText::Rgb),
      [](const Json& state) {
        const Json* value = valueAt(state, "textColor");
        return value != nullptr && value->is_string() ? *value : Json("255,255,255");
      },
      [](const Json& value) { return value.is_string() ? value : Json(""); });
  row.info.defaultValue = "255,255,255";
  return row.hint("255,255,255");
}

// The family passes through unchecked both ways, so a stored name outside the list is handed to
// the drop-down as it is. The row shows only while "customFont" is true.
StateRow fontFamilyRow() {
  QStringList families;
  for (const std::string& family : stateFontFamilies()) families << QString::fromStdString(family);
  StateRow row = keyRow(
      "fontFamily", "Font Family", forms::dropdown(forms::textOptions(families)),
      [](const Json& state) {
        const Json* value = valueAt(state, "fontFamily");
        return value != nullptr ? *value : Json("Arial Regular");
      },
      [](const Json& value) { return value; });
  return row.shownWhen([](const Json& state) { return flagOf(state, "customFont"); });
}

// A part that writes the patch its control reports, every key of it in one change.
StateRow patchPart(std::string key, std::string name, std::string caption, Control control,
                   std::initializer_list<const char*> shownKeys) {
  StateRow row;
  row.info.key = std::move(key);
  row.info.name = std::move(name);
  row.info.caption = std::move(caption);
  row.info.control = std::move(control);
  // The names are copied into a vector because the array behind an initializer list ends with the
  // call, while the read function below is used later.
  std::vector<std::string> keys(shownKeys.begin(), shownKeys.end());
  row.read = [shownKeys = keys](const Json& state) {
    Json picked = Json::object();
    for (const std::string& key : shownKeys) {
      // Unlike valueAt, this keeps a null, so the control gets a map with the stored nulls in it
      // and has to treat them as absent itself.
      if (state.is_object() && state.contains(key)) picked[key] = state.at(key);
    }
    return picked;
  };
  row.write = [](const Json& state, const Json& patch) {
    // A report that is no map leaves the state as it was.
    return patch.is_object() ? patchedState(state, patch) : state;
  };
  row.edits = [](const Json& before, const Json& next) {
    FieldEdits edits;
    for (const auto& [key, value] : next.items()) {
      // Only keys whose value really changed are reported: a new picture with the same label but
      // another path gives one edit, for "imageAssetPath".
      if (!before.contains(key) || before.at(key) != value) edits.push_back({key, value});
    }
    // A patch that changes nothing still yields one edit, the state's id (null if it has none), so
    // the list of edits is not empty.
    if (edits.empty()) edits.push_back({"id", next.value("id", Json())});
    return edits;
  };
  return row;
}

// The name of a sibling control of the part: "feedback-state-<id>-image" gives
// "feedback-state-<id>-clear-image".
QString siblingName(const QString& own, const QString& ownSuffix, const QString& sibling) {
  // Only the length of the suffix is used, so the own name must really end with it:
  // "feedback-state-7-image" loses five characters and becomes "feedback-state-7-clear-image".
  return own.left(own.size() - ownSuffix.size()) + sibling;
}

// ---- Image for State -------------------------------------------------------------------------------

QString imageButtonText(const QPushButton& button, const std::string& label) {
  if (label.empty()) return "Select image...";
  return QFontMetrics(button.font())
      .elidedText(QString::fromStdString(label), Qt::ElideRight, kImageTextWidth);
}

// The services are copied into the control, because the widget is built later, when the caller's
// object may be gone.
Control imageControl(const StateFormServices& services) {
  return forms::customControl([services](forms::FieldEditor& editor) -> QWidget* {
    auto* row = new QWidget(editor.host());
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    QPushButton* choose = plainButton(QString());
    choose->setObjectName(editor.objectName());
    // Qt makes push buttons in a dialog auto-default, so without this Enter in a text field could
    // press one of them.
    choose->setAutoDefault(false);
    QPushButton* clear = plainButton("Clear");
    clear->setObjectName(siblingName(editor.objectName(), "image", "clear-image"));
    clear->setAutoDefault(false);
    layout->addWidget(choose, 1);
    layout->addWidget(clear);
    // Both click handlers and show share this one picture through the pointer, which keeps it
    // alive after the build function returns.
    auto current = std::make_shared<CurrentPicture>();
    current->label = feedback_states::textOf(editor.value(), "imageLabel");
    current->path = feedback_states::textOf(editor.value(), "imageAssetPath");
    const auto show = [choose, clear, current] {
      choose->setText(imageButtonText(*choose, current->label));
      // The label alone decides whether a picture counts as chosen; a path without a label shows
      // the prompt and no Clear button.
      clear->setVisible(!current->label.empty());
    };
    show();
    // The editor is the context object of the connection, so the handler is disconnected when the
    // editor is destroyed and its captured reference is not used after that.
    QObject::connect(choose, &QPushButton::clicked, &editor, [&editor, services, choose, current, show] {
      if (!services.chooseImage) return;
      const std::optional<ClipartSelection> picked = services.chooseImage(*current, choose->window());
      // Closing the gallery without a choice leaves both the picture and the state untouched.
      if (!picked) return;
      *current = {picked->name, picked->path};
      show();
      editor.report(Json{{"imageLabel", picked->name}, {"imageAssetPath", picked->path}});
    });
    QObject::connect(clear, &QPushButton::clicked, &editor, [&editor, current, show] {
      *current = {};
      show();
      // Label and path are cleared in one patch, so the state does not keep the path of a picture
      // whose label is gone.
      editor.report(Json{{"imageLabel", nullptr}, {"imageAssetPath", nullptr}});
    });
    return row;
  });
}

// ---- Command ---------------------------------------------------------------------------------------

// The command a report names: an empty id or category (the picker's Clear) is stored as null.
Json commandPatch(const std::string& commandId, const std::string& categoryId, const Json& parameters) {
  Json patch = Json::object();
  // The typed command is emptied with every change. Otherwise clearing the catalogue command would
  // bring an old typed text back, since stateCommandText falls back to it.
  patch["command"] = "";
  patch["systemCommandId"] = commandId.empty() ? Json() : Json(commandId);
  patch["systemCommandCategory"] = categoryId.empty() ? Json() : Json(categoryId);
  patch["commandParameters"] = parameters.is_object() ? parameters : Json::object();
  return patch;
}

void showCommand(QLabel& text, QPushButton& clear, const Json& state) {
  const std::optional<std::string> shown = stateCommandText(state);
  text.setText(shown ? QString::fromStdString(*shown) : QStringLiteral("No command selected"));
  QPalette palette = text.palette();
  // QLabel paints its text with the WindowText role, so this colours the text alone: dark for a
  // command, grey for the placeholder.
  palette.setColor(QPalette::WindowText, shown ? QColor(0x30, 0x32, 0x3B) : kGreyText);
  text.setPalette(palette);
  clear.setVisible(shown.has_value());
}

QLabel* commandBox(QWidget* parent, const QString& name) {
  auto* box = new QLabel(parent);
  box->setObjectName(name);
  // A command text may hold characters that look like markup; plain text format shows them
  // literally.
  box->setTextFormat(Qt::PlainText);
  box->setFrameShape(QFrame::StyledPanel);
  box->setMinimumHeight(32);
  box->setContentsMargins(8, 4, 8, 4);
  box->setMinimumWidth(0);
  // The ignored width hint and the zero minimum let a long title be cut off instead of pushing the
  // two buttons out of the row.
  box->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  return box;
}

Control commandControl(const StateFormServices& services) {
  return forms::customControl([services](forms::FieldEditor& editor) -> QWidget* {
    auto* row = new QWidget(editor.host());
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    QLabel* text = commandBox(row, editor.objectName());
    QPushButton* select = plainButton("Select Command");
    select->setObjectName(siblingName(editor.objectName(), "command", "select-command"));
    select->setAutoDefault(false);
    QPushButton* clear = plainButton("Clear");
    clear->setObjectName(siblingName(editor.objectName(), "command", "clear-command"));
    clear->setAutoDefault(false);
    layout->addWidget(text, 1);
    layout->addWidget(select);
    layout->addWidget(clear);
    // A working copy of the keys this part reads. It has to follow each change, because the picker
    // is opened with the command and parameters found here.
    auto shown = std::make_shared<Json>(editor.value());
    showCommand(*text, *clear, *shown);
    // The picker and Clear both go through here, so the copy, the visible text and the reported
    // patch stay in step.
    const auto apply = [&editor, text, clear, shown](const Json& patch) {
      *shown = patchedState(*shown, patch);
      showCommand(*text, *clear, *shown);
      editor.report(patch);
    };
    QObject::connect(select, &QPushButton::clicked, &editor, [services, shown, apply] {
      if (!services.pickCommand) return;
      // The id is taken when the picker opens and compared at each report. If the picker was
      // opened for state "a" and "b" is selected by then, the report is dropped.
      const std::string id = feedback_states::textOf(*shown, "id");
      const Json* commandId = valueAt(*shown, "systemCommandId");
      const Json* parameters = valueAt(*shown, "commandParameters");
      CommandPickRequest request;
      if (commandId != nullptr && commandId->is_string()) request.commandId = commandId->get<std::string>();
      request.parameters = parameters != nullptr && parameters->is_object() ? *parameters : Json::object();
      // Reports count only while this state is still the selected one.
      request.onCommandChanged = [services, id, apply](const std::string& command,
                                                       const std::string& category, const Json& values) {
        // Without a selectedId service the reports are dropped too, and an empty selection does
        // not equal the id. The test stands before apply, which writes through the editor of the
        // state the picker was opened for.
        if (!services.selectedId || services.selectedId() != id) return;
        apply(commandPatch(command, category, values));
      };
      services.pickCommand(request);
    });
    QObject::connect(clear, &QPushButton::clicked, &editor,
                     [apply] { apply(commandPatch({}, {}, Json::object())); });
    return row;
  });
}

}  // namespace

// The order is that of the drop-down. "Arial Regular" is also what fontFamilyRow shows for a
// missing family, so it has to stay in the list under this exact name.
std::vector<std::string> stateFontFamilies() {
  return {"Arial Regular",        "Arial Bold",          "Times New Roman Regular",
          "Times New Roman Bold", "Courier New Regular", "Courier New Bold"};
}

std::optional<std::string> stateCommandText(const Json& state) {
  const Json* id = valueAt(state, "systemCommandId");
  if (id != nullptr && id->is_string()) {
    // An id that the catalogue does not know is passed over, and the typed command gets its turn.
    if (const SystemCommandDefinition* command = getSystemCommandDefinition(id->get<std::string>())) {
      return command->title;
    }
  }
  // A command of blanks trims to nothing and counts as none, so the row shows its placeholder.
  const std::string typed = text::trim(feedback_states::textOf(state, "command"));
  if (!typed.empty()) return typed;
  return std::nullopt;
}

// The table's order is the order of the rows. The command part lists "id" among its keys although
// it does not change it: commandControl needs it to tell which state a picker report belongs to.
forms::FormTable<Json> feedbackStateForm(const StateFormServices& services) {
  using forms::section;
  const auto flashing = [](const Json& state) { return flagOf(state, "flashingState"); };
  return {
      textRow("name", "Name"),
      thresholdRow(),
      flagRow("flashingState", "Flashing State", "flashing"),
      wholeRow("flashingTiming", "Flashing Timing (ms)", 500, 100, 5000)
          .named("flashing-timing")
          .shownWhen(flashing),
      patchPart("imageLabel", "image", "Image for State", imageControl(services),
                {"imageLabel", "imageAssetPath"}),
      patchPart("systemCommandId", "command", "Command", commandControl(services),
                {"id", "command", "systemCommandId", "systemCommandCategory", "commandParameters"}),
      flagRow("holdPressFunction", "Hold Press Function", "hold-press"),
      section("Text"),
      textRow("text", "Text"),
      wholeRow("fontSize", "Text Dimension", 12, 8, 72),
      colourRow(),
      flagRow("customFont", "Custom Font", "custom-font"),
      fontFamilyRow(),
  };
}

}  // namespace orbisane::views::devices
