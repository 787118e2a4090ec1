/*
 * Connects the dashboard panel mocks to the canvas previews. Each object box fixes a theme and a
 * padding in its constructor and builds its blocks in content; the shared base class paints them
 * and works out how far they scroll. The boxes are registered under their object type names while
 * static objects are initialised, before any of them is asked to paint.
 */
#include "views/previews/DashboardPanelPreview.h"

#include <QPainter>

#include "models/EngineBlockHolders.h"
#include "views/canvas/CanvasRules.h"
#include "views/previews/DashboardPanelContents.h"

namespace orbisane::views::previews {

namespace {
// Goes with the navy theme in the constructors below, as kBeigePadding does with the beige one.
constexpr double kNavyPadding = 16;
constexpr double kBeigePadding = 10;
}  // namespace

// The blocks are built anew for each call and nothing is cached, so a changed object or setting
// shows at the next paint. The local pointer keeps the tree alive until painting is done.
void DashboardPanelObjectBox::paint(QPainter& painter, const QRectF& box,
                                    const canvas::PreviewContext& context) const {
  const PanelBlockPtr blocks = content(context);
  paintPanel(painter, box, theme_, padding_, *blocks, context.scrollOffset);
}

// Uses the same content and padding as paint, so the extent fits what is drawn. No painter exists
// here, so texts are measured on the canvas's measuring device. The temporary pointer from content
// lives until the whole call has returned, which makes passing the dereferenced block valid.
double DashboardPanelObjectBox::scrollExtent(const QRectF& box, const canvas::PreviewContext& context) const {
  return panelScrollExtent(box, padding_, *content(context), canvas::measuringDevice());
}

AcPanelObjectBox::AcPanelObjectBox() : DashboardPanelObjectBox(PanelTheme::navy(), kNavyPadding) {}
// Needs both sources: the indoor units from the AC manager and the additional units from the
// object.
PanelBlockPtr AcPanelObjectBox::content(const canvas::PreviewContext& context) const {
  return acPanelContent(context.object, context.engines.acManager);
}

GensetPanelObjectBox::GensetPanelObjectBox() : DashboardPanelObjectBox(PanelTheme::beige(), kBeigePadding) {}
// The object is not used, so all genset panels with the same manager settings look alike.
PanelBlockPtr GensetPanelObjectBox::content(const canvas::PreviewContext& context) const {
  return gensetPanelContent(context.engines.gensetManager);
}

UpsPanelObjectBox::UpsPanelObjectBox() : DashboardPanelObjectBox(PanelTheme::beige(), kBeigePadding) {}
// The manager settings choose the load text, while the object supplies the custom fields.
PanelBlockPtr UpsPanelObjectBox::content(const canvas::PreviewContext& context) const {
  return upsPanelContent(context.object, context.engines.upsManager);
}

SolarPanelObjectBox::SolarPanelObjectBox() : DashboardPanelObjectBox(PanelTheme::beige(), kBeigePadding) {}
PanelBlockPtr SolarPanelObjectBox::content(const canvas::PreviewContext& context) const {
  return solarPanelContent(context.object, context.engines.solarManager);
}

GridMeterPanelObjectBox::GridMeterPanelObjectBox()
    : DashboardPanelObjectBox(PanelTheme::navy(), kNavyPadding) {}
// This box and the navy ones after it use no engine settings.
PanelBlockPtr GridMeterPanelObjectBox::content(const canvas::PreviewContext& context) const {
  return gridMeterPanelContent(context.object);
}

GeneratorPanelObjectBox::GeneratorPanelObjectBox()
    : DashboardPanelObjectBox(PanelTheme::navy(), kNavyPadding) {}
PanelBlockPtr GeneratorPanelObjectBox::content(const canvas::PreviewContext& context) const {
  return generatorPanelContent(context.object);
}

UpsGenericPanelObjectBox::UpsGenericPanelObjectBox()
    : DashboardPanelObjectBox(PanelTheme::navy(), kNavyPadding) {}
// The parameter stays unnamed because the content is fixed, but the signature has to match the
// base class to override it.
PanelBlockPtr UpsGenericPanelObjectBox::content(const canvas::PreviewContext&) const {
  return upsGenericPanelContent();
}

SolarGenericPanelObjectBox::SolarGenericPanelObjectBox()
    : DashboardPanelObjectBox(PanelTheme::navy(), kNavyPadding) {}
PanelBlockPtr SolarGenericPanelObjectBox::content(const canvas::PreviewContext& context) const {
  return solarGenericPanelContent(context.object);
}

EnergyMeterObjectBox::EnergyMeterObjectBox() : DashboardPanelObjectBox(PanelTheme::navy(), kNavyPadding) {}
PanelBlockPtr EnergyMeterObjectBox::content(const canvas::PreviewContext& context) const {
  return energyMeterPanelContent(context.object);
}

namespace {
// The lambda runs once, when this file's static objects are initialised, so registerObjectPreview
// has to work that early. If this file is linked from a static library and nothing refers to it,
// the linker may drop it together with the registrations. Each factory creates a new box per call.
const bool registered = [] {
  canvas::registerObjectPreview({"ac-panel"}, [] { return std::make_shared<AcPanelObjectBox>(); });
  canvas::registerObjectPreview({"genset-panel"}, [] { return std::make_shared<GensetPanelObjectBox>(); });
  canvas::registerObjectPreview({"ups-panel"}, [] { return std::make_shared<UpsPanelObjectBox>(); });
  canvas::registerObjectPreview({"solar-panel"}, [] { return std::make_shared<SolarPanelObjectBox>(); });
  canvas::registerObjectPreview({"grid-meter-panel"},
                                [] { return std::make_shared<GridMeterPanelObjectBox>(); });
  canvas::registerObjectPreview({"generator-panel"},
                                [] { return std::make_shared<GeneratorPanelObjectBox>(); });
  canvas::registerObjectPreview({"ups-generic-panel"},
                                [] { return std::make_shared<UpsGenericPanelObjectBox>(); });
  canvas::registerObjectPreview({"solar-generic-panel"},
                                [] { return std::make_shared<SolarGenericPanelObjectBox>(); });
  // The result of this last call initialises the constant, which is what makes the lambda run.
  return canvas::registerObjectPreview({"energy-meter"},
                                       [] { return std::make_shared<EnergyMeterObjectBox>(); });
}();
}  // namespace

}  // namespace orbisane::views::previews
