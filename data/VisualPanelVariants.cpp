/*
 * Describes the dashboard panels as rows of data, so that one shared form can serve them all. A
 * caller passes an object type to the lookup, gets the matching row or null, and reads from it the
 * titles, the help and the switches for the optional parts of the form. The help tables differ
 * only in their label text and are built by one helper. Each row points to a table that outlives
 * it, so rows own no help text.
 */
#include "data/VisualPanelVariants.h"

#include <algorithm>

namespace orbisane {

namespace {

// The help of the fields that every visual panel shares, after its own "Label" text.
FieldHelpMap helpMapWithLabel(std::string_view labelHelp) {
  // The label text is stored as a view and not copied, so a caller has to pass text that lives as
  // long as the table, as both callers do with string literals. A text built at run time would
  // leave the label row dangling.
  return {
      {"label", labelHelp},
      {"pinProtection", "When on, a PIN is required before this panel is shown on a deployed client."},
      {"restrictedUserIds",
       "Only the selected users see and can use this object. The gateway also refuses commands from "
       "everybody "
       "else. Leave empty for all users."},
      {"objectWidth",
       "This panel's own on-canvas width, in design pixels. It has no resize handles on the canvas, so this "
       "field is the only way to change it."},
      {"objectHeight", "This panel's own on-canvas height, in design pixels."},
      {"x",
       "This panel's own horizontal position on the canvas, in design pixels from the left edge - the same "
       "value dragging it changes."},
      {"y", "This panel's own vertical position on the canvas, in design pixels from the top edge."},
      {"scale", "A scale multiplier applied to this panel's own size - 100% is actual size."},
  };
}

// A: the panels that render a fixed layout.
const FieldHelpMap& fixedLayoutHelp() {
  // The helper returns its table by value, and this static keeps it at a fixed address. That is
  // what allows the variants to store a plain pointer to it.
  static const FieldHelpMap map = helpMapWithLabel(
      "This object's own name, shown in the Project tree - purely cosmetic, the panel itself renders a fixed "
      "layout regardless.");
  return map;
}

// B: the grid meter panel, which shows its label as its title.
const FieldHelpMap& titledPanelHelp() {
  // This is a separate table because the label has a visible effect here, as the panel's title;
  // the other rows are the same as in the fixed layout table.
  static const FieldHelpMap map = helpMapWithLabel(
      "This object's own name, shown in the Project tree and as the panel's title on the client.");
  return map;
}

}  // namespace

// The rows are built once and never changed, so pointers to them stay valid until the program
// ends. Filling the list calls the two help functions first, so their tables are finished before
// the list is and are destroyed after it.
const std::vector<VisualPanelVariant>& visualPanelVariants() {
  // The values are given by position: type, title, default label, intro, help table, custom
  // fields, extra options. The first four have the same type, so swapping two of them still
  // compiles. The genset row is the only one without custom fields and without extra options; the
  // grid meter row is the only one with the titled help table.
  static const std::vector<VisualPanelVariant> variants = {
      {"genset-panel", "Genset Panel properties", "Genset Panel",
       "A dashboard-style preview wired specifically to the Mebay DC6xD MK2 decoder that the project-wide "
       "Genset Manager internal service uses. The object has no properties of its own beyond Label, access "
       "control and geometry, and every readout and button in its canvas preview is a fixed, decorative "
       "mock; "
       "the deployed dashboard reads the live values. Click any field to see what it does.",
       &fixedLayoutHelp(), false, VisualPanelExtraOptions::None},
      {"ups-panel", "UPS Panel properties", "UPS Panel",
       "A dashboard-style preview wired specifically to the Socomec Netys/Itys/Masterys JBUS decoder that "
       "the "
       "project-wide UPS Manager internal service uses. The object has no properties of its own beyond "
       "Label, "
       "access control and geometry, and every readout and button in its canvas preview is a fixed, "
       "decorative "
       "mock; the deployed dashboard reads the live values. Click any field to see what it does.",
       &fixedLayoutHelp(), true, VisualPanelExtraOptions::Ups},
      {"grid-meter-panel", "Grid Meter properties", "Grid Meter",
       "The live view of the Grid Meter internal service: import and export power, the consumed and "
       "generated "
       "energy for today, yesterday, this month, last month and in total, plus voltage, current, frequency "
       "and "
       "power factor. It has no per-field bindings - map the meter's KNX group addresses once under Server > "
       "Internal services > Grid Meter and enable it. Custom Fields can add any other System Value below the "
       "standard readouts.",
       &titledPanelHelp(), true, VisualPanelExtraOptions::GridMeter},
      {"solar-panel", "Solar Panel properties", "Solar Panel",
       "A dashboard-style preview wired specifically to the Fronius Tauro ECO SunSpec decoder that the "
       "project-wide Solar Manager internal service uses. The object has no properties of its own beyond "
       "Label, access control and geometry, and every readout and button in its canvas preview is a fixed, "
       "decorative mock; the deployed dashboard reads the live values. Click any field to see what it does.",
       &fixedLayoutHelp(), true, VisualPanelExtraOptions::Solar},
  };
  return variants;
}

// The match is exact and case counts. Any other object type is a normal input and gives null, so
// the result must be tested before use.
const VisualPanelVariant* visualPanelVariant(std::string_view type) {
  const auto& variants = visualPanelVariants();
  const auto found = std::find_if(variants.begin(), variants.end(),
                                  [&](const VisualPanelVariant& v) { return v.type == type; });
  // Taking the address of the found element gives a pointer into the static list, not to a copy.
  return found == variants.end() ? nullptr : &*found;
}

}  // namespace orbisane
