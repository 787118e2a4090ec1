#pragma once

// A canvas stage on its own, at scale 1 (a 1280 x 800 page in a 1312-pixel wide canvas), showing one
// object, for the tests of what a preview does on the stage: live widgets, keyed parts, scrolling.
#include <QTest>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/SmartObject.h"
#include "views/canvas/CanvasStage.h"

namespace orbisane::testing {

struct SingleObjectStage {
  views::canvas::CanvasStage stage;
  views::canvas::CanvasInputs inputs;
  std::vector<std::optional<std::string>> selected;

  explicit SingleObjectStage(SmartObject object, const QString& gatewayAddress = {}) {
    stage.setAvailableSize(1312, 1312);
    inputs.designSize = DesignSize{1280, 800};
    inputs.gatewayAddress = gatewayAddress;
    inputs.operations.select = [this](const std::optional<std::string>& id) { selected.push_back(id); };
    show(std::move(object));
    stage.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&stage));
  }

  // Shows the object (a new value of it) instead of the one shown.
  void show(SmartObject object) {
    inputs.page.objects = {std::make_shared<const SmartObject>(std::move(object))};
    stage.setInputs(inputs);
  }

  QRectF frame() const { return stage.frameRect(inputs.page.objects.front()->id).value(); }
  QImage image() { return stage.grab().toImage(); }
};

// An object of the type with its frame at (100, 100) of the given size and the properties.
inline SmartObject placedObject(const std::string& type, double width, double height,
                                Json properties = Json::object()) {
  SmartObject object;
  object.id = type + "-1";
  object.pageId = "page-1";
  object.type = type;
  object.label = "Front door";
  object.x = 100;
  object.y = 100;
  object.objectWidth = width;
  object.objectHeight = height;
  object.properties = std::make_shared<const Json>(std::move(properties));
  return object;
}

}  // namespace orbisane::testing
