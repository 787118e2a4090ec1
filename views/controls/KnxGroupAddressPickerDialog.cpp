/*
 * Shows group addresses as a searchable tree beside a details pane and returns the one picked. The
 * view follows three pieces of state: showRows() builds the tree from query_ and expanded_, and
 * showDetails() builds the pane from selected_. A tap on an address only selects it; a double tap
 * or the Set button goes through set(), which stores the result and closes the dialog.
 * buildLayout() has to run before both show methods, because they fill the widgets it makes.
 */
#include "views/controls/KnxGroupAddressPickerDialog.h"

#include <functional>

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "theme/Fonts.h"
#include "theme/Icons.h"
#include "theme/Palette.h"
#include "utils/Text.h"
#include "views/controls/DialogParts.h"
#include "views/controls/OutsideClickClose.h"
#include "views/controls/PlainTextToolTip.h"
#include "views/controls/RetiredWidget.h"
#include "views/controls/RowsTogether.h"
#include "views/controls/TappableRow.h"

namespace orbisane::views {

namespace {

const QColor kGrey(0x6B, 0x70, 0x80);
const QColor kText(0x1F, 0x23, 0x30);

// One row of the tree: an arrow or a dot, then the label; a tap and a double tap are handed on.
class TreeRow : public TappableRow<> {
 public:
  // The row keeps its own copy of the node, because the list it was built from lives only as long
  // as the showRows() call.
  TreeRow(const KnxTreeNode& node, std::function<void()> onTap, std::function<void()> onDoubleTap)
      : TappableRow(std::move(onTap), std::move(onDoubleTap)), node_(node) {
    const bool group = node.kind != KnxTreeNode::Kind::Address;
    setObjectName(QString::fromStdString((group ? "knx-picker-group-" : "knx-picker-ga-") + node.key));
    setCursor(Qt::PointingHandCursor);
    setFont(theme::pixelSized(theme::monospaceFont(), group ? 13 : 12.5,
                              group ? std::optional(QFont::DemiBold) : std::nullopt));
    // Measured after setFont(), so the height fits the font the row really uses.
    setFixedHeight(fontMetrics().height() + 10);
    setToolTip(QString::fromStdString(node.label));
    showToolTipAsPlainText(this);  // an imported name may look like markup ("<b>Hall</b>")
  }
  const KnxTreeNode& node() const { return node_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (selected()) {
      QColor tint = theme::accentColor();
      tint.setAlphaF(0.18);
      painter.fillRect(rect(), tint);
    }
    const int indent = node_.kind == KnxTreeNode::Kind::Main     ? 0
                       : node_.kind == KnxTreeNode::Kind::Middle ? 18
                                                                 : 36;
    // The mark is 16 pixels square and moves right with the level. For a middle group it spans x
    // 24 to 40 and the label starts at 46; for an address it spans 42 to 58 and the label starts
    // at 64.
    const QRectF mark(6 + indent, (height() - 16) / 2.0, 16, 16);
    if (node_.kind == KnxTreeNode::Kind::Address) {
      painter.setPen(Qt::NoPen);
      painter.setBrush(kGrey);
      painter.drawEllipse(mark.center(), 2.5, 2.5);
    } else {
      theme::paintIcon(painter, node_.open ? "expand_more" : "chevron_right", mark, kGrey);
    }
    painter.setPen(kText);
    const QRect textBox = rect().adjusted(int(mark.right()) + 6, 0, -6, 0);
    painter.drawText(
        textBox, Qt::AlignVCenter | Qt::AlignLeft,
        fontMetrics().elidedText(QString::fromStdString(node_.label), Qt::ElideRight, textBox.width()));
  }

 private:
  KnxTreeNode node_;
};

// The box is returned without a parent; the layout it is added to gives it one.
QWidget* detailLine(const QString& caption, const std::string& value) {
  auto* box = new QWidget;
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(2);
  column->addWidget(mutedLabel(caption, 0.85));
  auto* shown = new QLabel(QString::fromStdString(value));
  shown->setTextFormat(Qt::PlainText);  // an imported name may look like markup ("<b>Hall</b>")
  shown->setFont(theme::pixelSized(theme::monospaceFont(), 12.5));
  shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
  shown->setWordWrap(true);
  column->addWidget(shown);
  return box;
}

QLabel* greyCentred(const QString& text) {
  QLabel* label = mutedLabel(text);
  label->setAlignment(Qt::AlignCenter);
  return label;
}

}  // namespace

// tree_ is built from the member addresses_, since the parameter of nearly the same name has been
// moved from by then. Members are initialised in the order of their declaration, so addresses_
// must be declared before tree_.
KnxGroupAddressPickerDialog::KnxGroupAddressPickerDialog(std::vector<KnxGroupAddress> addresses,
                                                         const std::string& initialText,
                                                         KnxGroupNameMap names, QWidget* parent)
    : QDialog(parent), addresses_(std::move(addresses)), names_(std::move(names)), tree_(addresses_) {
  // The text already in the caller's field decides which address is selected and which groups are
  // open at the start.
  KnxGroupAddressTree::Start start = tree_.startFor(addresses_, initialText);
  selected_ = std::move(start.selected);
  expanded_ = std::move(start.expanded);
  setObjectName("knx-picker-dialog");
  setWindowTitle("KNX group addresses");
  setModal(true);
  setFixedSize(760, 520);
  styleAsWhiteDialog(this);
  closeOnOutsideClick(this);
  buildLayout();
  showRows();
  showDetails();
  search_->setFocus();
}

void KnxGroupAddressPickerDialog::buildLayout() {
  QVBoxLayout* layout = dialogColumn(this, 12);
  QWidget* title = dialogTitleRow("KNX group addresses", QIcon(), "Close", [this] { reject(); });
  // The title row is built elsewhere, so its label is looked up and the font is set only if one is
  // found.
  if (auto* heading = title->findChild<QLabel*>()) heading->setFont(theme::pixelFont(16, QFont::DemiBold));
  layout->addWidget(title);

  search_ = new QLineEdit;
  search_->setObjectName("knx-picker-search");
  search_->setPlaceholderText("Search by address, name or datapoint type");
  search_->setFont(theme::pixelFont(13));
  search_->addAction(theme::icon("search", kGrey, 18), QLineEdit::LeadingPosition);
  connect(search_, &QLineEdit::textChanged, this, [this](const QString& text) {
    // Trimmed and in lower case, " Hall " searches as "hall". Spaces alone give an empty query,
    // which counts as no search.
    query_ = text::toLowerCase(text::trim(text.toStdString()));
    showRows();
  });
  layout->addWidget(search_);

  auto* panes = new QHBoxLayout;
  panes->setSpacing(14);
  auto* scroll = new QScrollArea;
  scroll->setObjectName("knx-picker-tree");
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::StyledPanel);
  auto* holder = new QWidget;
  auto* holderColumn = new QVBoxLayout(holder);
  holderColumn->setContentsMargins(0, 4, 0, 4);
  holderColumn->setSpacing(0);
  // The rows have a widget of their own, so showRows() can clear its whole layout without touching
  // the "no match" label below it.
  rows_ = new QWidget;
  auto* rowsColumn = new QVBoxLayout(rows_);
  rowsColumn->setContentsMargins(0, 0, 0, 0);
  rowsColumn->setSpacing(0);
  holderColumn->addWidget(rows_);
  empty_ = greyCentred("No group address matches.");
  holderColumn->addWidget(empty_, 1);
  holderColumn->addStretch(1);
  scroll->setWidget(holder);
  panes->addWidget(scroll, 5);

  details_ = new QWidget;
  details_->setObjectName("knx-picker-details");
  auto* detailsColumn = new QVBoxLayout(details_);
  detailsColumn->setContentsMargins(0, 0, 0, 0);
  panes->addWidget(details_, 3);
  layout->addLayout(panes, 1);
}

void KnxGroupAddressPickerDialog::showRows() {
  auto* column = static_cast<QVBoxLayout*>(rows_->layout());
  // The old rows go once the event that got here (perhaps a tap on one of them) is over.
  retireLayoutContents(column);
  const std::vector<KnxTreeNode> nodes = tree_.visibleNodes(query_, expanded_, names_);
  std::vector<QWidget*> rows;
  rows.reserve(nodes.size());
  for (const KnxTreeNode& node : nodes) rows.push_back(buildRow(node));
  if (QWidget* box = addRowsTogether(column, rows)) box->show();  // at once, not once the events are handled
  empty_->setVisible(nodes.empty());
}

QWidget* KnxGroupAddressPickerDialog::buildRow(const KnxTreeNode& node) {
  // Both handlers capture the node by value; a reference would dangle once showRows() returns and
  // its vector is gone.
  auto* row = new TreeRow(
      node, [this, node] { tap(node); },
      [this, node] {
        // A node without an address has nothing to pick, so a double tap on it does nothing here.
        if (node.address) set(*node.address);
      });
  row->setSelected(node.address && selected_ && node.address->address == selected_->address);
  return row;
}

void KnxGroupAddressPickerDialog::tap(const KnxTreeNode& node) {
  // Selecting an address leaves the row widgets in place; only opening or closing a group builds
  // the tree again.
  if (node.kind == KnxTreeNode::Kind::Address) {
    selected_ = node.address;
    // The rows sit in a box below rows_, beside their own labels. A row is no QObject class of its own,
    // so only a dynamic_cast tells a row from the widgets around it.
    for (QWidget* widget : rows_->findChildren<QWidget*>()) {
      if (auto* row = dynamic_cast<TreeRow*>(widget))
        row->setSelected(row->node().address && row->node().address->address == selected_->address);
    }
    showDetails();
    return;
  }
  // expanded_ stays unchanged during a search, so the groups open before it are open again once
  // the query is cleared.
  if (!query_.empty()) return;  // while searching every group is open
  // erase() returns how many keys it removed. With "1" open, a tap removes it and gives 1; the
  // next tap gives 0, so the key is inserted and the group opens again.
  if (!expanded_.erase(node.key)) expanded_.insert(node.key);
  showRows();
}

// Closing through reject() does not come here, so no address is stored then.
void KnxGroupAddressPickerDialog::set(const KnxGroupAddress& address) {
  result_ = address.address();
  accept();
}

void KnxGroupAddressPickerDialog::showDetails() {
  auto* column = static_cast<QVBoxLayout*>(details_->layout());
  // takeAt() gives up the item, and an item does not own its widget, so both are deleted; the
  // stretch has no widget, and deleting null does nothing. Deleting at once works because the
  // calls come from the constructor or a tap in the tree, not from a widget inside this pane.
  while (QLayoutItem* item = column->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  if (!selected_) {
    column->addWidget(greyCentred("Select a group address."), 1);
    return;
  }
  column->setSpacing(10);
  column->addWidget(detailLine("Address", selected_->address()));
  column->addWidget(detailLine("Name", selected_->name()));
  if (selected_->dpt() != "Unknown") column->addWidget(detailLine("Datapoint type", selected_->dpt()));
  // A missing and an empty description are treated alike: neither gets a line.
  if (selected_->description() && !selected_->description()->empty()) {
    column->addWidget(detailLine("Description", *selected_->description()));
  }
  column->addStretch(1);
  QPushButton* setButton = accentButton("Set");
  setButton->setObjectName("knx-picker-set");
  setButton->setIcon(theme::icon("check", Qt::white, 18));
  // The button carries its own copy of the address. Each new selection builds the pane again, so
  // the copy matches the details shown above it.
  const KnxGroupAddress chosen = *selected_;
  connect(setButton, &QPushButton::clicked, this, [this, chosen] { set(chosen); });
  column->addWidget(setButton);
}

std::optional<std::string> showKnxGroupAddressPicker(QWidget* parent, const std::string& currentText,
                                                     const std::vector<KnxGroupAddress>& addresses) {
  // The dialog works on its own copy of the addresses, because exec() runs a nested event loop
  // during which the caller's list could be replaced.
  KnxGroupAddressPickerDialog dialog(addresses, currentText, KnxGroupNames::names, parent);
  dialog.exec();
  return dialog.result();
}

}  // namespace orbisane::views
