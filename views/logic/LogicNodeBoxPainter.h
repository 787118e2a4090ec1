#pragma once

#include "orbisane_app_export.h"

class QPainter;

namespace orbisane::views::logic {

struct LogicSceneNode;

// The box of one block, drawn in canvas units at the block's position: white with round corners, its
// border in the accent when selected (else in the category's colour), the category, display and
// technical labels centred, and the input port captions with "Gate" when it has two ports or more.
class ORBISANE_APP_EXPORT LogicNodeBoxPainter {
 public:
  static constexpr double kInset = 8;

  // The left inset of the labels: 8 without port captions, else 5 per character of the longest
  // caption and 14.
  static double leftInset(const LogicSceneNode& node);

  static void paint(QPainter& painter, const LogicSceneNode& node, bool selected);
};

}  // namespace orbisane::views::logic
