#pragma once

#include <vector>

#include <QAbstractListModel>

#include "models/KnxAddressSuggestionFilter.h"
#include "orbisane_app_export.h"

namespace orbisane::views {

// The rows of a KNX address field's suggestion list: the imported addresses that fit the field's
// text, in the imported order. A row shows the address, " - " and the name, then " - " and the
// datapoint type unless that is "Unknown" (or the address alone, setAddressOnly); its key is
// "knx-address-suggestion-" and the address.
class ORBISANE_APP_EXPORT KnxAddressSuggestionModel : public QAbstractListModel {
  Q_OBJECT
 public:
  enum Role { AddressRole = Qt::UserRole, KeyRole };
  static constexpr int kRowHeight = 24;
  static constexpr const char* kKeyPrefix = "knx-address-suggestion-";

  explicit KnxAddressSuggestionModel(QObject* parent = nullptr);

  void setAddresses(KnxAddressSuggestionFilter::SharedList addresses);
  const std::vector<KnxGroupAddress>& addresses() const { return filter_.addresses(); }
  const KnxAddressSuggestionFilter::SharedList& sharedAddresses() const { return filter_.sharedAddresses(); }
  // Filters the rows for the field's text; true when the rows were made again (the highlight is then
  // gone).
  bool setText(const QString& text);
  // Rows that show the address alone, without its name or datapoint type.
  void setAddressOnly(bool addressOnly);

  QString addressAt(int row) const;
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  KnxAddressSuggestionFilter filter_;
  bool addressOnly_ = false;
};

}  // namespace orbisane::views
