/*
 * Describes the form of one Zigbee device as a table of rows, each with a condition on the device
 * that shows or hides it. A row's read function turns part of the device into JSON, a control
 * shows that JSON in widgets and reports edits as JSON, and the row's write function returns a
 * changed copy of the device. Built-in functions have fixed sections, while extra gangs and
 * learned functions come as lists whose sections are made anew on each fill. A built-in section
 * gives way when the gateway has learned the same function.
 */
#include "views/zigbee/ZigbeeDeviceForm.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "theme/Fonts.h"
#include "theme/Icons.h"
#include "views/controls/DialogParts.h"
#include "views/forms/Controls.h"
#include "views/forms/FieldControl.h"
#include "views/forms/RowRules.h"
#include "views/forms/ValueRow.h"
#include "views/zigbee/ZigbeeDeviceFormSection.h"
#include "views/zigbee/ZigbeeFormWidgets.h"

namespace orbisane::views::zigbee {

namespace {

using D = ZigbeeDevice;
using Kind = ZigbeeDeviceKind;

// Shown in place of the gang rows when plainSwitch() turns them off because the gangs were
// learned.
constexpr const char* kLearnedGangsNote =
    "This device's real gangs were detected by the gateway - configure them below under Learned Functions "
    "instead of guessing here.";

QString qs(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The comparison is exact and case-sensitive, so the names passed in makeTable() have to match
// those stored in the bindings.
bool hasLearnedFunction(const D& device, std::string_view function) {
  return std::any_of(
      device.functionBindings().begin(), device.functionBindings().end(),
      [function](const ZigbeeFunctionBinding& binding) { return binding.function() == function; });
}

// The one place that builds the two-value JSON of a section. publishOf() and addressOf() read the
// same two keys, so a key renamed here must be renamed there.
Json sectionValue(bool publish, const std::string& address) {
  return Json{{"publishToKnx", publish}, {"knxGroupAddress", address}};
}

// A missing key or a value that is no boolean counts as false, so incomplete JSON never switches
// publishing on.
bool publishOf(const Json& value) {
  const auto found = value.find("publishToKnx");
  return found != value.end() && found->is_boolean() && found->get<bool>();
}

// A missing key or a value that is no string gives an empty address instead of an exception.
std::string addressOf(const Json& value) {
  const auto found = value.find("knxGroupAddress");
  return found != value.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// Reads a list position out of a change report. The controls store a std::size_t, which the JSON
// library keeps as an unsigned number; a missing key, a negative number or a text gives no
// position, and the caller then goes on without one. Whether the position lies inside the list is
// not checked here.
std::optional<std::size_t> positionOf(const Json& value, const char* key) {
  const auto found = value.find(key);
  if (found == value.end() || !found->is_number_unsigned()) return std::nullopt;
  return found->get<std::size_t>();
}

// ---- One built-in function --------------------------------------------------------------------------

// A section whose value is {"publishToKnx", "knxGroupAddress"}; each edit reports both.
class SectionControl : public forms::FieldControl {
 public:
  SectionControl(QString title, QString description, bool statusOnly, QString addressKey)
      : title_(std::move(title)),
        description_(std::move(description)),
        statusOnly_(statusOnly),
        addressKey_(std::move(addressKey)) {}

  QWidget* build(forms::FieldEditor& editor) const override {
    auto* section =
        new ZigbeeDeviceFormSection(title_, description_, statusOnly_, addressKey_, editor.host());
    // Filled before onChange is set, so putting in the first values cannot come back as an edit.
    fill(section, editor);
    // The section reports both values even when one was changed, so the write function can replace
    // the pair as a whole. The editor is held by reference and must outlive the section.
    section->onChange = [&editor](bool publish, const QString& address) {
      editor.report(sectionValue(publish, address.toStdString()));
    };
    return section;
  }
  // The value may carry the description, where it depends on the device's kind.
  void fill(QWidget* built, forms::FieldEditor& editor) const override {
    // Holds because build() returns no other kind of widget.
    auto* section = static_cast<ZigbeeDeviceFormSection*>(built);
    section->show(publishOf(editor.value()), qs(addressOf(editor.value())));
    const auto description = editor.value().find("description");
    // Without a description in the value the section keeps the one from the constructor.
    if (description != editor.value().end() && description->is_string())
      section->setDescription(qs(description->get<std::string>()));
  }
  bool captioned() const override { return false; }

 private:
  QString title_;
  QString description_;
  bool statusOnly_;
  QString addressKey_;
};

// What sets one built-in function apart from the next. The texts are plain pointers and the struct
// is copied into the row's functions, which live as long as the table, so they have to be string
// literals or otherwise last that long.
struct BuiltIn {
  const char* slot;
  const char* title;
  const char* description;
  bool statusOnly;
  // Pointers to the device's two fields for this function. The same pointer reads the field when
  // called on a device and names it for with() when a changed copy is made, which is why one row
  // builder serves every function.
  ReadOnly<bool> D::*publish;
  ReadOnly<std::string> D::*address;
  const char* addressKey;
};

// Turns a description into a row: the control gets the texts, and the two lambdas carry the values
// between device and section. A slot of "onOff" gives a row named "onOff-section".
forms::FormRow<D> builtInRow(const BuiltIn& function, std::function<bool(const D&)> shown) {
  return forms::valueRow<D>(
             function.slot, "",
             std::make_shared<SectionControl>(function.title, function.description, function.statusOnly,
                                              function.addressKey),
             "",
             [function](const D& device) {
               // The member pointer selects the field, and the second pair of parentheses reads
               // it.
               return sectionValue((device.*function.publish)(), (device.*function.address)());
             },
             [function](const D& device, const Json& value) {
               // Takes just the two section values out of the JSON, so a description that
               // onOffRow() has added is not written to the device. The original device stays as
               // it was; the result is a copy with both fields replaced.
               return device.with(function.publish, publishOf(value))
                   .with(function.address, addressOf(value));
             })
      .named(std::string(function.slot) + "-section")
      .shownWhen(std::move(shown));
}

// The on/off section of a switch and of a light: one row, so that its controls have one name each; its
// description follows the kind.
forms::FormRow<D> onOffRow(const BuiltIn& function, std::function<bool(const D&)> shown) {
  // The control's own description is fixed when the table is made, before a device is known. The
  // text that fits the kind is therefore added to the value on each read, and
  // SectionControl::fill() puts it on the section.
  return forms::shownAs(builtInRow(function, std::move(shown)), [](const D& device, const Json& read) {
    Json value = read;
    value["description"] =
        device.kind() == Kind::rgbLight
            ? "Turns the light on or off - real KNX writes to this address actually command it."
            : "Turns the device on or off - real KNX writes to this address actually command it.";
    return value;
  });
}

// A control whose sections stand in a column that fill() makes anew.
class ColumnControl : public forms::FieldControl {
 public:
  // Makes the empty box with its column once and lets the derived class's fill() put the contents
  // in. Both derived classes cast the box's layout back to QVBoxLayout, so the layout type must
  // stay.
  QWidget* build(forms::FieldEditor& editor) const override {
    auto* box = new QWidget(editor.host());
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    fill(box, editor);
    return box;
  }
};

// ---- Extra gangs ----------------------------------------------------------------------------------

// The extra gangs of a switch, numbered from 3: a section each with its remove button, then the button
// that adds the next. The value is the list of the gangs' {"publishToKnx", "knxGroupAddress"}; the
// control reports {"add": true}, {"remove": i} or {"gang": i, ...the section's two values}.
class GangsControl : public ColumnControl {
 public:
  // Rebuilds all sections from the device's list. Presses of the add and remove buttons go to
  // show() directly, with a list already changed.
  void fill(QWidget* built, forms::FieldEditor& editor) const override {
    std::vector<std::pair<bool, QString>> gangs;
    for (const Json& gang : editor.value()) gangs.emplace_back(publishOf(gang), qs(addressOf(gang)));
    show(built, editor, std::move(gangs));
  }
  bool captioned() const override { return false; }

 private:
  using Gangs = std::vector<std::pair<bool, QString>>;

  // The sections of the gangs anew (the old ones go once the press that got here is over).
  static void show(QWidget* box, forms::FieldEditor& editor, Gangs gangs) {
    auto* column = static_cast<QVBoxLayout*>(box->layout());
    // The old widgets leave the column first, so the loops below meet just the new ones.
    discardWidgets(column);
    // The sections and the buttons of one rebuild share this list. An edit in a section is written
    // into it, so a later add or remove starts from what is on screen and not from the values of
    // the last fill. Each rebuild makes a new list, which keeps the positions held by its handlers
    // correct.
    auto shared = std::make_shared<Gangs>(std::move(gangs));
    for (std::size_t i = 0; i < shared->size(); ++i) column->addWidget(section(box, editor, shared, i));
    // The box may be on screen already when this runs, so the new sections are shown explicitly.
    for (int i = 0; i < column->count(); ++i) column->itemAt(i)->widget()->show();
    // Gangs 1 and 2 have rows of their own, so the extra ones count from 3. With no extra gang the
    // button reads "Add Gang 3", with two it reads "Add Gang 5".
    const int next = static_cast<int>(shared->size()) + 3;
    QPushButton* add = plainButton("Add Gang " + QString::number(next));
    add->setParent(box);
    add->setObjectName("zigbee-device-add-gang");
    add->setAutoDefault(false);  // Enter in a field of the dialog adds no gang
    add->setIcon(theme::icon("add", QColor(0x30, 0x32, 0x3B), 18));
    QObject::connect(add, &QPushButton::clicked, &editor, [box, &editor, shared] {
      // Works on a copy, because the shared list still belongs to the sections now on screen.
      Gangs more = *shared;
      more.emplace_back(false, QString());
      // The report changes the device, and the rebuild after it changes the screen. Both must add
      // the same thing, one gang at the end of the list.
      editor.report(Json{{"add", true}});
      show(box, editor, std::move(more));
    });
    column->addWidget(add, 0, Qt::AlignLeft);
    add->show();
  }

  static QWidget* section(QWidget* box, forms::FieldEditor& editor, const std::shared_ptr<Gangs>& gangs,
                          std::size_t i) {
    // The label counts from 3 and the position from 0: position 1 is shown as gang 4, and the same
    // number goes into the object names.
    const QString number = QString::number(i + 3);
    auto* section = new ZigbeeDeviceFormSection("On/Off - Gang " + number,
                                                "This device's own gang " + number + " switching channel.",
                                                false, "zigbee-device-onoff" + number + "-ga", box);
    section->show((*gangs)[i].first, (*gangs)[i].second);
    // Keeps the shared list in step before reporting, so that a rebuild does not bring back the
    // old address. The shared pointer in the handler keeps the list alive as long as the section
    // needs it.
    section->onChange = [&editor, gangs, i](bool publish, const QString& address) {
      (*gangs)[i] = {publish, address};
      Json change = sectionValue(publish, address.toStdString());
      // The zero-based position, not the number on the label; gangsRow() uses it as an index.
      change["gang"] = i;
      editor.report(change);
    };
    auto* remove = new QToolButton;
    remove->setObjectName("zigbee-device-remove-gang-" + number);
    remove->setToolTip("Remove gang " + number);
    remove->setIcon(theme::icon("close", QColor(0x6B, 0x70, 0x80), 16));
    remove->setAutoRaise(true);
    QObject::connect(remove, &QToolButton::clicked, &editor, [box, &editor, gangs, i] {
      Gangs fewer = *gangs;
      // The position fits because this list has not changed its length since the section was made.
      // With gangs 3, 4 and 5 on screen, removing position 0 leaves two sections, which the
      // rebuild labels 3 and 4: the later gangs move up and get new numbers.
      fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(i));
      editor.report(Json{{"remove", i}});
      show(box, editor, std::move(fewer));
    });
    section->addTitleControl(remove);
    return section;
  }
};

// Connects GangsControl with the device. What is read is the full list, but what is written is one
// change, so the read and write functions deal in different JSON shapes.
forms::FormRow<D> gangsRow(std::function<bool(const D&)> shown) {
  const auto read = [](const D& device) {
    Json gangs = Json::array();
    for (const ZigbeeGang& gang : device.extraGangs())
      gangs.push_back(sectionValue(gang.publishToKnx(), gang.knxGroupAddress()));
    return gangs;
  };
  // Tells the three reports apart by their key: "add" first, then "remove", and otherwise an edit
  // under "gang". The first two are left to the device's own methods, while an edit is done here.
  const auto write = [](const D& device, const Json& change) {
    if (change.contains("add")) return device.withExtraGangAdded();
    if (const std::optional<std::size_t> at = positionOf(change, "remove"))
      return device.withExtraGangRemoved(*at);
    const std::optional<std::size_t> at = positionOf(change, "gang");
    // A report with none of the three keys, or with a position past the end, returns the device
    // unchanged.
    if (!at || *at >= device.extraGangs().size()) return device;
    std::vector<ZigbeeGang> gangs = device.extraGangs();
    // Only the two section values are replaced; whatever else the gang holds is carried over by
    // with().
    gangs[*at] = gangs[*at]
                     .with(&ZigbeeGang::publishToKnx, publishOf(change))
                     .with(&ZigbeeGang::knxGroupAddress, addressOf(change));
    return device.with(&D::extraGangs, std::move(gangs));
  };
  return forms::valueRow<D>("extraGangs", "", std::make_shared<GangsControl>(), "", read, write)
      .shownWhen(std::move(shown));
}

// ---- Learned functions ----------------------------------------------------------------------------

// The heading "LEARNED FUNCTIONS (n)" and a section per learned function. The value is the list of the
// bindings' {"function", "type", "publishToKnx", "knxGroupAddress"}; the control reports
// {"binding": i, ...the section's two values}.
class LearnedControl : public ColumnControl {
 public:
  void fill(QWidget* built, forms::FieldEditor& editor) const override {
    auto* column = static_cast<QVBoxLayout*>(built->layout());
    // Takes out the old heading as well as the old sections, since both are made again with the
    // new count.
    discardWidgets(column);
    const Json& bindings = editor.value();
    QLabel* heading = sectionHeading("LEARNED FUNCTIONS (" + QString::number(bindings.size()) + ")");
    heading->setParent(built);
    heading->setObjectName("zigbee-device-learned-heading");
    column->addWidget(heading);
    for (std::size_t i = 0; i < bindings.size(); ++i)
      column->addWidget(section(built, editor, bindings[i], i));
    for (int i = 0; i < column->count(); ++i) column->itemAt(i)->widget()->show();
  }
  bool captioned() const override { return false; }

 private:
  // Builds the section of one binding. The function's name serves as title and, between fixed
  // texts, as the object name of the address field, so the controls of different functions can be
  // told apart.
  static QWidget* section(QWidget* box, forms::FieldEditor& editor, const Json& binding, std::size_t i) {
    // An absent key reads as an empty text. For the type this leads to the shorter description
    // below.
    const std::string function = binding.value("function", std::string());
    const std::string type = binding.value("type", std::string());
    const QString description =
        type.empty() ? QStringLiteral("A function the gateway detected on this device.")
                     : "A function the gateway detected on this device (type: " + qs(type) + ").";
    auto* section = new ZigbeeDeviceFormSection(qs(function), description, false,
                                                "zigbee-device-function-" + qs(function) + "-ga", box);
    section->show(publishOf(binding), qs(addressOf(binding)));
    section->onChange = [&editor, i](bool publish, const QString& address) {
      Json change = sectionValue(publish, address.toStdString());
      // Names the binding by its position in the list that was read, which learnedRow() uses to
      // find it again.
      change["binding"] = i;
      editor.report(change);
    };
    return section;
  }
};

// Connects LearnedControl with the device's bindings. The row is shown for a device of any kind as
// soon as it has one learned function.
forms::FormRow<D> learnedRow() {
  const auto read = [](const D& device) {
    Json bindings = Json::array();
    for (const ZigbeeFunctionBinding& binding : device.functionBindings()) {
      Json entry = sectionValue(binding.publishToKnx(), binding.knxGroupAddress());
      // Function and type go along for display only. They are missing from the reports and the
      // write function never changes them, so the user can set where a learned function publishes
      // but not what it is.
      entry["function"] = binding.function();
      entry["type"] = binding.type();
      bindings.push_back(std::move(entry));
    }
    return bindings;
  };
  const auto write = [](const D& device, const Json& change) {
    const std::optional<std::size_t> at = positionOf(change, "binding");
    // The bindings may have become fewer since the section was made; a position that no longer
    // exists changes nothing.
    if (!at || *at >= device.functionBindings().size()) return device;
    // Changes a copy of the list and puts it back as a whole, because the device is not edited in
    // place.
    std::vector<ZigbeeFunctionBinding> bindings = device.functionBindings();
    bindings[*at] = bindings[*at]
                        .with(&ZigbeeFunctionBinding::publishToKnx, publishOf(change))
                        .with(&ZigbeeFunctionBinding::knxGroupAddress, addressOf(change));
    return device.with(&D::functionBindings, std::move(bindings));
  };
  return forms::valueRow<D>("functionBindings", "", std::make_shared<LearnedControl>(), "", read, write)
      .shownWhen([](const D& device) { return !device.functionBindings().empty(); });
}

// ---- The first fields -----------------------------------------------------------------------------

forms::FormRow<D> nameRow() {
  // Starts as an ordinary text row and then has its write function replaced, so that a new name
  // goes through withName() and not through a plain change of the field.
  forms::FormRow<D> row = forms::row(&D::name, "Name", forms::textField(), "");
  // The value ids follow the name on every keystroke.
  row.write = [](const D& device, const Json& value) {
    // Anything but a text leaves the device as it is.
    return value.is_string() ? device.withName(value.get<std::string>()) : device;
  };
  return row;
}

// The first text of each entry is what kindRow() exchanges with the device, so it has to match the
// JSON text of the kind.
std::vector<forms::Option> kindOptions() {
  return {{Json("switch"), "Smart Switch (on/off only)"},
          {Json("rgb-light"), "RGB Light (on/off + brightness + color)"},
          {Json("motion-sensor"), "Motion Sensor (occupancy, read-only)"},
          {Json("temp-humidity-sensor"), "Temperature/Humidity Sensor (read-only)"}};
}

// The device holds the kind as an enum and the dropdown works with texts, so the row converts in
// both directions. A change of kind also changes which of the other rows are shown, as their
// conditions ask for it.
forms::FormRow<D> kindRow() {
  return forms::valueRow<D>(
      "kind", "Kind", forms::dropdown(kindOptions()), "",
      [](const D& device) { return Json(std::string(optionJsonText(device.kind()))); },
      [](const D& device, const Json& value) {
        if (!value.is_string()) return device;
        // The present kind is passed along as the fallback for a text that names no kind.
        return device.with(&D::kind, optionFromJsonText(value.get<std::string>(), device.kind()));
      });
}

// The "Two Gang (Tuya)" checkbox.
class CheckBoxControl : public forms::FieldControl {
 public:
  explicit CheckBoxControl(QString text) : text_(std::move(text)) {}
  QWidget* build(forms::FieldEditor& editor) const override {
    auto* box = new QCheckBox(text_, editor.host());
    box->setObjectName(editor.objectName());
    box->setChecked(editor.value().is_boolean() && editor.value().get<bool>());
    // clicked is sent when the user presses the box, not when setChecked() is called, so fill()
    // can set the state without causing a report.
    QObject::connect(box, &QCheckBox::clicked, &editor, [&editor](bool on) { editor.report(Json(on)); });
    return box;
  }
  void fill(QWidget* built, forms::FieldEditor& editor) const override {
    // A value that is no boolean shows as unchecked, the same rule as in build().
    static_cast<QCheckBox*>(built)->setChecked(editor.value().is_boolean() && editor.value().get<bool>());
  }
  bool captioned() const override { return false; }

 private:
  QString text_;
};

// ---- The table ------------------------------------------------------------------------------------

bool isKind(const D& device, Kind kind) { return device.kind() == kind; }
// Governs the rows for gangs set by hand: the Two Gang box, the second gang and the extra gangs.
// Once gangs have been learned they all disappear, and the note and the learned sections take
// their place.
bool plainSwitch(const D& device) { return isKind(device, Kind::switchKind) && !device.hasLearnedGangs(); }

forms::FormTable<D> makeTable() {
  using namespace forms;
  // Used through onOffRow(), which puts a description chosen by kind over the one given here.
  const BuiltIn onOff{"onOff",
                      "On/Off",
                      "Turns the device on or off - real KNX writes to this address actually command it.",
                      false,
                      &D::publishOnOffToKnx,
                      &D::onOffKnxGroupAddress,
                      "zigbee-device-onoff-ga"};
  // Shown for a plain switch only while its Two Gang box is checked; the extra gangs from 3 on do
  // not depend on that box.
  const BuiltIn gang2{"onOff2",
                      "On/Off - Gang 2",
                      "This device's own second switching channel.",
                      false,
                      &D::publishOnOff2ToKnx,
                      &D::onOff2KnxGroupAddress,
                      "zigbee-device-onoff2-ga"};
  // The true marks the section as status only, here and in the descriptions that follow, while the
  // on/off sections pass false because writes to their addresses command the device.
  const BuiltIn brightness{
      "brightness",
      "Brightness",
      "Reports the light's own current brightness (0-100%) to this address whenever it changes. Commanding "
      "brightness itself isn't wired through KNX in this app - only status.",
      true,
      &D::publishBrightnessToKnx,
      &D::brightnessKnxGroupAddress,
      "zigbee-device-brightness-ga"};
  const BuiltIn color{
      "color",
      "Color",
      "Reports the light's own current color (as RGBW, white channel always 0) to this address "
      "whenever it changes - status only, same as Brightness.",
      true,
      &D::publishColorToKnx,
      &D::colorKnxGroupAddress,
      "zigbee-device-color-ga"};
  const BuiltIn occupancy{"occupancy",
                          "Occupancy",
                          "Reports motion detected/cleared to this address.",
                          true,
                          &D::publishOccupancyToKnx,
                          &D::occupancyKnxGroupAddress,
                          "zigbee-device-occupancy-ga"};
  const BuiltIn temperature{"temperature",
                            "Temperature",
                            "Reports the sensor's own current temperature (°C) to this address.",
                            true,
                            &D::publishTemperatureToKnx,
                            &D::temperatureKnxGroupAddress,
                            "zigbee-device-temperature-ga"};
  const BuiltIn humidity{"humidity",
                         "Humidity",
                         "Reports the sensor's own current relative humidity (%) to this address.",
                         true,
                         &D::publishHumidityToKnx,
                         &D::humidityKnxGroupAddress,
                         "zigbee-device-humidity-ga"};
  // The row conditions capture this lambda and the next by value. The table outlives this
  // function, so a capture by reference would be left dangling.
  const auto light = [](const D& d) { return isKind(d, Kind::rgbLight); };
  const auto sensor = [](const D& d) { return isKind(d, Kind::tempHumiditySensor); };
  // The conditions decide what a given device shows. An RGB light with a learned "brightness" has
  // On/Off and Color as built-in sections, no built-in Brightness, and a learned section for
  // brightness at the end. A motion sensor without learned functions shows the first fields and
  // Occupancy.
  return {
      nameRow(),
      row(&D::enabled, "Enabled", enabledBox(), "").besidePrevious(),
      row(&D::ieeeAddr, "IEEE Address", textField({.monospace = true}), "")
          .named("ieee")
          .hint("auto-filled when added from a scan above"),
      kindRow(),
      FormRow<D>(note(kLearnedGangsNote)).shownWhen([](const D& d) {
        // The exact counterpart of plainSwitch(): a switch meets one of the two conditions, never
        // both, and other kinds meet neither.
        return isKind(d, Kind::switchKind) && d.hasLearnedGangs();
      }),
      row(&D::twoGang, "Two Gang (Tuya)", std::make_shared<CheckBoxControl>("Two Gang (Tuya)"), "")
          .shownWhen(plainSwitch),
      onOffRow(
          onOff,
          [light](const D& d) { return plainSwitch(d) || (light(d) && !hasLearnedFunction(d, "state")); }),
      builtInRow(gang2, [](const D& d) { return plainSwitch(d) && d.twoGang(); }),
      gangsRow(plainSwitch),
      builtInRow(brightness,
                 [light](const D& d) { return light(d) && !hasLearnedFunction(d, "brightness"); }),
      builtInRow(color,
                 [light](const D& d) {
                   // Color can be learned under three names, and any one of them is enough to hide
                   // the built-in section.
                   return light(d) && !hasLearnedFunction(d, "color") && !hasLearnedFunction(d, "color_xy") &&
                          !hasLearnedFunction(d, "color_hs");
                 }),
      builtInRow(
          occupancy,
          [](const D& d) { return isKind(d, Kind::motionSensor) && !hasLearnedFunction(d, "occupancy"); }),
      builtInRow(temperature,
                 [sensor](const D& d) { return sensor(d) && !hasLearnedFunction(d, "temperature"); }),
      builtInRow(humidity, [sensor](const D& d) { return sensor(d) && !hasLearnedFunction(d, "humidity"); }),
      learnedRow(),
  };
}

}  // namespace

// The table is made on the first call and kept until the program ends, so the reference stays
// valid. All devices share it, so its rows and controls must not hold anything that belongs to one
// device.
const forms::FormTable<ZigbeeDevice>& zigbeeDeviceForm() {
  static const forms::FormTable<ZigbeeDevice> table = makeTable();
  return table;
}

// Joins the id and the kind's JSON text with a slash, for example "7/motion-sensor" for a motion
// sensor with the id 7. The result changes when the kind does, but not when the name or an address
// is edited.
std::string zigbeeDeviceFormInstance(const ZigbeeDevice& device) {
  return device.id() + "/" + std::string(optionJsonText(device.kind()));
}

}  // namespace orbisane::views::zigbee
