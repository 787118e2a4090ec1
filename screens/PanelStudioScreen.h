#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QWidget>

#include "models/ClipartCatalogue.h"
#include "models/EditableFontSizes.h"
#include "models/PanelFontTypes.h"
#include "models/PanelSpec.h"
#include "models/TableRecordDefinitions.h"  // the screen's own records, instantiated where used
#include "orbisane_app_export.h"
#include "views/controls/ShowMessage.h"
#include "views/forms/FormTable.h"

class QAbstractButton;
class QLabel;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

namespace orbisane::views {
class ClipartImageView;
}

namespace orbisane::forms {
class FormView;
}

namespace orbisane::screens {

enum class StudioTab { overview, panels };

// What the overview counts besides the panels, when the shell hands it over.
struct PanelStudioOverview {
  std::string projectName;
  std::size_t pages = 0;
  std::size_t objects = 0;
  std::size_t knxAddresses = 0;
  std::size_t users = 0;
};

// The defaults given to new panels, chosen above the form.
struct PanelStudioDefaults : TableRecord<PanelStudioDefaults> {
  std::string defaultResolutionProfile = "balanced";
  std::string defaultOrientation = "landscape";

  template <class R = PanelStudioDefaults>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("resolution", &R::defaultResolutionProfile),
        field("orientation", &R::defaultOrientation),
    };
    return table;
  }
};

// The values of the panel form. A font size or scale typed as anything but a whole number gives its
// default, then its range.
struct PanelStudioForm : TableRecord<PanelStudioForm> {
  static constexpr int kDefaultFontSize = 16;
  static constexpr int kDefaultScale = 100;
  static constexpr Range<int> kScales{25, 300};

  std::string formName;
  std::string formFontType = "Georgia Bold";
  int formFontSize = kDefaultFontSize;  // within kEditableFontSizes
  std::optional<std::string> formPictureLabel;
  std::optional<std::string> formPicturePath;
  int formScale = kDefaultScale;  // within kScales

  template <class R = PanelStudioForm>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("name", &R::formName),
        field("fontType", &R::formFontType).offering(kPanelFontTypes),
        field("fontSize", &R::formFontSize).clampedTo(kEditableFontSizes.min, kEditableFontSizes.max),
        field("pictureLabel", &R::formPictureLabel),
        field("picturePath", &R::formPicturePath),
        field("scale", &R::formScale).clampedTo(kScales.min, kScales.max),
    };
    return table;
  }
};

// The state of one opening of the screen: the shown tab, the defaults given to new panels and the
// form, which adds a panel or, while editingIndex is set, edits the panel at that position.
struct PanelStudioScreenState : PanelStudioDefaults, PanelStudioForm {
  StudioTab tab = StudioTab::panels;
  std::optional<std::size_t> editingIndex;
  std::string editingPanelId;  // the id of the edited panel, to notice a list refilled by the shell

  // Clears the form and ends editing; the tab and the defaults stay.
  void resetForm();
};

// The full-page screen on which the user manages the visualisation panels of the open project: an
// overview of the project and the list of panels with a form to add and edit them.
//
// It works on the shell's own panel list: every add, edit, move and delete changes that list in place
// and is then reported (onPanelSaved, onPanelRemoved, onSave) so that the shell saves at once. Make a
// new screen each time it opens; it keeps nothing between openings. showMessage tells the user on the
// window's message bar what a gallery that has closed did (an image imported on picking).
class ORBISANE_APP_EXPORT PanelStudioScreen : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kPictureLabelWidth = 160;

  // Chooses a picture from the clipart gallery (pick mode) given the current picture label.
  using PicturePicker = std::function<std::optional<ClipartSelection>(
      QWidget* parent, const std::optional<std::string>& label)>;

  PanelStudioScreen(std::function<void()> onClose, std::vector<PanelSpec>& panels,
                    std::function<void(const std::string& panelId)> onPanelSaved,
                    std::function<void(const std::string& panelId)> onPanelRemoved,
                    std::function<void()> onSave, views::ShowMessage showMessage = {},
                    QWidget* parent = nullptr);

  // The clipart gallery unless a test hands its own.
  void setPicturePicker(PicturePicker picker);
  // Asked before a panel is added or saved and before the gallery opens to choose its picture: false
  // refuses it and nothing changes (the shell answers false, and says why, while no project is open
  // to hold the panel or an image imported on choosing).
  void setChangeGuard(std::function<bool()> mayChange);
  // The overview's heading and figures; none shows "No project selected" and zeros.
  void setOverview(std::optional<PanelStudioOverview> overview);
  // The shell changed the panel list itself (for instance another project was opened): shows the
  // list again and ends an edit whose panel is no longer at its position.
  void panelsChanged();

  void showTab(StudioTab tab);
  // Adds the panel of the form, or saves the edited one; an empty name does nothing.
  void submit();
  void startEdit(std::size_t index);
  void cancelEdit();
  // Swaps the panel with its neighbour step (-1 or +1) positions away.
  void movePanel(std::size_t index, int step);
  // Deletes the panel at once.
  void removePanel(std::size_t index);
  // The row's delete button: asks first, since the panel's pages and objects go with it.
  void confirmRemovePanel(std::size_t index);
  void choosePicture();

  const PanelStudioScreenState& state() const { return state_; }

 private:
  void buildLayout();
  QWidget* buildHeader(QWidget* parent);
  QWidget* buildCard(QWidget* parent);
  // Fill the empty page of their tab.
  void fillOverview(QWidget* page);
  void fillPanels(QWidget* page);
  QWidget* buildDefaults(QWidget* parent);
  forms::FormTable<PanelStudioForm> panelForm();
  QWidget* buildPictureField(QWidget* parent);
  QWidget* buildFormButtons(QWidget* parent);
  void showFormButtons(QWidget* buttons);
  QWidget* buildPanelList();
  QWidget* buildPanelRow(std::size_t index, QWidget* parent);
  void showOverview();
  void showPanelList();
  // Shows the form's values; a new edit (startEdit, a reset) fills its fields anew.
  void showForm();
  void showPicture();
  void resetForm();
  bool editedPanelIsInPlace() const;
  bool mayChange() const;
  // Puts next in place of current in the host layout.
  static void replaceContent(QVBoxLayout* host, QWidget*& current, QWidget* next);

  std::function<void()> onClose_;
  std::vector<PanelSpec>& panels_;
  std::function<void(const std::string&)> onPanelSaved_;
  std::function<void(const std::string&)> onPanelRemoved_;
  std::function<void()> onSave_;
  PicturePicker pickPicture_;
  std::function<bool()> mayChange_;
  std::optional<PanelStudioOverview> overview_;
  PanelStudioScreenState state_;
  forms::FormTable<PanelStudioForm> panelForm_;
  int formEdit_ = 0;  // one number per filling of the form: a new one builds its fields anew

  std::vector<QAbstractButton*> railEntries_;
  QStackedWidget* content_ = nullptr;
  QVBoxLayout* overviewHost_ = nullptr;
  QWidget* overviewContent_ = nullptr;
  QVBoxLayout* panelListHost_ = nullptr;
  QWidget* panelList_ = nullptr;
  forms::FormView* formView_ = nullptr;
  views::ClipartImageView* pictureView_ = nullptr;
  QLabel* pictureLabel_ = nullptr;
};

}  // namespace orbisane::screens
