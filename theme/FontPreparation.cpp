#include "theme/FontPreparation.h"

#include <QFontDatabase>
#include <QFontMetrics>

#include "theme/Fonts.h"
#include "theme/Icons.h"

namespace orbisane::theme {

void prepareFonts() {
  QFontDatabase::families();
  // The fallbacks of a family that is not installed are looked up once and kept for every thread; the
  // font engine loaded with them stays with the calling thread.
  QFontMetrics(interfaceFont(10)).height();
  iconFontFamily();
}

}  // namespace orbisane::theme
