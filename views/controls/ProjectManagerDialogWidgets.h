#pragma once

#include "views/controls/OutsideClickClose.h"

#include <QLabel>

class QDialog;
class QIcon;
class QPainter;
class QTimer;

// The small widgets that the project manager, its prompts and the new-project wizard share: drawn line
// icons, the hero picture, the brand mark, the transient message bar, the barrier that closes a
// dialog on a click outside it, and the destructive confirmation.
namespace orbisane::views {

enum class LineIcon {
  plus,
  openFolder,
  cancel,
  pencil,
  downloadToFile,
  uploadFromFile,
  cloudDownload,
  copy,
  bin,
  house,
  search,
  close,
  document,
  networkPort,
  clipboard,
};

// Draws the icon of the tool's icon set filling the box.
void paintLineIcon(QPainter& painter, LineIcon icon, const QRectF& box, const QColor& color);
QIcon lineIcon(LineIcon icon, const QColor& color, int size = 20);

// The picture column of the project manager and the wizard: a violet gradient with a house drawn in
// light lines, filling the widget.
class HeroPicture : public QWidget {
 public:
  explicit HeroPicture(int width, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// The logo beside "Orbisane" (bold) over "Configurator".
QWidget* brandHeader(int logoSize);

// A small font of the widget's family with the given pixel size and weight.
QFont sizedFont(const QWidget* widget, int pixelSize, QFont::Weight weight = QFont::Normal);
QFont sizedMonospaceFont(int pixelSize);

// Asks before something that cannot be undone: the text, "Cancel" and a red button with the
// confirming label. True only for that button; a click outside is "Cancel".
bool confirmDestructive(QWidget* parent, const QString& title, const QString& text,
                        const QString& confirmLabel);

}  // namespace orbisane::views
