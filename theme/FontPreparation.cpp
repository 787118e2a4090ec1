#include "theme/FontPreparation.h"

#include <QFontDatabase>

#include "theme/Icons.h"

namespace orbisane::theme {

void prepareFonts() {
  QFontDatabase::families();
  iconFontFamily();
}

}  // namespace orbisane::theme
