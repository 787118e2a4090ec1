/*
 * One shared base declares the painting and scroll sizing for a family of dashboard panels, and
 * each subclass supplies its contents as a block through content(). The subclasses override
 * neither paint() nor scrollExtent(), so a change to either in the base reaches all of them. What
 * a subclass settles is its block and the theme and padding its constructor hands to the base.
 * Those two values are all that these types store; the box and the context arrive afresh with each
 * call.
 */
#pragma once

#include "orbisane_app_export.h"
#include "views/canvas/ObjectPreview.h"
#include "views/previews/DashboardPanelBlocks.h"

// The canvas previews of the dashboard panels: mocks of what the wall display shows for the energy
// managers' panels, in fixed pixel sizes; content taller than the box scrolls with the mouse wheel.
namespace orbisane::views::previews {

// A dashboard drawn in one look with its padding; each type says what it shows.
class ORBISANE_APP_EXPORT DashboardPanelObjectBox : public canvas::ObjectPreview {
 public:
  // Only a reference to the theme is kept, so the theme must outlive the box; a temporary would
  // bind here too and leave theme_ dangling.
  DashboardPanelObjectBox(const PanelTheme& theme, double padding) : theme_(theme), padding_(padding) {}
  void paint(QPainter& painter, const QRectF& box, const canvas::PreviewContext& context) const override;
  double scrollExtent(const QRectF& box, const canvas::PreviewContext& context) const override;
  // Pure, so the base can't be created by itself and a new panel has to define at least this.
  virtual PanelBlockPtr content(const canvas::PreviewContext& context) const = 0;

 private:
  const PanelTheme& theme_;
  double padding_;
};

class ORBISANE_APP_EXPORT AcPanelObjectBox : public DashboardPanelObjectBox {
 public:
  // Takes no arguments, so a parameterless factory can create the panel; the theme and padding are
  // chosen in the constructor's definition.
  AcPanelObjectBox();
  PanelBlockPtr content(const canvas::PreviewContext& context) const override;
};

class ORBISANE_APP_EXPORT GensetPanelObjectBox : public DashboardPanelObjectBox {
 public:
  GensetPanelObjectBox();
  PanelBlockPtr content(const canvas::PreviewContext& context) const override;
};

class ORBISANE_APP_EXPORT UpsPanelObjectBox : public DashboardPanelObjectBox {
 public:
  UpsPanelObjectBox();
  PanelBlockPtr content(const canvas::PreviewContext& context) const override;
};

class ORBISANE_APP_EXPORT SolarPanelObjectBox : public DashboardPanelObjectBox {
 public:
  SolarPanelObjectBox();
  PanelBlockPtr content(const canvas::PreviewContext& context) const override;
};

class ORBISANE_APP_EXPORT GridMeterPanelObjectBox : public DashboardPanelObjectBox {
 public:
  GridMeterPanelObjectBox();
  PanelBlockPtr content(const canvas::PreviewContext& context) const override;
};

class ORBISANE_APP_EXPORT GeneratorPanelObjectBox : public DashboardPanelObjectBox {
 public:
  GeneratorPanelObjectBox();
  PanelBlockPtr content(const canvas::PreviewContext& context) const override;
};

class ORBISANE_APP_EXPORT UpsGenericPanelObjectBox : public DashboardPanelObjectBox {
 public:
  UpsGenericPanelObjectBox();
  PanelBlockPtr content(const canvas::PreviewContext& context) const override;
};

class ORBISANE_APP_EXPORT SolarGenericPanelObjectBox : public DashboardPanelObjectBox {
 public:
  SolarGenericPanelObjectBox();
  PanelBlockPtr content(const canvas::PreviewContext& context) const override;
};

class ORBISANE_APP_EXPORT EnergyMeterObjectBox : public DashboardPanelObjectBox {
 public:
  EnergyMeterObjectBox();
  PanelBlockPtr content(const canvas::PreviewContext& context) const override;
};

}  // namespace orbisane::views::previews
