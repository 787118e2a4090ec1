#include "theme/AppStyle.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>

#include "theme/Fonts.h"
#include "theme/Palette.h"

namespace orbisane::theme {

namespace {

QString hex(QRgb color) { return QColor::fromRgba(color).name(QColor::HexArgb); }

QPalette applicationPalette() {
  QPalette palette = QApplication::palette();
  const QColor accent = accentColor();
  palette.setColor(QPalette::Window, QColor(0xF4, 0xF4, 0xFA));
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::AlternateBase, QColor(0xF1, 0xEF, 0xFD));
  palette.setColor(QPalette::Text, QColor::fromRgba(kText));
  palette.setColor(QPalette::WindowText, QColor::fromRgba(kText));
  palette.setColor(QPalette::ButtonText, QColor::fromRgba(kText));
  palette.setColor(QPalette::Button, QColor(0xEE, 0xEC, 0xF8));
  palette.setColor(QPalette::Highlight, accent);
  palette.setColor(QPalette::HighlightedText, Qt::white);
  palette.setColor(QPalette::Link, accent);
  palette.setColor(QPalette::PlaceholderText, QColor(0x8A, 0x88, 0x96));
  palette.setColor(QPalette::ToolTipBase, QColor(0x2A, 0x2D, 0x36));
  palette.setColor(QPalette::ToolTipText, Qt::white);
  return palette;
}

}  // namespace

const QString& styleSheet() {
  static const QString sheet =
      QStringLiteral(
          // Text inputs and drop-downs: white, a thin grey outline with rounded corners, an accent
          // outline while focused.
          "QLineEdit, QComboBox, QSpinBox, QDoubleSpinBox {"
          "  background: white; color: %1; border: 1px solid %2; border-radius: 8px; padding: 0 10px;"
          "  selection-background-color: %3; selection-color: white; }"
          "QLineEdit:focus, QComboBox:focus, QComboBox:on, QSpinBox:focus, QDoubleSpinBox:focus {"
          "  border: 2px solid %3; padding: 0 9px; }"
          "QLineEdit:disabled, QComboBox:disabled { background: #F4F5F8; color: #9A9DA8; }"
          // A number field whose text is no number it can take.
          "QLineEdit[notANumber=\"true\"] { border: 1px solid #D93636; }"
          "QLineEdit[notANumber=\"true\"]:focus { border: 2px solid #D93636; padding: 0 9px; }"
          "QComboBox::drop-down { subcontrol-origin: padding; subcontrol-position: center right;"
          "  border: none; width: 28px; }"
          "QComboBox::down-arrow { image: url(:/assets/icons/chevron-down.svg); width: 20px; height: 20px; }"
          // The open list of a drop-down: dark text on white; the entry under the pointer takes the
          // palette's highlight, white on the accent colour.
          "QComboBox QAbstractItemView { background: white; color: %1; border: 1px solid %2; outline: 0;"
          "  padding: 4px 0; }"
          // Scroll bars: a grey handle that shows on white and on the dark canvas alike.
          "QScrollBar:vertical { background: transparent; width: 12px; margin: 0; }"
          "QScrollBar:horizontal { background: transparent; height: 12px; margin: 0; }"
          "QScrollBar::handle { background: #A6787C8C; border-radius: 4px; margin: 2px; }"
          "QScrollBar::handle:hover, QScrollBar::handle:pressed { background: #D95A5E6B; }"
          "QScrollBar::handle:vertical { min-height: 32px; }"
          "QScrollBar::handle:horizontal { min-width: 32px; }"
          "QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; border: none; background: none; "
          "}"
          "QScrollBar::add-page, QScrollBar::sub-page { background: none; }"
          // Buttons: plain (white with an outline), filled in the accent colour, or red for deletions.
          "QPushButton { background: white; color: #30323B; border: 1px solid %2; border-radius: 6px;"
          "  padding: 7px 18px; }"
          "QPushButton:hover { background: #F3F4F8; }"
          "QPushButton:disabled { color: #B4B7C0; background: #F6F7F9; border-color: #E4E6EE; }"
          "QPushButton[look=\"accent\"] { background: %3; color: white; border: none; font-weight: 600; }"
          "QPushButton[look=\"accent\"]:hover { background: %4; }"
          "QPushButton[look=\"accent\"]:disabled { background: #C9C0FA; }"
          "QPushButton[look=\"destructive\"] { background: #D93636; color: white; border: none;"
          "  font-weight: 600; }"
          "QPushButton[look=\"destructive\"]:hover { background: #E04E4E; }"
          "QToolTip { background: #2A2D36; color: white; border: none; border-radius: 4px; padding: 4px 8px; "
          "}")
          .arg(hex(kText), hex(kInputBorder), accentColor().name(), accentColor().lighter(112).name());
  return sheet;
}

void applyApplicationStyle() {
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  QApplication::setPalette(applicationPalette());
  QApplication::setFont(interfaceFont(10));
  qApp->setStyleSheet(styleSheet());
}

}  // namespace orbisane::theme
