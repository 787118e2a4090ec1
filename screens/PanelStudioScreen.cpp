#include "screens/PanelStudioScreen.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "core/Identifiers.h"
#include "theme/Fonts.h"
#include "utils/Numbers.h"
#include "utils/Text.h"
#include "views/clipart/ClipartGalleryDialog.h"
#include "views/clipart/ClipartImageAsset.h"
#include "views/controls/ProjectManagerDialogWidgets.h"

namespace orbisane::screens {

void PanelStudioScreenState::resetForm() {
  formName.clear();
  formFontType = "Georgia Bold";
  formFontSize = "16";
  formScale = "100";
  formPictureLabel.reset();
  formPicturePath.reset();
  editingIndex.reset();
  editingPanelId.clear();
}

PanelStudioScreen::PanelStudioScreen(std::function<void()> onClose, std::vector<PanelSpec>& panels,
                                     std::function<void(const std::string&)> onPanelSaved,
                                     std::function<void(const std::string&)> onPanelRemoved,
                                     std::function<void()> onSave, QWidget* parent)
    : QWidget(parent),
      onClose_(std::move(onClose)),
      panels_(panels),
      onPanelSaved_(std::move(onPanelSaved)),
      onPanelRemoved_(std::move(onPanelRemoved)),
      onSave_(std::move(onSave)),
      pickPicture_(&views::ClipartGalleryDialog::pick) {
  setObjectName("panel-studio-screen");
  buildLayout();
  showTab(state_.tab);
  showForm();
}

void PanelStudioScreen::setPicturePicker(PicturePicker picker) { pickPicture_ = std::move(picker); }

void PanelStudioScreen::setOverview(std::optional<PanelStudioOverview> overview) {
  overview_ = std::move(overview);
  showOverview();
}

void PanelStudioScreen::panelsChanged() {
  if (state_.editingIndex && !editedPanelIsInPlace()) {
    // The list was refilled under the form: the form never goes into another project's panel.
    resetForm();
  }
  showPanelList();
  showOverview();
}

bool PanelStudioScreen::editedPanelIsInPlace() const {
  return state_.editingIndex && *state_.editingIndex < panels_.size() &&
         panels_[*state_.editingIndex].id == state_.editingPanelId;
}

void PanelStudioScreen::submit() {
  const std::string name = text::trim(state_.formName);
  if (name.empty()) return;
  if (state_.editingIndex && !editedPanelIsInPlace()) {
    panelsChanged();
    return;
  }
  PanelSpec panel;
  if (state_.editingIndex) {
    // Keeps the id, resolution, orientation, theme and colours, which the form does not show.
    panel = panels_[*state_.editingIndex];
  } else {
    panel.id = newPanelId();
    panel.resolutionProfile = state_.defaultResolutionProfile;
    panel.orientation = state_.defaultOrientation;
    // The display theme is one setting of the whole project: a new panel takes the first panel's.
    if (!panels_.empty()) {
      const PanelSpec& first = panels_.front();
      panel.theme = first.theme;
      panel.canvasColor = first.canvasColor;
      panel.headerColor = first.headerColor;
      panel.fontColor = first.fontColor;
    }
  }
  panel.name = name;
  panel.fontType = state_.formFontType;
  panel.fontSize = wholeNumberOr(state_.formFontSize, kDefaultFontSize, 10, 32);
  panel.pictureLabel = state_.formPictureLabel;
  panel.pictureAssetPath = state_.formPicturePath;
  panel.scale = wholeNumberOr(state_.formScale, kDefaultScale, 25, 300);
  if (state_.editingIndex) {
    panels_[*state_.editingIndex] = panel;
  } else {
    panels_.push_back(panel);
  }
  resetForm();
  showPanelList();
  showOverview();
  if (onPanelSaved_) onPanelSaved_(panel.id);
}

void PanelStudioScreen::startEdit(std::size_t index) {
  if (index >= panels_.size()) return;
  const PanelSpec& panel = panels_[index];
  state_.editingIndex = index;
  state_.editingPanelId = panel.id;
  state_.formName = panel.name;
  state_.formFontType = panel.fontType;
  state_.formFontSize = std::to_string(panel.fontSize);
  state_.formScale = std::to_string(panel.scale);
  state_.formPictureLabel = panel.pictureLabel;
  state_.formPicturePath = panel.pictureAssetPath;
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
  const std::string id = panels_[index].id;
  panels_.erase(panels_.begin() + static_cast<std::ptrdiff_t>(index));
  if (state_.editingIndex == index) {
    resetForm();
  } else if (state_.editingIndex && *state_.editingIndex > index) {
    --*state_.editingIndex;  // the same panel stays in the form
  }
  showPanelList();
  showOverview();
  if (onPanelRemoved_) onPanelRemoved_(id);
}

void PanelStudioScreen::confirmRemovePanel(std::size_t index) {
  if (index >= panels_.size()) return;
  const std::string id = panels_[index].id;
  const QString text = QStringLiteral(
                           "\"%1\" will be deleted together with all its pages and their objects. This "
                           "cannot be undone.")
                           .arg(QString::fromStdString(panels_[index].name));
  if (!views::confirmDestructive(this, "Delete panel?", text, "Delete")) return;
  // The list may have changed while the question was open: delete the panel that was asked about.
  for (std::size_t i = 0; i < panels_.size(); ++i) {
    if (panels_[i].id == id) {
      removePanel(i);
      return;
    }
  }
}

void PanelStudioScreen::choosePicture() {
  if (!pickPicture_) return;
  const std::optional<ClipartSelection> chosen = pickPicture_(this, state_.formPictureLabel);
  if (!chosen) return;
  state_.formPictureLabel = chosen->name;
  state_.formPicturePath = chosen->path;
  showPicture();
}

void PanelStudioScreen::resetForm() {
  state_.resetForm();
  showForm();
}

void PanelStudioScreen::showForm() {
  nameField_->setText(QString::fromStdString(state_.formName));
  const QString fontType = QString::fromStdString(state_.formFontType);
  // A panel read from a file may carry a font type the list does not offer; the form keeps it while
  // that panel is edited, and the list is the four font types again afterwards.
  const QSignalBlocker quiet(fontTypeField_);
  fontTypeField_->clear();
  fontTypeField_->addItems(theme::panelFontTypes());
  if (fontTypeField_->findText(fontType) < 0) fontTypeField_->addItem(fontType);
  fontTypeField_->setCurrentText(fontType);
  fontSizeField_->setText(QString::fromStdString(state_.formFontSize));
  scaleField_->setText(QString::fromStdString(state_.formScale));
  submitButton_->setText(state_.editingIndex ? "Save" : "Add");
  cancelButton_->setVisible(state_.editingIndex.has_value());
  showPicture();
}

void PanelStudioScreen::showPicture() {
  pictureView_->setPath(QString::fromStdString(state_.formPicturePath.value_or("")));
  pictureView_->setVisible(state_.formPictureLabel.has_value());
  const QString text = state_.formPictureLabel ? QString::fromStdString(*state_.formPictureLabel)
                                               : QStringLiteral("Select picture");
  pictureLabel_->setText(pictureLabel_->fontMetrics().elidedText(text, Qt::ElideRight, kPictureLabelWidth));
  pictureLabel_->setStyleSheet(state_.formPictureLabel ? "color: #1F2129;" : "color: #9A9FAB;");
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
