/*
 * Builds the rows of the state action's form, most of which show more of the object than the one
 * key they stand for. Those builders create their widgets and then listen on the feed, which calls
 * the listener at once and again on each tell, so widgets are filled before their signals are
 * connected. What a click needs later sits in shared pointers held by both the listener and the
 * signal handler. User choices go back through the editor's report as a patch of keys and values,
 * while refills block the combo box signals so that showing an object reports no choice. Both
 * value rows edit systemObjectSourceId, and dataSourceOf decides which groups they offer.
 */
#include "views/devices/StateActionFormParts.h"

#include <algorithm>
#include <utility>

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "data/SystemCommandCatalogue.h"
#include "models/FeedbackStates.h"
#include "models/ObjectEdits.h"
#include "models/ObjectTypeProperties.h"
#include "theme/AppStyle.h"
#include "views/controls/DialogParts.h"
#include "views/forms/Controls.h"
#include "views/forms/FieldControl.h"
#include "views/forms/ObjectPatchRows.h"

namespace orbisane::views::devices {

namespace {

// Grey marks the placeholder and the dark colour a chosen action; showAction sets one or the other
// on every refresh, so neither lingers.
const QColor kLightGrey(0x9A, 0x9E, 0xA8);
const QColor kDarkText(0x30, 0x32, 0x3B);

// A row whose control reports a map of keys to values, written together in one change.
forms::ObjectRow patchRow(std::string key, std::string name, std::string caption, forms::Control control,
                          std::function<Json(const SmartObject&)> read) {
  // The name tells rows apart where the key cannot: the device row and the Available Values row
  // share the key systemObjectSourceId.
  return forms::patchRow(std::move(key), std::move(caption), std::move(control), std::move(read))
      .named(std::move(name));
}

// A missing key, a null and a value that is not text all read as empty text, which the value rows
// treat as "nothing bound".
std::string textAt(const SmartObject& object, std::string_view key) {
  const Json* value = object.property(key);
  return value != nullptr && value->is_string() ? value->get<std::string>() : std::string();
}

void paintText(QLabel& label, const QColor& colour) {
  QPalette palette = label.palette();
  palette.setColor(QPalette::WindowText, colour);
  label.setPalette(palette);
}

QComboBox* comboBox(QWidget* parent, const QString& name) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  styleFieldInput(box);
  // The box asks for room for about four characters whatever its items hold, so a long device or
  // value name does not widen the form.
  box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  box->setMinimumContentsLength(4);
  return box;
}

// ---- Action ----------------------------------------------------------------------------------------

Json commandPatch(const std::string& id, const std::string& category, const Json& parameters) {
  // All three keys are in every patch, with null for an empty id or category. Clearing therefore
  // overwrites the old command with a null id, a null category and {}, where a left-out key would
  // keep its former value.
  Json patch = Json::object();
  patch["systemCommandId"] = id.empty() ? Json() : Json(id);
  patch["systemCommandCategory"] = category.empty() ? Json() : Json(category);
  patch["commandParameters"] = parameters.is_object() ? parameters : Json::object();
  return patch;
}

// The title comes from the command catalogue. An id that is missing, not text or not in the
// catalogue gives the placeholder and hides Clear.
void showAction(QLabel& text, QPushButton& clear, const SmartObject& object) {
  const Json* id = object.property("systemCommandId");
  const SystemCommandDefinition* command =
      id != nullptr && id->is_string() ? getSystemCommandDefinition(id->get<std::string>()) : nullptr;
  text.setText(command ? QString::fromStdString(command->title) : QStringLiteral("No action selected"));
  paintText(text, command ? kDarkText : kLightGrey);
  clear.setVisible(command != nullptr);
}

// Starts the picker from what the object holds now. Without a stored id the request keeps its
// default commandId, and parameters that are missing or not an object become {}.
CommandPickRequest actionRequest(const SmartObject& object) {
  CommandPickRequest request;
  if (const Json* id = object.property("systemCommandId"); id != nullptr && id->is_string()) {
    request.commandId = id->get<std::string>();
  }
  const Json* parameters = object.property("commandParameters");
  request.parameters = parameters != nullptr && parameters->is_object() ? *parameters : Json::object();
  return request;
}

// ---- Value pick ------------------------------------------------------------------------------------

const OptionList* deviceValues(const GroupedOptionList& groups, const std::string& valueId) {
  // Finds the device that owns the value. With devices A {a1, a2} and B {b1}, "b1" gives B's list,
  // while an empty or unknown id falls through to A's.
  for (const auto& [device, values] : groups) {
    if (std::any_of(values.begin(), values.end(), [&](const auto& v) { return v.first == valueId; })) {
      return &values;
    }
  }
  // Null comes back only when there are no groups at all. Otherwise the result points into
  // `groups`, so it is valid no longer than they are.
  return groups.empty() ? nullptr : &groups.front().second;
}

// Devices are matched by the address of their list, not by its content, so two devices with equal
// values stay distinct. This works because deviceValues returns a pointer into these same groups.
std::size_t deviceIndex(const GroupedOptionList& groups, const std::string& valueId) {
  const OptionList* values = deviceValues(groups, valueId);
  for (std::size_t i = 0; i < groups.size(); ++i) {
    if (&groups[i].second == values) return i;
  }
  return 0;
}

// Any source but Zigbee gets the Modbus text. The caller asks only after ValueGroups::of has found
// a list, which leaves Modbus as the one other source.
QString emptySourceText(const std::string& source) {
  return source == "Zigbee"
             ? "No Zigbee devices paired yet - pair one from the Zigbee interface first."
             : "No Modbus RTU devices configured yet - add one from the RS485/RS232 interface first.";
}

Json sourcePatch(const std::string& valueId) {
  Json patch = Json::object();
  patch["systemObjectSourceId"] = valueId;
  return patch;
}

// ---- Image Display ---------------------------------------------------------------------------------

std::vector<Json> statesOf(const SmartObject& object) {
  return feedback_states::statesOf(StateActionProperties::feedbackStates.read(object));
}

// Writes the state's id and name together so that the two keys agree; an id that matches no state
// gives an empty name.
Json previewPatch(const std::vector<Json>& states, const std::string& id) {
  const auto state = std::find_if(states.begin(), states.end(),
                                  [&](const Json& s) { return feedback_states::textOf(s, "id") == id; });
  Json patch = Json::object();
  patch["previewStateId"] = id;
  patch["imageDisplayState"] =
      state == states.end() ? std::string() : feedback_states::textOf(*state, "name");
  return patch;
}

}  // namespace

// Null means the source has no list to pick from, as with KNX, and hides both value rows. An empty
// list is a different case: the device row then stays and shows its message.
const GroupedOptionList* ValueGroups::of(const std::string& source) const {
  if (source == "Zigbee") return &zigbee;
  if (source == "Modbus") return &modbus;
  return nullptr;
}

// A null counts as absent, so a null "protocol" falls through to "dataSource". A value that is not
// text is returned as its JSON text: the number 5 gives "5", which matches no value group.
std::string dataSourceOf(const SmartObject& object) {
  if (const Json* protocol = object.property("protocol"); protocol != nullptr && !protocol->is_null()) {
    return protocol->is_string() ? protocol->get<std::string>() : protocol->dump();
  }
  if (const Json* source = object.property("dataSource"); source != nullptr && !source->is_null()) {
    return source->is_string() ? source->get<std::string>() : source->dump();
  }
  return "KNX";
}

// Reads one source but writes two keys. Since dataSourceOf looks at "protocol" first, writing
// "dataSource" alone would let an old protocol hide the new choice.
forms::ObjectRow dataSourceRow() {
  forms::ObjectRow row;
  row.info.key = "dataSource";
  row.info.name = "data-source";
  row.info.caption = "Data Source";
  row.info.control = forms::dropdown(forms::textOptions({"KNX", "Zigbee", "Modbus"}));
  row.read = [](const SmartObject& object) { return Json(dataSourceOf(object)); };
  row.write = [](const SmartObject& object, const Json& value) {
    const Json source = value.is_string() ? value : Json("KNX");
    return withEdits(object, {{"dataSource", source}, {"protocol", source}});
  };
  // Both keys are dereferenced without a check, which relies on `next` being an object that the
  // write above has already given them.
  row.edits = [](const SmartObject&, const SmartObject& next) {
    return FieldEdits{{"dataSource", *next.property("dataSource")}, {"protocol", *next.property("protocol")}};
  };
  return row;
}

// The label shows the stored command's title, Select Action opens the picker and Clear empties the
// command. The row's own value is just the id; the label and the visibility of Clear follow the
// feed.
forms::ObjectRow actionRow(OpenCommandPicker pick, FeedPtr feed) {
  auto build = [pick, feed](forms::FieldEditor& editor) -> QWidget* {
    auto* row = new QWidget(editor.host());
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    auto* text = new QLabel(row);
    text->setObjectName("state-action-properties-action");
    text->setTextFormat(Qt::PlainText);
    text->setFrameShape(QFrame::StyledPanel);
    text->setContentsMargins(8, 4, 8, 4);
    text->setMinimumHeight(32);
    // With its width hint ignored, a long title cannot widen the form; the label takes what the
    // two buttons leave through its stretch of 1.
    text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    QPushButton* select = plainButton("Select Action");
    select->setObjectName(editor.objectName());
    // Inside a dialog Qt makes push buttons auto-default, and Enter in another field could then
    // press this one.
    select->setAutoDefault(false);
    QPushButton* clear = plainButton("Clear");
    clear->setObjectName("state-action-properties-clear-action");
    clear->setAutoDefault(false);
    layout->addWidget(text, 1);
    layout->addWidget(select);
    layout->addWidget(clear);
    // The latest object is kept here for the click handler, so the picker opens on the command as
    // last told by the feed, not as it was when the row was built.
    auto object = std::make_shared<SmartObject>();
    // The feed has no way to remove a listener, so one can be called after its widgets are
    // deleted. The guarded pointer turns null then, and the listener returns before it touches
    // them.
    const QPointer<QWidget> alive(row);
    feed->listen([alive, text, clear, object](const SmartObject& now) {
      if (!alive) return;
      *object = now;
      showAction(*text, *clear, now);
    });
    QObject::connect(select, &QPushButton::clicked, &editor, [&editor, pick, object] {
      if (!pick) return;
      CommandPickRequest request = actionRequest(*object);
      // Each change from the picker is reported as one patch, so id, category and parameters never
      // change apart.
      request.onCommandChanged = [&editor](const std::string& id, const std::string& category,
                                           const Json& values) {
        editor.report(commandPatch(id, category, values));
      };
      pick(request);
    });
    QObject::connect(clear, &QPushButton::clicked, &editor,
                     [&editor] { editor.report(commandPatch({}, {}, Json::object())); });
    return row;
  };
  forms::ObjectRow row = patchRow("systemCommandId", "edit-action", "Action", forms::customControl(build),
                                  [](const SmartObject& object) {
                                    const Json* id = object.property("systemCommandId");
                                    return id != nullptr ? *id : Json();
                                  });
  return row;
}

// Picks a device, though the object stores only a value id: the device shown is the one that
// offers the bound value, and choosing another binds that device's first value.
forms::ObjectRow valueDeviceRow(std::shared_ptr<const ValueGroups> groups, FeedPtr feed) {
  auto build = [groups, feed](forms::FieldEditor& editor) -> QWidget* {
    auto* part = new QWidget(editor.host());
    auto* column = new QVBoxLayout(part);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(theme::kCaptionGap);
    QLabel* caption = fieldCaption(QString());
    column->addWidget(caption);
    QComboBox* box = comboBox(part, editor.objectName());
    column->addWidget(box);
    QLabel* none = mutedLabel(QString());
    none->setObjectName(editor.objectName() + "-none");
    none->setWordWrap(true);
    column->addWidget(none);
    // Remembers which list the box was last filled from, so that a chosen index is looked up in
    // that same list. It stays null until a source with a list has been shown.
    auto shownGroups = std::make_shared<const GroupedOptionList*>(nullptr);
    const QPointer<QWidget> alive(part);
    feed->listen([alive, caption, box, none, groups, shownGroups](const SmartObject& now) {
      if (!alive) return;
      const std::string source = dataSourceOf(now);
      const GroupedOptionList* offered = groups->of(source);
      // For a source without a list the widgets keep their last content; the row's shownWhen hides
      // them meanwhile.
      if (offered == nullptr) return;
      caption->setText(QString::fromStdString(source + " Device"));
      none->setText(emptySourceText(source));
      none->setVisible(offered->empty());
      box->setVisible(!offered->empty());
      // Clearing and refilling changes the current index. Unblocked, each refresh would look like
      // a choice and rebind the object to the first value of a device.
      const QSignalBlocker quiet(box);
      box->clear();
      for (const auto& [device, values] : *offered) box->addItem(QString::fromStdString(device));
      // An empty id, or one that no device offers, selects the first device without binding
      // anything.
      box->setCurrentIndex(static_cast<int>(deviceIndex(*offered, textAt(now, "systemObjectSourceId"))));
      *shownGroups = offered;
    });
    // Choosing a device binds its first value.
    QObject::connect(box, &QComboBox::currentIndexChanged, &editor, [&editor, shownGroups](int index) {
      const GroupedOptionList* offered = *shownGroups;
      if (offered == nullptr || index < 0 || static_cast<std::size_t>(index) >= offered->size()) return;
      const OptionList& values = (*offered)[static_cast<std::size_t>(index)].second;
      // A device without values reports nothing, so the earlier binding stays. With B {b1, b2},
      // choosing B reports "b1".
      if (!values.empty()) editor.report(sourcePatch(values.front().first));
    });
    return part;
  };
  forms::ObjectRow row =
      patchRow("systemObjectSourceId", "device", "System Value", forms::customControl(build, {}, false),
               [](const SmartObject& object) { return Json(textAt(object, "systemObjectSourceId")); });
  return row.shownWhen(
      [groups](const SmartObject& object) { return groups->of(dataSourceOf(object)) != nullptr; });
}

// Lists the values of the device that owns the bound value, or of the first device when none does.
// It shares its key with the device row, so a choice in either one reaches the other through the
// feed.
forms::ObjectRow availableValuesRow(std::shared_ptr<const ValueGroups> groups, FeedPtr feed) {
  auto build = [groups, feed](forms::FieldEditor& editor) -> QWidget* {
    QComboBox* box = comboBox(editor.host(), editor.objectName());
    // A copy of the listed options, in box order, shared with the handler below that turns an
    // index back into a value id.
    auto shown = std::make_shared<OptionList>();
    const QPointer<QComboBox> alive(box);
    feed->listen([alive, box, groups, shown, &editor](const SmartObject& now) {
      if (!alive) return;
      const GroupedOptionList* offered = groups->of(dataSourceOf(now));
      // Besides skipping an empty source, this return guarantees that deviceValues finds a list,
      // since it gives null only when there are no groups.
      if (offered == nullptr || offered->empty()) return;
      const std::string id = textAt(now, "systemObjectSourceId");
      *shown = *deviceValues(*offered, id);
      const QSignalBlocker quiet(box);
      box->clear();
      int current = -1;
      for (std::size_t i = 0; i < shown->size(); ++i) {
        box->addItem(QString::fromStdString((*shown)[i].second));
        if ((*shown)[i].first == id) current = static_cast<int>(i);
      }
      if (current < 0 && !id.empty()) {
        // Bound to a value no device offers: shown as it is, kept until the user picks.
        box->addItem(QString::fromStdString(id + " (not found)"));
        // The extra item lies one past the end of `shown`: with three values it has index 3, so
        // the handler's range check ignores it and it can never be written as a binding.
        current = box->count() - 1;
      }
      // With nothing bound, `current` is still -1 and the first value is displayed; the binding
      // itself follows from the timer below.
      box->setCurrentIndex(std::max(current, 0));
      if (!id.empty() || shown->empty()) return;
      // An empty binding takes the first value once the form is drawn with the row shown.
      QTimer::singleShot(0, box, [box, shown, &editor, first = shown->front().first] {
        // The state is checked again because the row may have been hidden, or a value bound,
        // between queuing and running. Several refreshes may queue several timers; once one
        // binding has been stored, the rest stop here.
        if (editor.host()->isHidden() || !editor.fieldValue("systemObjectSourceId").is_string()) return;
        if (!editor.fieldValue("systemObjectSourceId").get<std::string>().empty()) return;
        editor.report(sourcePatch(first));
      });
    });
    QObject::connect(box, &QComboBox::currentIndexChanged, &editor, [&editor, shown](int index) {
      if (index < 0 || static_cast<std::size_t>(index) >= shown->size()) return;
      editor.report(sourcePatch((*shown)[static_cast<std::size_t>(index)].first));
    });
    return box;
  };
  forms::ObjectRow row =
      patchRow("systemObjectSourceId", "system-object", "Available Values", forms::customControl(build),
               [](const SmartObject& object) { return Json(textAt(object, "systemObjectSourceId")); });
  // Stricter than the device row: a source whose list is empty hides this row, while the device
  // row stays to show its message.
  return row.shownWhen([groups](const SmartObject& object) {
    const GroupedOptionList* offered = groups->of(dataSourceOf(object));
    return offered != nullptr && !offered->empty();
  });
}

// The button carries the number of states in its text, so it has to follow the feed as well as
// open the editor.
forms::ObjectRow configureStatesRow(OpenStatesEditor edit, FeedPtr feed) {
  auto build = [edit, feed](forms::FieldEditor& editor) -> QWidget* {
    QPushButton* button = plainButton(QString());
    button->setParent(editor.host());
    button->setObjectName(editor.objectName());
    button->setAutoDefault(false);
    auto object = std::make_shared<SmartObject>();
    const QPointer<QPushButton> alive(button);
    feed->listen([alive, button, object](const SmartObject& now) {
      if (!alive) return;
      *object = now;
      const Json* list = StateActionProperties::feedbackStates.read(now);
      // An object without a states list reads as null and is counted as 0.
      const std::size_t count = list != nullptr ? list->size() : 0;
      button->setText(QString("Configure States (%1)").arg(count));
    });
    QObject::connect(button, &QPushButton::clicked, &editor, [&editor, edit, object, button] {
      if (!edit) return;
      // The editor gets the states as of the last feed, and the callback holds a report of its own
      // instead of the field editor.
      edit(
          statesOf(*object),
          [report = editor.lastingReport()](const std::vector<Json>& states) {
            // Each list handed back replaces the stored one whole, so a state missing from it is
            // removed.
            Json patch = Json::object();
            patch["feedbackStates"] = Json(states);
            report(patch);
          },
          button->window());
    });
    return button;
  };
  forms::ObjectRow row = patchRow("feedbackStates", "configure-states", "Feedback States",
                                  forms::customControl(build, {}, false), [](const SmartObject& object) {
                                    const Json* list = StateActionProperties::feedbackStates.read(object);
                                    return list != nullptr ? *list : Json::array();
                                  });
  return row;
}

// Chooses which feedback state the image previews. The box shows option texts, while the patch
// needs the state's id and name, so both the states and the options are kept for the handler.
forms::ObjectRow imageDisplayRow(FeedPtr feed) {
  auto build = [feed](forms::FieldEditor& editor) -> QWidget* {
    QComboBox* box = comboBox(editor.host(), editor.objectName());
    auto states = std::make_shared<std::vector<Json>>();
    auto options = std::make_shared<OptionList>();
    const QPointer<QComboBox> alive(box);
    feed->listen([alive, box, states, options](const SmartObject& now) {
      if (!alive) return;
      *states = statesOf(now);
      *options = feedback_states::shownStateOptions(*states);
      const Json* shown = feedback_states::shownState(now);
      const std::string shownId = shown != nullptr ? feedback_states::textOf(*shown, "id") : std::string();
      const QSignalBlocker quiet(box);
      box->clear();
      // Falls back to the first option when no state is shown or its id is not among the options;
      // only the display changes, as signals are blocked.
      int current = 0;
      for (std::size_t i = 0; i < options->size(); ++i) {
        box->addItem(QString::fromStdString((*options)[i].second));
        if ((*options)[i].first == shownId) current = static_cast<int>(i);
      }
      box->setCurrentIndex(current);
    });
    QObject::connect(box, &QComboBox::currentIndexChanged, &editor, [&editor, states, options](int index) {
      if (index < 0 || static_cast<std::size_t>(index) >= options->size()) return;
      // The option gives the id and previewPatch finds the name: picking the option with id "s2",
      // whose state is named "On", writes previewStateId "s2" and imageDisplayState "On".
      editor.report(previewPatch(*states, (*options)[static_cast<std::size_t>(index)].first));
    });
    return box;
  };
  forms::ObjectRow row =
      patchRow("previewStateId", "image-display", "Image Display", forms::customControl(build),
               [](const SmartObject& object) { return Json(textAt(object, "previewStateId")); });
  // Without states there is nothing to preview, so the row appears once the first one is stored.
  return row.shownWhen([](const SmartObject& object) { return !statesOf(object).empty(); });
}

}  // namespace orbisane::views::devices
