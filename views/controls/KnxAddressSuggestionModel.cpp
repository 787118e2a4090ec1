/*
 * Presents the suggestion filter as a Qt list model. The filter holds the addresses and yields the
 * rows for the current text; each change to it runs between beginResetModel() and endResetModel(),
 * so attached views drop their old indexes and read the rows afresh.
 */
#include "views/controls/KnxAddressSuggestionModel.h"

#include <QSize>
#include <QTextDocument>

#include "models/KnxAddressSuggestions.h"

namespace orbisane::views {

KnxAddressSuggestionModel::KnxAddressSuggestionModel(QObject* parent) : QAbstractListModel(parent) {}

void KnxAddressSuggestionModel::setAddresses(KnxAddressSuggestionFilter::SharedList addresses) {
  beginResetModel();
  filter_.setAddresses(std::move(addresses));
  endResetModel();
}

bool KnxAddressSuggestionModel::setText(const QString& text) {
  const std::string typed = text.toStdString();
  // The field asks again whenever it gets the focus; a reset for the same text would lose the
  // highlight for nothing.
  if (filter_.holds(typed)) return false;
  beginResetModel();
  filter_.setText(typed);
  endResetModel();
  return true;
}

void KnxAddressSuggestionModel::setAddressOnly(bool addressOnly) {
  beginResetModel();
  addressOnly_ = addressOnly;
  endResetModel();
}

QString KnxAddressSuggestionModel::addressAt(int row) const {
  return QString::fromStdString(filter_.at(static_cast<std::size_t>(row)).address());
}

int KnxAddressSuggestionModel::rowCount(const QModelIndex& parent) const {
  // A flat list: a valid parent is itself a row, and rows have no children.
  return parent.isValid() ? 0 : static_cast<int>(filter_.size());
}

QVariant KnxAddressSuggestionModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  switch (role) {
    case Qt::DisplayRole:
      if (addressOnly_) return addressAt(index.row());
      return QString::fromStdString(knxSuggestionText(filter_.at(static_cast<std::size_t>(index.row()))));
    case Qt::ToolTipRole:
      // Escaped: Qt would take an imported name that looks like markup ("<b>Hall</b>") as rich text.
      return Qt::convertFromPlainText(data(index, Qt::DisplayRole).toString(), Qt::WhiteSpaceNormal);
    // The field computes its panel's height from the same constant, so both must use one value.
    case Qt::SizeHintRole: return QSize(0, kRowHeight);
    case AddressRole: return addressAt(index.row());
    case KeyRole: return kKeyPrefix + addressAt(index.row());
    default: return {};
  }
}

}  // namespace orbisane::views
