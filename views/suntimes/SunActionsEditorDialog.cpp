/*
 * Edits the sun actions of one section on a copy that the list holds. The constructor copies the
 * request, fills the list from its rows and has buildDetail make the form of a selected row. An
 * edit goes from that form to replaceSelected, which puts the changed row into the list and then
 * refreshes the form. runSunActionsEditor wraps all this in a blocking call and takes the rows
 * only after acceptance.
 */
#include "views/suntimes/SunActionsEditorDialog.h"

#include <QIcon>
#include <QVBoxLayout>

#include "views/controls/DialogFooter.h"
#include "views/controls/DialogParts.h"
#include "views/controls/ProjectKnxAddressesScope.h"
#include "views/forms/ListForm.h"
#include "views/suntimes/SunActionRowForm.h"

namespace orbisane::views::suntimes {

namespace {

using Row = SunActionRow;

constexpr int kMaxWidth = 940;
constexpr int kMaxHeight = 580;
constexpr int kListWidth = 320;
constexpr int kCaptionWidth = 140;

const SunEventCatalogue& catalogueOf(const SunActionsEditorRequest& request) {
  // Static, so that the reference returned for a missing catalogue stays valid in the functions
  // that keep it.
  static const SunEventCatalogue none;
  return request.catalogue != nullptr ? *request.catalogue : none;
}

// A new action of the selected row's event, or of the catalogue's first event; none without an event.
std::optional<Row> newRow(const SunEventCatalogue& catalogue, const std::vector<Row>& rows,
                          std::optional<std::size_t> selected) {
  std::string eventId;
  if (selected)
    eventId = rows[*selected].eventId;
  else if (!catalogue.empty())
    eventId = std::string(catalogue.front().first);
  // Also reached when the selected row itself has an empty event id; the catalogue's first event
  // is not tried then.
  if (eventId.empty()) return std::nullopt;
  return Row{eventId, KnxAction{}.with(&KnxAction::id, generateId())};
}

Row clonedRow(const Row& source) {
  const std::string& name = source.action.name();
  // The copy gets an id of its own. An unnamed action stays unnamed, so that its row still reads
  // "(no name)" and not " (copy)".
  return Row{source.eventId, source.action.with(&KnxAction::id, generateId())
                                 .with(&KnxAction::name, name.empty() ? std::string() : name + " (copy)")};
}

// The row and newItemFor functions keep a reference to the catalogue, so it must outlive the list.
// The request holds just a pointer to it, and copying the request does not prolong its life.
forms::ListFormSpec<Row> listSpec(const SunEventCatalogue& catalogue) {
  forms::ListFormSpec<Row> spec;
  spec.key = "sun-actions";
  spec.emptyText = "Press Add to create the first action.";
  spec.emptyListText = "No actions yet.";
  spec.emptyListButton.clear();
  spec.look.wordedButtons = true;
  spec.look.listWidth = kListWidth;
  spec.look.scrolledDetail = true;
  spec.row = [&catalogue](const Row& row, std::size_t index) {
    return forms::ListRow{sunActionRowText(row, index, catalogue), {}, false};
  };
  spec.newItemFor = [&catalogue](const std::vector<Row>& rows, std::optional<std::size_t> selected) {
    return newRow(catalogue, rows, selected);
  };
  spec.clone = [](const Row& source, const std::vector<Row>&) { return clonedRow(source); };
  spec.clonePlace = forms::ClonePlace::AfterSource;
  spec.afterRemove = forms::SelectAfterRemove::SamePlace;
  // Keeps a row among those of its event. With rows of events A, A, B, the second may swap with
  // the first but not with the third.
  spec.movable = [](const std::vector<Row>& rows, std::size_t from, std::size_t to) {
    return rows[from].eventId == rows[to].eventId;
  };
  return spec;
}

}  // namespace

SunActionsEditorDialog::SunActionsEditorDialog(const SunActionsEditorRequest& request, QWidget* parent)
    : QDialog(parent != nullptr ? parent : request.parent), request_(request) {
  setObjectName("sun-actions-editor");
  const QString title = QString::fromStdString(request.sectionTitle + " - Actions");
  setWindowTitle(title);
  setModal(true);
  styleAsWhiteDialog(this);
  resize(kMaxWidth, kMaxHeight);
  // The opening size is also the largest one: the dialog can be made smaller but not larger.
  setMaximumSize(kMaxWidth, kMaxHeight);
  new ProjectKnxAddressesScope(this, request.knxGroupAddresses);
  QVBoxLayout* layout = dialogColumn(this, 12);
  layout->addWidget(dialogTitleRow(title, QIcon(), "Cancel", [this] { reject(); }));
  forms::ListFormSpec<Row> spec = listSpec(catalogueOf(request_));
  spec.detail = [this](const Row& row) { return buildDetail(row); };
  list_ = new forms::ListForm<Row>(std::move(spec), request.rows, {}, this);
  layout->addWidget(list_, 1);
  layout->addWidget(buildFooter());
}

// Defined here, where the form types are complete; the header only declares them.
SunActionsEditorDialog::~SunActionsEditorDialog() = default;

const std::vector<SunActionRow>& SunActionsEditorDialog::rows() const { return list_->items(); }

// The selected row's fields, made anew each time a row is selected, so that its texts start from it.
QWidget* SunActionsEditorDialog::buildDetail(const SunActionRow& row) {
  // The save rule that comes with an edit is ignored, because each edit goes straight into the
  // list's copy and nothing leaves the dialog before OK.
  forms::FormLayout layout;
  layout.captionWidth = kCaptionWidth;
  auto* form = forms::buildForm<Row>(
      forms::FormKey{"sun-action", row.action.id(), {}},
      sunActionRowForm(catalogueOf(request_), request_.eventOffsets), row,
      [this](const Row& next, SaveRule) { replaceSelected(next); }, layout);
  form->setObjectName("sun-action-form");
  // Held in a QPointer, which turns null when the form is deleted, so replaceSelected can test it
  // before use.
  detail_ = form;
  return form;
}

void SunActionsEditorDialog::replaceSelected(const SunActionRow& next) {
  // list_ is null until the ListForm constructor has returned, and later there may be no
  // selection. In both cases the edit has no row to go to and is dropped.
  const std::optional<std::size_t> at = list_ != nullptr ? list_->selected() : std::nullopt;
  if (!at) return;
  std::vector<Row> rows = list_->items();
  rows[*at] = next;
  list_->setItems(std::move(rows));
  // The value's text fields show what the drop-down of another kind wrote.
  if (detail_) detail_->showStoredChanges();
}

QWidget* SunActionsEditorDialog::buildFooter() {
  return dialogFooter(this, {{"Cancel", "sun-actions-cancel", [this] { reject(); }},
                             {"OK", "sun-actions-ok", [this] { accept(); }}});
}

std::optional<std::vector<SunActionRow>> runSunActionsEditor(const SunActionsEditorRequest& request) {
  SunActionsEditorDialog dialog(request, request.parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // Copies the rows out before the dialog, and with it the list that owns them, is destroyed.
  return dialog.rows();
}

}  // namespace orbisane::views::suntimes
