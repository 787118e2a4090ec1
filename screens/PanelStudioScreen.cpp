#include "screens/PanelStudioScreen.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "core/Identifiers.h"
#include "utils/Text.h"
#include "views/clipart/ClipartGalleryDialog.h"
#include "views/clipart/ClipartImageAsset.h"
#include "views/controls/ProjectManagerDialogWidgets.h"
#include "views/forms/FormBuilder.h"

namespace orbisane::screens {

void PanelStudioScreenState::resetForm() {
  static_cast<PanelStudioForm&>(*this) = PanelStudioForm{};
  editingIndex.reset();
  editingPanelId.clear();
}

PanelStudioScreen::PanelStudioScreen(std::function<void()> onClose, std::vector<PanelSpec>& panels,
                                     std::function<void(const std::string&)> onPanelSaved,
                                     std::function<void(const std::string&)> onPanelRemoved,
                                     std::function<void()> onSave, views::ShowMessage showMessage,
                                     QWidget* parent)
    : QWidget(parent),
      onClose_(std::move(onClose)),
      panels_(panels),
      onPanelSaved_(std::move(onPanelSaved)),
      onPanelRemoved_(std::move(onPanelRemoved)),
      onSave_(std::move(onSave)),
      pickPicture_(
          [showMessage = std::move(showMessage)](QWidget* parent, const std::optional<std::string>& label) {
            return views::ClipartGalleryDialog::pick(parent, label, showMessage);
          }),
      panelForm_(panelForm()) {
  setObjectName("panel-studio-screen");
  buildLayout();
  showTab(state_.tab);
  showForm();
}

void PanelStudioScreen::setPicturePicker(PicturePicker picker) { pickPicture_ = std::move(picker); }

void PanelStudioScreen::setChangeGuard(std::function<bool()> mayChange) { mayChange_ = std::move(mayChange); }

bool PanelStudioScreen::mayChange() const { return !mayChange_ || mayChange_(); }

void PanelStudioScreen::setOverview(std::optional<PanelStudioOverview> overview) {
  overview_ = std::move(overview);
  if (state_.tab == StudioTab::overview) showOverview();
}

void PanelStudioScreen::panelsChanged() {
  if (state_.editingIndex && !editedPanelIsInPlace()) {
    // The list was refilled under the form: the form never goes into another project's panel.
    resetForm();
  }
  showPanelList();
  if (state_.tab == StudioTab::overview) showOverview();
}

bool PanelStudioScreen::editedPanelIsInPlace() const {
  return state_.editingIndex && *state_.editingIndex < panels_.size() &&
         panels_[*state_.editingIndex].id() == state_.editingPanelId;
}

void PanelStudioScreen::submit() {
  const std::string name = text::trim(state_.formName);
  if (name.empty()) return;
  if (!mayChange()) return;
  if (state_.editingIndex && !editedPanelIsInPlace()) {
    panelsChanged();
    return;
  }
  PanelSpec panel;
  if (state_.editingIndex) {
    // Keeps the id, resolution, orientation, theme and colours, which the form does not show.
    panel = panels_[*state_.editingIndex];
  } else {
    panel = panel.with(&PanelSpec::id, newPanelId());
    panel = panel.with(&PanelSpec::resolutionProfile, state_.defaultResolutionProfile);
    panel = panel.with(&PanelSpec::orientation, state_.defaultOrientation);
    // The display theme is one setting of the whole project: a new panel takes the first panel's.
    if (!panels_.empty()) {
      const PanelSpec& first = panels_.front();
      panel = panel.with(&PanelSpec::theme, first.theme());
      panel = panel.with(&PanelSpec::canvasColor, first.canvasColor());
      panel = panel.with(&PanelSpec::headerColor, first.headerColor());
      panel = panel.with(&PanelSpec::fontColor, first.fontColor());
    }
  }
  // The form has read, defaulted and clamped the numbers as they were typed; a number an edited panel
  // brought from its file, outside the form's range and left untouched, is brought within it here.
  panel = panel.with(&PanelSpec::name, name);
  panel = panel.with(&PanelSpec::fontType, state_.formFontType);
  panel = panel.with(&PanelSpec::fontSize,
                     std::clamp(state_.formFontSize, kEditableFontSizes.min, kEditableFontSizes.max));
  panel = panel.with(&PanelSpec::pictureLabel, state_.formPictureLabel);
  panel = panel.with(&PanelSpec::pictureAssetPath, state_.formPicturePath);
  panel = panel.with(&PanelSpec::scale, std::clamp(state_.formScale, PanelStudioForm::kScales.min,
                                                   PanelStudioForm::kScales.max));
  if (state_.editingIndex) {
    panels_[*state_.editingIndex] = panel;
  } else {
    panels_.push_back(panel);
  }
  resetForm();
  showPanelList();
  if (onPanelSaved_) onPanelSaved_(panel.id());
}

void PanelStudioScreen::startEdit(std::size_t index) {
  if (index >= panels_.size()) return;
  const PanelSpec& panel = panels_[index];
  state_.editingIndex = index;
  state_.editingPanelId = panel.id();
  state_.formName = panel.name();
  state_.formFontType = panel.fontType();
  state_.formFontSize = panel.fontSize();
  state_.formScale = panel.scale();
  state_.formPictureLabel = panel.pictureLabel();
  state_.formPicturePath = panel.pictureAssetPath();
  ++formEdit_;
  showForm();
  showPanelList();
}

void PanelStudioScreen::cancelEdit() {
  resetForm();
  showPanelList();
}

void PanelStudioScreen::movePanel(std::size_t index, int step) {
  const auto target = static_cast<std::ptrdiff_t>(index) + step;
  if (index >= panels_.size() || target < 0 || target >= static_cast<std::ptrdiff_t>(panels_.size())) return;
  const auto other = static_cast<std::size_t>(target);
  std::swap(panels_[index], panels_[other]);
  // The edited panel stays in the form wherever it goes.
  if (state_.editingIndex == index) {
    state_.editingIndex = other;
  } else if (state_.editingIndex == other) {
    state_.editingIndex = index;
  }
  showPanelList();
  if (onSave_) onSave_();
}

void PanelStudioScreen::removePanel(std::size_t index) {
  if (index >= panels_.size()) return;
  const std::string id = panels_[index].id();
  panels_.erase(panels_.begin() + static_cast<std::ptrdiff_t>(index));
  if (state_.editingIndex == index) {
    resetForm();
  } else if (state_.editingIndex && *state_.editingIndex > index) {
    --*state_.editingIndex;  // the same panel stays in the form
  }
  showPanelList();
  if (onPanelRemoved_) onPanelRemoved_(id);
}

void PanelStudioScreen::confirmRemovePanel(std::size_t index) {
  if (index >= panels_.size()) return;
  const std::string id = panels_[index].id();
  const QString text = QStringLiteral(
                           "\"%1\" will be deleted together with all its pages and their objects. This "
                           "cannot be undone.")
                           .arg(QString::fromStdString(panels_[index].name()));
  if (!views::confirmDestructive(this, "Delete panel?", text, "Delete")) return;
  // The list may have changed while the question was open: delete the panel that was asked about, at
  // its place while it is still there (two panels of a project file may share one id).
  if (index < panels_.size() && panels_[index].id() == id) {
    removePanel(index);
    return;
  }
  for (std::size_t i = 0; i < panels_.size(); ++i) {
    if (panels_[i].id() == id) {
      removePanel(i);
      return;
    }
  }
}

void PanelStudioScreen::choosePicture() {
  if (!pickPicture_ || !mayChange()) return;  // the gallery imports into the project's library
  const std::optional<ClipartSelection> chosen = pickPicture_(this, state_.formPictureLabel);
  if (!chosen) return;
  state_.formPictureLabel = chosen->name;
  state_.formPicturePath = chosen->path;
  showForm();  // the same edit: the fields stay, the picture is shown and is the base of the next change
  showPicture();
}

void PanelStudioScreen::resetForm() {
  state_.resetForm();
  ++formEdit_;
  showForm();
}

void PanelStudioScreen::showForm() {
  forms::showForm<PanelStudioForm>(
      *formView_, forms::FormKey{"panel-field", std::to_string(formEdit_)}, panelForm_, state_,
      [this](const PanelStudioForm& next, SaveRule) { static_cast<PanelStudioForm&>(state_) = next; });
}

void PanelStudioScreen::showPicture() {
  pictureView_->setPath(QString::fromStdString(state_.formPicturePath.value_or("")));
  pictureView_->setVisible(state_.formPictureLabel.has_value());
  const QString text = state_.formPictureLabel ? QString::fromStdString(*state_.formPictureLabel)
                                               : QStringLiteral("Select picture");
  pictureLabel_->setText(pictureLabel_->fontMetrics().elidedText(text, Qt::ElideRight, kPictureLabelWidth));
  QPalette tone = pictureLabel_->palette();
  tone.setColor(QPalette::WindowText,
                state_.formPictureLabel ? QColor(0x1F, 0x21, 0x29) : QColor(0x9A, 0x9F, 0xAB));
  pictureLabel_->setPalette(tone);
  pictureLabel_->setToolTip(text);
}

void PanelStudioScreen::showPanelList() { replaceContent(panelListHost_, panelList_, buildPanelList()); }

void PanelStudioScreen::replaceContent(QVBoxLayout* host, QWidget*& current, QWidget* next) {
  // The old content goes once the event that got here (perhaps a click inside it) is over.
  if (current != nullptr) {
    host->removeWidget(current);
    current->hide();
    current->setParent(nullptr);
    current->deleteLater();
  }
  current = next;
  host->addWidget(current);
}

}  // namespace orbisane::screens
