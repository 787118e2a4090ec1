#include "theme/FontPreparation.h"

#include <QFontDatabase>
#include <QFontMetrics>

#include "theme/Fonts.h"
#include "theme/Icons.h"

namespace orbisane::theme {

void prepareFonts() {
  QFontDatabase::families();
  iconFontFamily();
  // The interface font's fallback families: the font database keeps them for every thread, so the
  // window's first text finds them chosen (the font itself is loaded again on the window's thread).
  QFontMetrics(interfaceFont()).height();
}

}  // namespace orbisane::theme
