/*
 * Builds a device's list row as one flat button with labels laid out inside it: icon, name over
 * detail, and the disabled mark. The row comes back without a parent and with no click handler, so
 * the caller places it and connects it.
 */
#include "views/forms/DeviceListParts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "theme/Fonts.h"
#include "theme/Icons.h"
#include "views/controls/DialogParts.h"

namespace orbisane::forms {

QPushButton* deviceListRow(const std::string& key, const DeviceRow& look, qreal pixelRatio) {
  // With key "modbus" and id "7" the row is "modbus-row-7", but its name label is
  // "modbus-row-name" in every row, so search for labels from their row.
  const QString prefix = QString::fromStdString(key) + "-row-";
  auto* row = new QPushButton;
  row->setObjectName(prefix + look.id);
  row->setFlat(true);
  // In a dialog, push buttons are auto-default, and Enter could otherwise press a focused row.
  row->setAutoDefault(false);
  row->setMinimumHeight(44);
  row->setCursor(Qt::PointingHandCursor);
  row->setStyleSheet("QPushButton { border: none; background: transparent; text-align: left; }");
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(8, 4, 8, 4);
  auto* icon = new QLabel(row);
  if (!look.iconName.isEmpty()) icon->setObjectName(look.iconName);
  icon->setPixmap(look.icon);
  line->addWidget(icon);
  auto* texts = new QVBoxLayout;
  texts->setSpacing(0);
  auto* name = new QLabel(look.title, row);
  name->setObjectName(prefix + "name");
  // Keeps a name such as "<b>Lamp</b>" literal, where QLabel would otherwise detect markup.
  name->setTextFormat(Qt::PlainText);
  QFont bold = theme::interfaceFont();
  bold.setWeight(look.titleWeight);
  name->setFont(bold);
  texts->addWidget(name);
  auto* detail = new QLabel(look.detail, row);
  detail->setObjectName(prefix + look.detailName);
  detail->setTextFormat(Qt::PlainText);
  detail->setFont(theme::monospaceFont(8));
  views::muteLabel(detail, 0.9);
  texts->addWidget(detail);
  line->addLayout(texts, 1);
  auto* hidden = new QLabel(row);
  hidden->setObjectName(prefix + "disabled");
  hidden->setPixmap(theme::iconPixmap("visibility_off", 16, kDeviceRowGrey, pixelRatio));
  // A hidden label takes no space in the layout, so an enabled device's texts get that width.
  hidden->setVisible(!look.enabled);
  line->addWidget(hidden);
  for (QLabel* label : {icon, name, detail, hidden}) label->setAttribute(Qt::WA_TransparentForMouseEvents);
  return row;
}

}  // namespace orbisane::forms
