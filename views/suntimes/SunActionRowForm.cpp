// The fields of the selected action in the sun-times actions editor.
#include "views/suntimes/SunActionRowForm.h"

#include <utility>
#include <vector>

#include "data/KnxSystemCommandSpec.h"
#include "views/forms/Controls.h"
#include "views/forms/PartRow.h"
#include "views/forms/RowRules.h"
#include "views/suntimes/SunFormFollowingText.h"

namespace orbisane::views::suntimes {

namespace {

using forms::FormRow;
using Row = SunActionRow;

// Limits of an action's delay in minutes: 720 / 60 = 12 hours before or after.
constexpr int kMinDelay = -720;
constexpr int kMaxDelay = 720;

// A row of the action's own table as a row of the editor's: it reads and writes the row's action.
FormRow<Row> actionRow(const FormRow<KnxAction>& inner) { return forms::ofPart(&Row::action, inner); }

// Copies each id and label into strings of its own, so the options hold no view into the
// catalogue. The catalogue's order becomes the order of the menu.
std::vector<forms::Option> eventOptions(const SunEventCatalogue& catalogue) {
  std::vector<forms::Option> options;
  for (const auto& [id, label] : catalogue) options.push_back({Json(std::string(id)), std::string(label)});
  return options;
}

// The event of the row, picked among the catalogue's; an id outside it is its own last entry.
FormRow<Row> eventRow(const SunEventCatalogue& catalogue) {
  // The event id is a plain member of the row itself, out of reach of actionRow, which works on
  // the row's action. Key, control, read and write are therefore set one by one.
  FormRow<Row> row;
  row.info.key = "eventId";
  row.info.caption = "Sun Event";
  row.info.control = forms::dropdown(eventOptions(catalogue), {}, forms::EmptyStored::KeptAsOther);
  row.read = [](const Row& r) { return Json(r.eventId); };
  row.write = [](const Row& r, const Json& value) {
    Row next = r;
    // A value that is not a string changes nothing: the row comes back as it was.
    if (value.is_string()) next.eventId = value.get<std::string>();
    return next;
  };
  return row;
}

std::string delayNote(const Row& row, const std::map<std::string, int>& eventOffsets) {
  // An event missing from the map and one with a delay of 0 both get the short note. With an event
  // delay of 15 the note names 15 min, so an action delay of -5 means 10 minutes after the sun
  // event.
  const auto found = eventOffsets.find(row.eventId);
  if (found == eventOffsets.end() || found->second == 0)
    return "Minutes after (+) or before (-) the sun event.";
  return "Minutes after (+) or before (-) the sun event, added to the event's own delay of " +
         std::to_string(found->second) + " min.";
}

std::vector<forms::Option> commandOptions() {
  std::vector<forms::Option> options;
  for (const KnxSystemCommandSpec& command : knxSystemCommandSpecs())
    options.push_back({Json(std::string(command.id)), std::string(command.label)});
  return options;
}

// A command has one value kind, so the value rows that test it exclude each other. Picking another
// command switches the row shown, while the stored value stays.
bool valueKindIs(const KnxAction& action, KnxCommandValueKind kind) {
  return knxCommandValueKind(action.systemCommandId()) == kind;
}

std::vector<forms::Option> bitOptions() { return {{Json("1"), "ON (1)"}, {Json("0"), "OFF (0)"}}; }

// The on/off drop-down of a bit command: "OFF (0)" for the value "0", "ON (1)" for any other, which
// stays stored until a pick. It shows anew the value that a field of another command kind wrote.
FormRow<KnxAction> bitValueRow() {
  // A "42" left by a number command reads "ON (1)" here although "42" is still what is stored.
  return forms::shownAs(
      forms::row(&KnxAction::value, "Value", forms::dropdown(bitOptions()), "")
          .named("value-bit")
          .shownWhen([](const KnxAction& a) { return valueKindIs(a, KnxCommandValueKind::Bit); })
          .follows([](const KnxAction&) { return forms::RowLook{{}, {}, bitOptions()}; }),
      [](const KnxAction& a, const Json&) { return Json(a.value() == "0" ? "0" : "1"); });
}

FormRow<KnxAction> typedValueRow(KnxCommandValueKind kind, const char* name) {
  // The value rows share KnxAction::value, so a text field has to follow the stored value to show
  // what another row wrote. The name passed in keeps the rows apart.
  const forms::TextOptions options{.numeric = kind == KnxCommandValueKind::Number, .followsStored = true};
  return forms::row(&KnxAction::value, "Value", forms::textField(options), "")
      .named(name)
      .shownWhen([kind](const KnxAction& a) { return valueKindIs(a, kind); });
}

}  // namespace

// The table keeps no reference to its arguments: the options copy the catalogue's texts and the
// delay note captures its own copy of the offsets. It may therefore outlive both.
forms::FormTable<SunActionRow> sunActionRowForm(const SunEventCatalogue& catalogue,
                                                const std::map<std::string, int>& eventOffsets) {
  using forms::row;
  // The two drop-downs treat an empty stored id differently: the event keeps it as an entry of its
  // own, the command shows its first option instead.
  return {
      actionRow(row(&KnxAction::name, "Name", forms::textField(), "").hint("e.g., Outside light on")),
      eventRow(catalogue),
      actionRow(row(&KnxAction::offset, "Action delay (min)", forms::numberField(), "")
                    .clampedTo(kMinDelay, kMaxDelay)
                    .currentWhenNotANumber()
                    .named("offset")),
      followingTextRow<Row>("delayNote", [eventOffsets](const Row& r) { return delayNote(r, eventOffsets); }),
      actionRow(row(&KnxAction::systemCommandId, "Command",
                    forms::dropdown(commandOptions(), {}, forms::EmptyStored::ShownAsFirst), "")
                    .named("command")),
      actionRow(
          row(&KnxAction::groupAddress, "Group Address", forms::knxAddressField(), "").hint("e.g., 0/0/40")),
      actionRow(bitValueRow()),
      actionRow(typedValueRow(KnxCommandValueKind::Number, "value-number")),
      actionRow(typedValueRow(KnxCommandValueKind::Text, "value-text")),
  };
}

std::string sunActionRowText(const SunActionRow& row, std::size_t index, const SunEventCatalogue& catalogue) {
  const std::string& name = row.action.name();
  // A null label means that the catalogue lacks the id, and the raw id is shown instead. Index 2
  // with an empty name and an unknown id "x" gives "3-(no name)  ·  x".
  const std::string_view* label = sunEventLabel(catalogue, row.eventId);
  return std::to_string(index + 1) + "-" + (name.empty() ? "(no name)" : name) + "  \u00B7  " +
         (label ? std::string(*label) : row.eventId);
}

}  // namespace orbisane::views::suntimes
