/*
 * Assembles the property form of a gate tile as a table of rows. The gate list and the tile's
 * stored size are read through callbacks into the site's engines and objects, so the rows see the
 * state of the moment and not a copy from when the form was made. A style pick may carry a new
 * size in the same set of edits; the hook run after an edit then puts that size into the Width and
 * Height fields, which it finds by object name.
 */
#include "views/devices/GateObjectPropertiesForm.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "data/MediaFormHelpTexts.h"
#include "models/EngineBlockHolders.h"
#include "models/GateConfig.h"
#include "models/ObjectEdits.h"
#include "models/ObjectTypeProperties.h"
#include "views/devices/DeviceFormRows.h"
#include "views/devices/ObjectFormRows.h"
#include "views/devices/StoredChoiceFormDropdown.h"
#include "views/forms/Controls.h"
#include "views/forms/FieldControl.h"
#include "views/forms/ObjectFormParts.h"
#include "views/forms/PropertyFormRegistry.h"

namespace orbisane::views::devices {

namespace {

// What the gate form reads besides the object.
struct Inputs {
  // May be empty: gateOptions and hasNoGates both treat that as a gate controller without gates.
  std::function<std::vector<GateConfig>()> gates;  // the gate controller's gates as they are now
  // The object as the project holds it now (none once it is gone): the style reads its size there.
  std::function<std::optional<SmartObject>()> stored;
  ChoosePicture choosePicture;
};

using G = GateProperties;
// Names the form in gateSpec and starts the object names by which showNewSize looks up the size
// fields, so both must keep using the same text.
constexpr const char* kStem = "gate-object-properties";
constexpr const char* kNoGates = "No gates yet. Add them under Server > Internal services > Gate Controller.";

// The size a style gives a tile of the size, or none when it keeps its size. The bounds are strict.
std::optional<std::pair<double, double>> resizedFor(const std::string& style, double width, double height) {
  // With the strict bounds, a round tile of 160 x 160 keeps its size, while one of 161 x 100
  // becomes 112 x 112, since one side above the bound is enough.
  constexpr double kSquareAbove = 160;
  constexpr double kFullBelow = 200;
  if ((style == "round" || style == "image") && (width > kSquareAbove || height > kSquareAbove)) {
    return std::pair{112.0, 112.0};
  }
  // Only the width decides here: 199 wide becomes 300 x 120 whatever the height, 200 wide stays. A
  // style that is none of the three never resizes.
  if (style == "full" && width < kFullBelow) return std::pair{300.0, 120.0};
  return std::nullopt;
}

// "Choose a gate", then every gate by its display name; of two gates with one id, the entry stands at
// the first one's place and bears the last one's name.
ChoiceOptions gateOptions(std::function<std::vector<GateConfig>()> gates) {
  // Returns a function and not a list, so each call asks for the gates again and a renamed or
  // added gate turns up at the next listing.
  return [gates = std::move(gates)] {
    std::vector<forms::Option> options = {{Json(""), "Choose a gate"}};
    for (const GateConfig& gate : gates ? gates() : std::vector<GateConfig>{}) {
      const Json id(gate.id());
      // The search starts after the first entry, so a gate with an empty id cannot rename "Choose
      // a gate". For the gates a "North", b "South", a "East" the list reads "Choose a gate",
      // "East", "South".
      const auto same = std::find_if(options.begin() + 1, options.end(),
                                     [&](const forms::Option& option) { return option.value == id; });
      if (same != options.end()) {
        same->shown = gate.displayName();
      } else {
        options.push_back({id, gate.displayName()});
      }
    }
    return options;
  };
}

bool hasNoGates(const std::function<std::vector<GateConfig>()>& gates) { return !gates || gates().empty(); }

forms::ObjectFormTable gateRows(const std::function<std::vector<GateConfig>()>& gates) {
  using namespace forms;
  ObjectRow none = part("no-gates", "Gate", customControl([](FieldEditor& editor) {
                          QLabel* text = new QLabel(QString::fromUtf8(kNoGates), editor.host());
                          text->setObjectName(editor.objectName());
                          text->setWordWrap(true);
                          return text;
                        }));
  ObjectRow choice = propertyRow(G::gateId, "Gate",
                                 storedChoiceDropdown({gateOptions(gates), OtherChoice::FirstEntry, {}}), "")
                         .named("gate");
  // The two conditions are exact opposites over the same callback, so the note and the drop-down
  // take each other's place as gates come and go.
  return {none.shownWhen([gates](const SmartObject&) { return hasNoGates(gates); }),
          choice.shownWhen([gates](const SmartObject&) { return !hasNoGates(gates); })};
}

// A style pick writes the style, and the new size when the style resizes the tile, as one change. The
// size is the one the project holds at the moment of the pick.
forms::ObjectRow styleRow(std::function<std::optional<SmartObject>()> stored) {
  using forms::Option;
  const std::vector<Option> styles = {{Json("full"), "Full (icon, state, countdown, buttons)"},
                                      {Json("round"), "Round button (name and state in a circle)"},
                                      {Json("image"), "Your pictures (open and closed), text below"}};
  forms::ObjectRow row =
      forms::propertyRow(G::style, "Style", storedChoiceDropdown(styles), "").named("style");
  const auto resize = [stored](const SmartObject& record, const std::string& style) {
    // The record handed in serves only when the project no longer holds the object or no lookup
    // was given.
    const std::optional<SmartObject> now = stored ? stored() : std::nullopt;
    const SmartObject& sized = now ? *now : record;
    return resizedFor(style, sized.objectWidth, sized.objectHeight);
  };
  // A value that is not text counts as "full", the same style name the first entry writes.
  const auto styleOf = [](const Json& value) {
    return value.is_string() ? value.get<std::string>() : "full";
  };
  row.write = [resize, styleOf](const SmartObject& record, const Json& value) {
    const std::string style = styleOf(value);
    FieldEdits edits;
    // The size edits are assigned to the list as a whole, so the style has to be appended after
    // them; put in first, it would be lost. A 300 x 120 tile set to "round" yields width 112,
    // height 112, style "round".
    if (const auto size = resize(record, style)) {
      edits = {{"objectWidth", size->first}, {"objectHeight", size->second}};
    }
    edits.push_back({std::string(G::style.key()), style});
    return withEdits(record, edits);
  };
  // The fallback size comes from the object before the change, because the next one may be resized
  // already: 112 is no longer above 160, so measuring it would leave the new size out of the
  // edits.
  row.edits = [resize](const SmartObject& before, const SmartObject& next) {
    const std::string style = G::style.read(next);
    FieldEdits edits;
    if (const auto size = resize(before, style)) {
      edits = {{"objectWidth", size->first}, {"objectHeight", size->second}};
    }
    edits.push_back({std::string(G::style.key()), style});
    return edits;
  };
  return row;
}

bool imageStyle(const SmartObject& object) { return G::style.read(object) == "image"; }

// One pick fills two properties, the label and the asset path. The row appears only while the
// style is "image", the one style offered as showing the user's own pictures.
forms::ObjectRow pictureRow(const TextProperty& label, const TextProperty& path, std::string caption,
                            std::string name, ChoosePicture choose) {
  forms::ObjectRow row =
      forms::pairRow(label, path, caption, gatePictureButton(caption, std::move(choose)), "",
                     [](const Json& picked) {
                       // A key missing from the pick is written as empty text, so label and path
                       // are always set together and no old half stays behind.
                       return std::pair{Json(picked.value("name", std::string())),
                                        Json(picked.value("path", std::string()))};
                     })
          .named(std::move(name))
          .shownWhen(imageStyle);
  // Joins the two properties into the {"name", "path"} object that the picture button takes as its
  // value, the reverse of the split above.
  row.read = [label, path](const SmartObject& object) {
    return Json{{"name", label.read(object)}, {"path", path.read(object)}};
  };
  return row;
}

forms::ObjectRow toggleRow(const FlagProperty& property, std::string caption, std::string name) {
  // Copied before the call below moves the caption: the order in which arguments are evaluated is
  // not fixed, so the toggle's text cannot be taken from the caption there.
  std::string text = caption;
  return forms::propertyRow(property, std::move(caption), forms::toggle(std::move(text)), "")
      .named(std::move(name));
}

forms::ObjectFormTable gateTable(const Inputs& inputs) {
  using namespace forms;
  return join({{objectLabelRow()},
               gateRows(inputs.gates),
               {styleRow(inputs.stored),
                pictureRow(DeviceFormProperties::onImageLabel, G::onImageAssetPath, "Open Image",
                           "open-image", inputs.choosePicture),
                pictureRow(DeviceFormProperties::offImageLabel, G::offImageAssetPath, "Closed Image",
                           "closed-image", inputs.choosePicture)},
               textStyleRows(objectFrameOf("gate-object")),
               {section("Display"), toggleRow(G::showLabel, "Show Label", "show-label"),
                toggleRow(G::showState, "Show State", "show-state"),
                toggleRow(G::showCountdown, "Show Countdown", "show-countdown"),
                toggleRow(G::showButtons, "Show Buttons", "show-buttons")},
               objectGeometryRows()});
}

forms::ObjectFormSpec gateSpec() {
  return {kStem, "Gate Properties", &gateFieldHelp(), objectTypeHelp("gate").text};
}

// Rounds to the nearest whole number, halves away from zero: 112.0 gives "112", 99.5 gives "100".
// Anything but a number gives empty text.
QString wholeText(const Json& value) {
  return value.is_number() ? QString::number(std::llround(value.get<double>())) : QString();
}

// After a style change that resized the tile: Width and Height show the new size.
void showNewSize(forms::ObjectFormFrame& frame, const FieldEdits& edits) {
  // Edits without the style key, such as a width typed by the user, end here, so the field being
  // typed in is not rewritten.
  const bool styled = std::any_of(edits.begin(), edits.end(),
                                  [](const FieldEdit& edit) { return edit.key == G::style.key(); });
  if (!styled) return;
  const QString names = QString::fromLatin1(kStem) + QLatin1Char('-');
  for (const FieldEdit& edit : edits) {
    // An edit of objectWidth leads to the field "gate-object-properties-width"; the style edit
    // itself matches neither key and is passed over.
    const char* field = edit.key == "objectWidth" ? "width" : edit.key == "objectHeight" ? "height" : nullptr;
    if (field == nullptr) continue;
    if (auto* line = frame.form()->findChild<QLineEdit*>(names + field)) {
      // Setting the text would otherwise emit textChanged, and showing the size could pass for an
      // edit by the user.
      const QSignalBlocker quiet(line);
      line->setText(wholeText(edit.value));
    }
  }
}

// Lists the gates anew.
void relist(forms::ObjectFormFrame& frame, const forms::PropertyFormSite&) {
  relistStoredChoices(frame.form());
}

}  // namespace

forms::PropertyFormFactory gateObjectForm(ChoosePicture choosePicture) {
  const auto rows = [choosePicture = std::move(choosePicture)](const forms::PropertyFormSite& site,
                                                               forms::ObjectFormFrame&) {
    // The id is copied as the key for later lookups, while the engines and the object list are
    // captured by reference. Both must therefore outlive the rows that hold these callbacks.
    const std::string id = site.object->id;
    const Inputs inputs{[&engines = site.engines] { return engines.gateController.gates(); },
                        [&objects = site.objects, id]() -> std::optional<SmartObject> {
                          // Null entries are skipped, and the match is returned as a copy, so the
                          // caller holds nothing that a later change to the list could invalidate.
                          for (const SmartObjectPtr& object : objects) {
                            if (object && object->id == id) return *object;
                          }
                          return std::nullopt;
                        },
                        choosePicture};
    return gateTable(inputs);
  };
  return forms::objectForm(gateSpec(), {.rows = rows, .edited = showNewSize, .refreshed = relist});
}

// The gate tile's form of the properties pane: its picture buttons open the clipart gallery, which
// marks the current picture by its stored path, else by its label.
namespace {

const bool registered =
    forms::registerPropertyForm("GateObjectPropertiesForm", [] { return gateObjectForm(galleryPicture()); });

}  // namespace

}  // namespace orbisane::views::devices
