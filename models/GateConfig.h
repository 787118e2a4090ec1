#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "models/GateCommand.h"
#include "models/GateInput.h"
#include "models/RecordsByKey.h"
#include "models/TableRecord.h"

namespace orbisane {

// A control mode of a gate: its value, its label and the buttons it uses, in order.
struct GatePulseMode {
  std::string_view value;
  std::string_view label;
  std::array<std::string_view, 3> buttons;  // empty after the last
};

inline constexpr std::array<GatePulseMode, 4> kGatePulseModes = {{
    {"toggle", "One button: open, stop, close, stop", {"toggle"}},
    {"toggle-open-close", "One button: open, close (no stop)", {"toggle"}},
    {"open-close", "Two buttons: open and close", {"open", "close"}},
    {"open-stop-close", "Three buttons: open, stop and close", {"open", "stop", "close"}},
}};

// A gate button and its label.
struct GateButton {
  std::string_view name;
  std::string_view label;
};

inline constexpr std::array<GateButton, 4> kGateButtons = {{
    {"toggle", "Pulse (the one button)"},
    {"open", "Open pulse"},
    {"stop", "Stop pulse"},
    {"close", "Close pulse"},
}};

// One gate of the gate controller. Read very tolerantly: only a "name" that is neither a text nor
// null fails the read. Texts are trimmed (the name is kept as stored) and any other kind gives the
// empty text; numbers may be numeric texts and are clamped to their range, then rounded to whole
// numbers with halves away from zero; option texts outside their lists give the default. The gate has
// an open limit switch exactly when "openInput" is an object. Written with "openInput" only for a
// gate with an open switch and with the commands of its mode's buttons only, in their order (a button
// without a command as the default command).
struct GateConfig : TableRecord<GateConfig, UnknownKeys::KeptAfter> {
  static constexpr ReadMode readMode = ReadMode::Lenient;

  ReadOnly<std::string> id{"gate-1"};
  ReadOnly<std::string> name{"Gate"};  // as typed
  ReadOnly<bool> enabled{true};
  ReadOnly<std::string> pulseMode{"toggle"};  // one of kGatePulseModes
  ReadOnly<GateInput> closedInput;
  ReadOnly<GateInput> openInput;
  ReadOnly<bool> hasOpenSwitch;
  ReadOnly<RecordsByKey<GateCommand>> commands;  // by button; all four kept whatever the mode
  ReadOnly<std::int64_t> pulseMs{500};
  ReadOnly<std::int64_t> travelOpenSec{30};
  ReadOnly<std::int64_t> travelCloseSec{30};
  ReadOnly<std::int64_t> marginSec{5};
  ReadOnly<std::string> afterStop{"reverse"};  // or "same"
  ReadOnly<bool> autoCloseEnabled;
  ReadOnly<std::int64_t> autoCloseDelaySec{300};
  ReadOnly<std::int64_t> warnSec{0};
  ReadOnly<std::int64_t> retrySec{10};
  ReadOnly<std::int64_t> maxAttempts{2};

  static GateConfig fromJson(const Json& map);
  Json toJson() const;

  // The name trimmed, or "Gate" when that is empty.
  std::string displayName() const;
  // The gate's command for the button, or the default command.
  GateCommand commandFor(std::string_view button) const;
  // The buttons of the gate's mode, in order.
  std::vector<std::string_view> buttons() const;
  // The first unfinished point as a sentence, or the empty text when the gate is complete.
  std::string problem() const;
  // Enabled and not complete.
  bool isNotFinished() const { return enabled() && !problem().empty(); }

  static bool isPulseMode(const std::string& value);
  static bool isAfterStop(const std::string& value) { return value == "reverse" || value == "same"; }
  static bool isNotBlank(const std::string& value) { return !value.empty(); }

  template <class R = GateConfig>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("id", &R::id).acceptedWhen(isNotBlank),
        field("name", &R::name).readAs(ReadMode::Strict),
        field("enabled", &R::enabled),
        field("pulseMode", &R::pulseMode).acceptedWhen(isPulseMode),
        field("closedInput", &R::closedInput).readAs(ReadMode::Tolerant),
        field("openInput", &R::openInput).readAs(ReadMode::Tolerant),
        field("openInput", &R::hasOpenSwitch).derived(),
        field("commands", &R::commands).readAs(ReadMode::Tolerant),
        field("pulseMs", &R::pulseMs).clampedTo(0, 5000),
        field("travelOpenSec", &R::travelOpenSec).clampedTo(3, 600),
        field("travelCloseSec", &R::travelCloseSec).clampedTo(3, 600),
        field("marginSec", &R::marginSec).clampedTo(0, 60),
        field("afterStop", &R::afterStop).acceptedWhen(isAfterStop),
        field("enabled", &R::autoCloseEnabled).in("autoClose").readAs(ReadMode::Tolerant),
        field("delaySec", &R::autoCloseDelaySec).in("autoClose").clampedTo(5, 86400),
        field("warnSec", &R::warnSec).in("autoClose").clampedTo(0, 600),
        field("retrySec", &R::retrySec).in("autoClose").clampedTo(3, 600),
        field("maxAttempts", &R::maxAttempts).in("autoClose").clampedTo(1, 10),
    };
    return table;
  }
};

// Instantiated once, in GateConfig.cpp.
extern template class TableRecord<GateConfig, UnknownKeys::KeptAfter>;

}  // namespace orbisane
