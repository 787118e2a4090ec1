/*
 * Puts together the form table of one gate from five groups of rows: head, drive, limit switches,
 * travel times and auto-close. Each row reads its value from a GateConfig and writes by returning
 * a changed copy, so rows share no state beyond the gate itself. Rows that depend on the mode, the
 * second switch or auto-close are in the table from the start and are shown or hidden by a test on
 * the gate. That is why a change of mode needs no new table.
 */
#include "views/utility/GateDetailRows.h"

#include <algorithm>
#include <string>
#include <utility>

#include "models/GateTexts.h"
#include "views/forms/Controls.h"
#include "views/forms/OptionsOf.h"
#include "views/forms/PartRow.h"
#include "views/utility/UtilityFormControls.h"

namespace orbisane::views::utility {

namespace {

using G = GateConfig;
using forms::EmptyStored;

constexpr const char* kAmber = "#B26A00";
constexpr const char* kOneSwitchNote =
    "With one switch the gate is \"opening\" when it leaves the closed end, \"open\" after the travel time, "
    "and a closing is only known from the commands Orbisane sends. A close by remote control is seen when "
    "the gate arrives.";
constexpr const char* kTravelNote =
    "A gate that has not reached an end after this time (plus the extra time) is reported as stopped, "
    "partly open.";
constexpr const char* kAutoCloseNote =
    "The countdown starts when the gate is open or stopped partway. The warning is a value (Gate - "
    "warning) that is 1 in the last seconds, so it can sound a buzzer or flash a lamp. If the gate does not "
    "close after the given tries, it is reported as a fault and the gateway stops trying.";

std::vector<forms::Option> modeOptions() {
  return forms::optionsOf(kGatePulseModes, &GatePulseMode::value, &GatePulseMode::label);
}

// Tells whether the gate's current control mode uses the button, by looking it up in the list the
// gate gives for that mode.
bool usesButton(const G& gate, std::string_view button) {
  const std::vector<std::string_view> buttons = gate.buttons();
  return std::find(buttons.begin(), buttons.end(), button) != buttons.end();
}

// In these two modes one button both starts and stops the gate, so the direction after a stop
// partway is a question; the after-stop row is shown only for them.
bool oneButton(const G& gate) {
  return gate.pulseMode() == "toggle" || gate.pulseMode() == "toggle-open-close";
}
bool autoCloseOn(const G& gate) { return gate.autoCloseEnabled(); }

// A whole-number field that stores only a whole number within min ... max.
template <class Member>
forms::FormRow<G> wholeNumber(Member G::*member, std::string caption, const char* hint, double min,
                              double max) {
  return forms::row(member, std::move(caption), forms::numberField(), "").onlyWithin(min, max).hint(hint);
}

// One box for one button, bound to that button's entry in the gate's commands. The name is copied
// into a string that each lambda holds itself, so none of them depends on the button passed in.
forms::FormRow<G> commandBox(const GateButton& button, const GateBoxOptions& options) {
  const std::string name(button.name);
  return forms::partCardRow<G, GateCommand>(
             "command-" + name, gateCommandBox(std::string(button.label), options), "",
             [name](const G& gate) { return gate.commandFor(name); },
             [name](const G& gate, GateCommand command) {
               // Replaces this button's entry only. Commands of the other buttons are carried
               // over, also those of buttons the current mode hides, so they are back when the
               // mode is changed back.
               return gate.with(&G::commands, gate.commands().with(name, std::move(command)));
             })
      .shownWhen([name](const G& gate) { return usesButton(gate, name); });
}

// The member pointer picks the closed or the open end, so both boxes share this code. The row
// gives the box its value through gateInputFields, the same full form the box reports; the shorter
// written form would drop the address of the source not in use.
forms::FormRow<G> inputBox(ReadOnly<GateInput> G::*end, const char* key, const char* title,
                           const GateBoxOptions& options) {
  return forms::partCardRow<G, GateInput>(
      key, gateInputBox(title, options), "", [end](const G& gate) { return (gate.*end)(); },
      [end](const G& gate, GateInput input) { return gate.with(end, std::move(input)); }, gateInputFields);
}

forms::FormTable<G> headRows(std::function<void()> removeGate) {
  using namespace forms;
  FormRow<G> problem = part("problem", "", followingLine(kAmber));
  // The text is worked out from the gate again as it changes, so the line follows each edit. The
  // two empty values leave the rest of the row's look alone, and the row is hidden while there is
  // no problem to tell.
  problem = problem.follows([](const G& gate) {
    return RowLook{gate.problem(), std::nullopt, std::nullopt};
  });
  return {
      row(&G::enabled, "", labelledSwitch("In use", "Switched off (not deployed)"), "").named("enabled"),
      part("remove", "", actionButton("Remove", "delete", std::move(removeGate))),
      problem.shownWhen([](const G& gate) { return !gate.problem().empty(); }),
      row(&G::name, "Name", textField(), "").hint("Main gate"),
  };
}

forms::FormTable<G> drivenRows(const GateBoxOptions& options) {
  using namespace forms;
  const std::vector<Option> afterStop = {{"reverse", "Runs the other way"},
                                         {"same", "Carries on the same way"}};
  FormTable<G> rows = {
      section("How the gate is driven"),
      row(&G::pulseMode, "Control", dropdown(modeOptions(), {}, EmptyStored::ShownAsFirst), ""),
  };
  // Adds a box for every known button, not just those of the current mode; each box's own test
  // decides whether it shows.
  for (const GateButton& button : kGateButtons) rows.push_back(commandBox(button, options));
  rows.push_back(wholeNumber(&G::pulseMs, "Pulse length (milliseconds, 0 = a single write)", "500", 0, 5000));
  rows.push_back(row(&G::afterStop, "The next pulse after a gate stopped partway",
                     dropdown(afterStop, {}, EmptyStored::ShownAsFirst), "")
                     .shownWhen(oneButton));
  return rows;
}

// The open end's box and the one-switch note test the same flag in opposite ways, so exactly one
// of them shows. Turning the flag off only hides the box: the open input stays in the gate.
forms::FormTable<G> switchRows(const GateBoxOptions& options) {
  using namespace forms;
  return {
      section("Limit switches"),
      inputBox(&G::closedInput, "closed-input", "Closed end switch", options),
      row(&G::hasOpenSwitch, "",
          toggle("A second limit switch at the open end (recommended: the state is then exact)"), "")
          .named("has-open-switch"),
      inputBox(&G::openInput, "open-input", "Open end switch", options).shownWhen([](const G& gate) {
        return gate.hasOpenSwitch();
      }),
      FormRow<G>(note(kOneSwitchNote)).shownWhen([](const G& gate) { return !gate.hasOpenSwitch(); }),
  };
}

// The order matters here: besidePrevious puts a field next to the row before it, so a row inserted
// between these would split the line.
forms::FormTable<G> timeRows() {
  using namespace forms;
  return {
      section("Time the gate takes"),
      wholeNumber(&G::travelOpenSec, "To open (seconds)", "30", 3, 600),
      wholeNumber(&G::travelCloseSec, "To close (seconds)", "30", 3, 600).besidePrevious(),
      wholeNumber(&G::marginSec, "Extra time allowed (seconds)", "5", 0, 60).besidePrevious(),
      note(kTravelNote),
  };
}

forms::FormTable<G> autoCloseRows() {
  using namespace forms;
  // The caption is built from the stored delay, not the typed text. Typing 3, below the minimum of
  // 5, stores nothing, so the caption keeps telling the last accepted delay.
  auto delayCaption = [](const G& gate) {
    return RowLook{"Close after (seconds) = " + gateDurationText(gate.autoCloseDelaySec()), std::nullopt,
                   std::nullopt};
  };
  // Everything below the switch is hidden while auto-close is off, but the delay, warning and
  // retry values stay in the gate. The delay may run from 5 seconds to 86400, which is one day.
  return {
      section("Auto-close"),
      row(&G::autoCloseEnabled, "",
          labelledSwitch("The gateway closes the gate when it has stayed open", "Off"), "")
          .named("auto-close-enabled"),
      wholeNumber(&G::autoCloseDelaySec, "Close after (seconds)", "300", 5, 86400)
          .named("auto-close-delay-sec")
          .follows(delayCaption)
          .shownWhen(autoCloseOn),
      wholeNumber(&G::warnSec, "Warning before closing (seconds, 0 = none)", "10", 0, 600)
          .named("warn-sec")
          .besidePrevious()
          .shownWhen(autoCloseOn),
      wholeNumber(&G::retrySec, "Try again after (seconds)", "10", 3, 600)
          .named("retry-sec")
          .shownWhen(autoCloseOn),
      wholeNumber(&G::maxAttempts, "Give up after (tries)", "2", 1, 10)
          .named("max-attempts")
          .besidePrevious()
          .shownWhen(autoCloseOn),
      FormRow<G>(note(kAutoCloseNote)).shownWhen(autoCloseOn),
  };
}

}  // namespace

// The options are copied into the drop-downs while the rows are built, so the caller's object need
// not outlive this call. The remove callback is moved into the head rows, which hold the only
// button that uses it. The groups are joined in the order the dialog shows them.
forms::FormTable<G> gateDetailRows(const GateBoxOptions& options, std::function<void()> removeGate) {
  forms::FormTable<G> table = headRows(std::move(removeGate));
  for (forms::FormTable<G> part : {drivenRows(options), switchRows(options), timeRows(), autoCloseRows()})
    table.insert(table.end(), part.begin(), part.end());
  return table;
}

}  // namespace orbisane::views::utility
