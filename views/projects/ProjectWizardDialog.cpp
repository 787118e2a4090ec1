/*
 * Walks the user through the settings of a new project, one step at a time, and gives the caller
 * an optional result that finish fills in. The sections of all steps are built up front inside one
 * scroll area, and showStep makes one of them visible. The state they share is the form behind
 * form_: ordinary fields replace it through applyEdit, the country and city fields replace it in
 * their pick callbacks, and the step changes and the final check read it. Next and the rail's
 * circles ask the wizard's step functions where to go, while Previous and Start move back without
 * a check. The layout has to stand before the fonts are set and the first step is shown.
 */
#include "views/projects/ProjectWizardDialog.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>
#include <string>
#include <vector>

#include "models/ProjectWizardForm.h"
#include "theme/AppStyle.h"
#include "theme/Fonts.h"
#include "theme/Palette.h"
#include "views/controls/DialogParts.h"
#include "views/controls/MessageBar.h"
#include "views/controls/OutsideClickClose.h"
#include "views/controls/ProjectManagerDialogWidgets.h"
#include "views/controls/ToggleSwitch.h"
#include "views/forms/Controls.h"
#include "views/forms/FieldControl.h"
#include "views/forms/FormBuilder.h"

namespace orbisane::views {

namespace {

constexpr int kHeroWidth = 260;
// The width of the rows that take a line for themselves: the address, the time server switch and
// the note on remote access.
constexpr int kFullRowWidth = 616;
constexpr int kWideField = 300;
// The same grey is written as #6B7080 in the style sheets below, so a change here needs the same
// change there. The leading FF is the alpha, which QColor::fromRgba keeps; without it the colour
// would be fully transparent.
constexpr QRgb kMutedText = 0xFF6B7080;
constexpr QRgb kLineGrey = 0xFFC9CCD6;

using Form = ProjectWizardForm;

// Reads the bytes as UTF-8, as QString::fromStdString does, so names with accents or other scripts
// come through whole.
QString qText(const std::string& text) { return QString::fromStdString(text); }

// The title is a plain character pointer so that the table of steps can be constexpr.
struct StepInfo {
  const char* title;
  LineIcon icon;
};

// The position in this table is the step's number. The sections listed in buildSections must keep
// the same order, or a circle in the rail would open another step's fields.
constexpr StepInfo kSteps[kWizardStepCount] = {
    {"Project", LineIcon::document},         {"Owner", LineIcon::house},
    {"Connectivity", LineIcon::networkPort}, {"Location", LineIcon::search},
    {"App User", LineIcon::clipboard},
};

// A switch with "On" or "Off" beside it.
QWidget* wizardSwitch(bool on, std::function<void(bool)> onChanged) {
  // Made without a parent: whoever calls this has to place the box in a widget that will own it.
  auto* box = new QWidget;
  auto* layout = new QHBoxLayout(box);
  layout->setContentsMargins(0, 8, 0, 8);
  layout->setSpacing(10);
  auto* toggle = new ToggleSwitch;
  // Set before the signal is connected, so the starting value is not reported as an edit.
  toggle->setChecked(on);
  toggle->setFixedSize(toggle->sizeHint());
  auto* state = new QLabel(on ? "On" : "Off");
  state->setFont(sizedFont(box, 13));
  // The box is the context of the connection, so the callback ends with the box and cannot touch
  // the label after both are gone.
  QObject::connect(toggle, &QAbstractButton::toggled, box,
                   [state, onChanged = std::move(onChanged)](bool checked) {
                     state->setText(checked ? "On" : "Off");
                     onChanged(checked);
                   });
  layout->addWidget(toggle);
  layout->addWidget(state);
  layout->addStretch(1);
  return box;
}

// Writes the hint of a field that never holds text as large as fits the field's width, at most at the
// inputs' own size: a hint longer than the field would be cut.
void fitHintInto(QLineEdit* field, int width) {
  constexpr int kTextMargin = 2;  // the line edit's own, inside its contents on each side
  constexpr qreal kSmallestPoints = 7;
  // Applies the style sheet's font and padding now; measured earlier, the field would give the
  // sizes of an unstyled input.
  field->ensurePolished();
  QStyleOptionFrame option;
  option.initFrom(field);
  // Measures at the width the field is going to have, because its present geometry may not be laid
  // out yet.
  option.rect = QRect(0, 0, width, field->sizeHint().height());
  // What is left for text once the style has taken off its frame and padding, less 2 px on each
  // side, 4 px together.
  const int room =
      field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field).width() - 2 * kTextMargin;
  QFont font = field->font();
  // Shrinks in quarter points until the hint fits or the size reaches the floor. From 10 points
  // that is at most 12 rounds, down to 7, where a hint that is still too long stays cut. A font
  // sized in pixels reports -1 points, so the loop ends at once and the font stays as it is.
  while (QFontMetrics(font).horizontalAdvance(field->placeholderText()) > room &&
         font.pointSizeF() > kSmallestPoints) {
    font.setPointSizeF(font.pointSizeF() - 0.25);
  }
  field->setFont(font);
}

// Returns an input without a parent; the layout it is added to gives it one.
QLineEdit* styledLineEdit(const QString& hint) {
  auto* input = new QLineEdit;
  input->setPlaceholderText(hint);
  styleFieldInput(input);
  return input;
}

// The wizard's switch as the control of a form row, under its caption.
forms::Control switchControl() {
  // The builder runs when the form makes the row. The switch keeps a reference to the editor, so
  // the editor has to live as long as the switch can be toggled.
  return forms::customControl([](forms::FieldEditor& editor) -> QWidget* {
    // A value that is missing or of another type shows as off instead of failing in the
    // conversion.
    const bool on = editor.value().is_boolean() && editor.value().get<bool>();
    QWidget* box = wizardSwitch(on, [&editor](bool checked) { editor.report(Json(checked)); });
    box->setParent(editor.host());
    return box;
  });
}

// The fields of addresses, coordinates and time zones, written in the monospaced face.
constexpr const char* kMonospacedFields[] = {"project-wizard-local-ip-field", "project-wizard-latitude-field",
                                             "project-wizard-longitude-field",
                                             "project-wizard-timezone-field"};

// The inputs keep the field look of every form in the wizard's own face, and the monospaced fields in
// the monospaced one. Given once the whole wizard stands: a font given to an input before it has its
// place in the dialog would not outlast its move there.
void useWizardFaces(QWidget& wizard) {
  // Goes over the text inputs and dropdowns first; the loop below then overrides the few
  // monospaced ones. In the other order this pass would undo their face.
  for (QWidget* input : wizard.findChildren<QWidget*>()) {
    if (qobject_cast<QLineEdit*>(input) || qobject_cast<QComboBox*>(input))
      theme::setFontFace(input, theme::projectManagerFont());
  }
  // The lookup is by object name, and a name that matches no input is passed over in silence. A
  // renamed field therefore loses its monospaced face without an error.
  for (const char* name : kMonospacedFields) {
    if (auto* input = wizard.findChild<QLineEdit*>(name)) theme::setFontFace(input, theme::monospaceFont());
  }
  // "Public / NAT IP" never holds text: it shows only its hint, longer than the field at the inputs' size.
  if (auto* publicIp = wizard.findChild<QLineEdit*>("project-wizard-public-ip-field"))
    fitHintInto(publicIp, kWideField);
}

// The fields of one step, side by side at their widths and wrapping into further rows, in the field
// look of every form. Each edit is reported as the fields it changed.
forms::FormView* stepForm(forms::FormTable<Form> table, const Form& values,
                          std::function<void(const FieldEdits&)> onEdit) {
  // Wrapping lets rows of different widths share a line, so the widths given to the rows decide
  // which fields stand side by side.
  forms::FormLayout wrapping;
  wrapping.flow = forms::FormLayout::Flow::Wrapping;
  // The prefix and suffix in the key are part of the inputs' object names, such as
  // project-wizard-latitude-field. The lookups by name in this code depend on them.
  return forms::buildForm<Form>(
      forms::FormKey{"project-wizard", "", "-field"}, table, values,
      forms::FormEditReport<Form>(
          [onEdit = std::move(onEdit)](const forms::FormEdit<Form>& edit) { onEdit(edit.fields); }),
      wrapping);
}

// A row of the wizard's form at its width. The wizard shows no help pane, so its rows have no help.
// The control is a shared control, or one made over the options the field offers.
template <class Member, class Control>
forms::FormRow<Form> wizardRow(Member Form::*member, std::string caption, Control control, int width) {
  return forms::row(member, std::move(caption), std::move(control), {}).width(width);
}

}  // namespace

// One step in the rail: a circle with the step's icon over its title. The current step is filled in
// the accent colour, an earlier one tinted, a later one white with a grey ring.
class StepHeader : public QAbstractButton {
 public:
  enum class State { earlier, current, later };

  // Being a button, the header emits clicked without further code. It does not change its own look
  // on a click; showStep does that once the move is decided.
  StepHeader(const StepInfo& info, QWidget* parent = nullptr) : QAbstractButton(parent), icon_(info.icon) {
    setText(info.title);
    // The height holds what paintEvent draws: the circle spans 1 to 31, the title starts 5 px
    // lower at 36 and has 18 px, which ends at 54 of the 56.
    setFixedSize(92, 56);
    setCursor(Qt::PointingHandCursor);
  }

  void setState(State state) {
    state_ = state;
    // Asks for a repaint later, so several state changes in one go cost one painting.
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor accent = theme::accentColor();
    const QColor grey = QColor::fromRgba(kLineGrey);
    QColor tint = accent;
    // 30 of 255 is about 12 % opacity, which leaves the accent as a pale tint over the white
    // dialog.
    tint.setAlpha(30);
    // Centred across the width: at 92 px the circle starts at (92 - 30) / 2 = 31.
    const QRectF circle((width() - 30) / 2.0, 1, 30, 30);
    struct Look {
      QColor fill, ring, ink;
    };
    const Look look = state_ == State::current   ? Look{accent, accent, Qt::white}
                      : state_ == State::earlier ? Look{tint, accent, accent}
                                                 : Look{Qt::white, grey, QColor::fromRgba(kMutedText)};
    painter.setPen(QPen(look.ring, 1.5));
    painter.setBrush(look.fill);
    // Drawn in by half the pen's 1.5 px, since a pen paints to both sides of its path. The ring's
    // outer edge then stays on the 30 px circle instead of spilling over it.
    painter.drawEllipse(circle.adjusted(0.75, 0.75, -0.75, -0.75));
    // 7 px off each side of the 30 px circle leaves a 16 px square for the icon.
    paintLineIcon(painter, icon_, circle.adjusted(7, 7, -7, -7), look.ink);
    painter.setPen(state_ == State::later ? QColor::fromRgba(kMutedText) : accent);
    painter.setFont(sizedFont(this, 12, state_ == State::current ? QFont::Bold : QFont::Medium));
    painter.drawText(QRectF(0, circle.bottom() + 5, width(), 18), Qt::AlignHCenter | Qt::AlignTop, text());
  }

 private:
  LineIcon icon_;
  State state_ = State::later;
};

// A text input with suggestions below it while it has the focus. Typing only filters the
// suggestions; the choice changes when one is picked. When the input loses the focus it shows the
// chosen row's name again.
class AutocompleteField : public QWidget {
 public:
  // The same 300 px as the wide fields, so the list lines up with the input above it.
  static constexpr int kListWidth = 300;
  static constexpr int kRowHeight = 36;
  // Six rows need 6 * 36 + 2 = 218 px; from the seventh on the list keeps a height of 220 px and
  // scrolls.
  static constexpr int kMaxRowsWithoutScrolling = 6;
  static constexpr int kScrollingHeight = 220;

  using Suggest = std::function<std::vector<std::string>(const std::string& typed)>;
  using Pick = std::function<void(std::size_t position, const std::string& typed)>;
  using ChosenName = std::function<std::string()>;

  // The three callbacks carry the data, so the field knows nothing of countries or cities.
  // chosenName is called once here already, so what it reads must exist before the field is made.
  AutocompleteField(const QString& hint, const QString& inputId, const QString& listId, Suggest suggest,
                    Pick pick, ChosenName chosenName)
      : input_(styledLineEdit(hint)),
        listId_(listId),
        suggest_(std::move(suggest)),
        pick_(std::move(pick)),
        chosenName_(std::move(chosenName)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    input_->setObjectName(inputId);
    layout->addWidget(input_);
    input_->installEventFilter(this);
    // textEdited reports typing but not setText. With textChanged, showing a chosen name or
    // writing a picked one would open the suggestions again.
    connect(input_, &QLineEdit::textEdited, this, [this] { openSuggestions(); });
    showChosenName();
  }
  // The input outlives this part of the field while the widget is torn down; its focus events must
  // no longer reach the callbacks, which are gone by then.
  ~AutocompleteField() override { input_->removeEventFilter(this); }

  QLineEdit* input() const { return input_; }

  // Throws away whatever was typed and not picked. An empty name clears the input, which brings
  // its hint back.
  void showChosenName() { input_->setText(qText(chosenName_())); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != input_) return false;
    // The focus events return false so that the input still handles them itself, for its cursor
    // and frame; this filter acts beside it. Just the keys that steer an open list are swallowed.
    switch (event->type()) {
      case QEvent::FocusIn: openSuggestions(); return false;
      case QEvent::FocusOut:
        closeSuggestions();
        showChosenName();
        return false;
      case QEvent::KeyPress: return handleKey(static_cast<QKeyEvent*>(event));
      default: return false;
    }
  }

 private:
  bool listShown() const { return list_ != nullptr && list_->isVisible(); }

  bool handleKey(QKeyEvent* key) {
    // With no list on screen the keys keep their usual meaning, so Escape goes on to close the
    // dialog. With the list open, Escape closes just the list.
    if (!listShown()) return false;
    switch (key->key()) {
      case Qt::Key_Down:
        // Stops at the last row instead of wrapping round. With no current row, which is -1, Down
        // gives 0, the first row.
        list_->setCurrentRow(std::min(list_->currentRow() + 1, list_->count() - 1));
        return true;
      case Qt::Key_Up: list_->setCurrentRow(std::max(list_->currentRow() - 1, 0)); return true;
      case Qt::Key_Return:
      case Qt::Key_Enter:
        // The key is swallowed even when no row is current; otherwise Enter would travel on to the
        // dialog and could press its default button.
        if (list_->currentRow() >= 0) pickRow(list_->currentRow());
        return true;
      case Qt::Key_Escape: closeSuggestions(); return true;
      default: return false;
    }
  }

  // Made on first use, not in the constructor: until the field has its place in the dialog,
  // window() would not be the dialog, and the list could not lie over the other fields.
  void ensureList() {
    if (list_) return;
    list_ = new QListWidget(window());
    list_->setObjectName(listId_);
    // A click on the list must not take the focus from the input. If it did, the focus-out
    // handling would hide the list before the click could pick a row.
    list_->setFocusPolicy(Qt::NoFocus);
    list_->setFixedWidth(kListWidth);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setFont(sizedFont(this, 14));
    list_->setStyleSheet(
        "QListWidget { background: white; border: 1px solid #D5D8E2; border-radius: 8px; outline: none; }"
        "QListWidget::item { padding-left: 10px; color: #1F2129; background: white; border: none; }"
        "QListWidget::item:selected, QListWidget::item:hover { background: #EFECFE; color: #1F2129; }");
    // The mouse takes the same way as Enter, through pickRow, so both have the same effect.
    connect(list_.data(), &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { pickRow(list_->row(item)); });
  }

  void openSuggestions() {
    // An edit that reaches an input without the focus opens nothing, since no later focus-out
    // would close the list again.
    if (!input_->hasFocus()) return;
    ensureList();
    // Kept for pickRow, which needs the text these rows were made for after the input has been
    // overwritten with the chosen name.
    suggestedFor_ = input_->text().toStdString();
    const std::vector<std::string> names = suggest_(suggestedFor_);
    list_->clear();
    for (const std::string& name : names) {
      // Giving the list as parent appends the item and hands it over; clear deletes it on the next
      // round.
      auto* item = new QListWidgetItem(qText(name), list_);
      // Two pixels less than the list, for its border of 1 px on either side.
      item->setSizeHint(QSize(kListWidth - 2, kRowHeight));
    }
    if (names.empty()) {
      list_->hide();
      return;
    }
    // The first match is preselected, so Enter right after typing picks it.
    list_->setCurrentRow(0);
    const int rows = static_cast<int>(names.size());
    // Three names give 3 * 36 + 2 = 110 px, the 2 being the border; seven give the fixed 220 px.
    // This comes before placeList, which reads the height to decide where the list fits.
    list_->setFixedHeight(rows > kMaxRowsWithoutScrolling ? kScrollingHeight : rows * kRowHeight + 2);
    placeList();
    list_->show();
    // The list is a sibling of the dialog's other content and has to be lifted above it to be
    // seen.
    list_->raise();
  }

  // Below the input, or above it when the dialog ends first.
  void placeList() {
    // Works in the dialog's coordinates, since the list is its child. Take a dialog 600 px high
    // and an input 36 px high at y 500: the list would start at 540, and with 110 px end at 650,
    // past the limit of 592. It goes above instead, to 500 - 110 - 4 = 386. If there is no room
    // above either, it stays below.
    const QPoint below = input_->mapTo(window(), QPoint(0, input_->height() + 4));
    const int above = input_->mapTo(window(), QPoint(0, 0)).y() - list_->height() - 4;
    const bool fitsBelow = below.y() + list_->height() <= window()->height() - 8;
    list_->move(below.x(), fitsBelow || above < 0 ? below.y() : above);
  }

  void closeSuggestions() {
    // There is no list before the first focus, and none after the dialog has deleted it.
    if (list_) list_->hide();
  }

  void pickRow(int row) {
    // Covers a row of -1, which QListWidget::row gives for an item that is not in the list.
    if (row < 0 || row >= list_->count()) return;
    // The text is read from the row before anything can refill the list. The callback comes last
    // and gets the remembered search text together with the row, because the row's number has a
    // meaning just within that search.
    input_->setText(list_->item(row)->text());
    closeSuggestions();
    pick_(static_cast<std::size_t>(row), suggestedFor_);
  }

  // Owned by this widget through its layout. It is declared first because the constructor's
  // initialisers run in the order of declaration.
  QLineEdit* input_;
  QPointer<QListWidget> list_;  // a child of the dialog, which may delete it first
  QString listId_;
  Suggest suggest_;
  Pick pick_;
  ChosenName chosenName_;
  std::string suggestedFor_;  // the text the suggestions shown were made for
};

// The form is made before buildLayout, which fills the inputs from it. useWizardFaces looks the
// finished inputs up by name, and showStep reaches for the headers, sections and buttons, so both
// have to follow buildLayout.
ProjectWizardDialog::ProjectWizardDialog(QWidget* parent)
    : QDialog(parent), form_(std::make_unique<ProjectWizardForm>()) {
  setObjectName("project-wizard-dialog");
  setWindowTitle("Project Configuration Wizard");
  setModal(true);
  setFixedSize(kWidth, kHeight);
  styleAsWhiteDialog(this);
  dimWindowsBeneath(this);
  theme::withProjectManagerFont(this);
  buildLayout();
  useWizardFaces(*this);
  showStep(0);
}

// The child widgets go first, while the form still exists: deleting an input that has the focus
// moves the focus, and the country and city fields read the form when they lose it.
ProjectWizardDialog::~ProjectWizardDialog() {
  // Takes direct children alone: deeper widgets are deleted by their parents, and a list that held
  // them too would delete them twice. The suggestion lists are direct children as well and may go
  // before their fields, which is why a field holds its list in a QPointer.
  qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

// exec runs a nested event loop and returns once the dialog is accepted or rejected. The result is
// read while the dialog still exists on the stack.
std::optional<ProjectWizardResult> ProjectWizardDialog::ask(QWidget* parent) {
  ProjectWizardDialog wizard(parent);
  wizard.exec();
  return wizard.wizardResult();
}

void ProjectWizardDialog::buildLayout() {
  auto* columns = new QHBoxLayout(this);
  columns->setContentsMargins(0, 0, 0, 0);
  columns->setSpacing(0);
  columns->addWidget(new HeroPicture(kHeroWidth));

  auto* column = new QWidget;
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(theme::kDialogSideMargin, 14, theme::kDialogSideMargin, 16);
  layout->setSpacing(8);
  layout->addWidget(buildHeader());
  layout->addWidget(divider());
  layout->addWidget(buildStepsRail());
  // The stretch gives the step all the height that the header, rail and footer leave over, so the
  // footer stays at the bottom whatever the step's length.
  layout->addWidget(buildSections(), 1);
  layout->addWidget(divider());
  layout->addWidget(buildFooter());
  columns->addWidget(column, 1);
}

QWidget* ProjectWizardDialog::buildHeader() {
  auto* header = new QWidget;
  auto* row = new QHBoxLayout(header);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(14);
  QWidget* brand = brandHeader(26);
  // Keeps the brand at its own width, so the title with its stretch takes the spare room and
  // pushes the counter and the close button to the right edge.
  brand->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
  row->addWidget(brand);
  auto* separator = new QFrame;
  separator->setFixedSize(1, 28);
  separator->setStyleSheet("background: #DADCE3;");
  row->addWidget(separator);
  auto* title = new QLabel("Project Configuration Wizard");
  title->setFont(sizedFont(this, 16, QFont::Bold));
  title->setStyleSheet(QStringLiteral("color: %1;").arg(theme::accentColor().name()));
  row->addWidget(title, 1);
  stepCounter_ = new QLabel;
  stepCounter_->setObjectName("project-wizard-step-counter");
  stepCounter_->setFont(sizedMonospaceFont(12));
  stepCounter_->setStyleSheet("color: #6B7080;");
  row->addWidget(stepCounter_);
  // Same outcome as Cancel in the footer: the dialog is rejected and the form is not turned into a
  // result.
  row->addWidget(dialogCloseButton("project-wizard-close-button", "Close", [this] { reject(); }));
  return header;
}

QWidget* ProjectWizardDialog::buildStepsRail() {
  auto* rail = new QWidget;
  auto* row = new QHBoxLayout(rail);
  row->setContentsMargins(0, 2, 0, 0);
  row->setSpacing(0);
  // With the matching stretch after the loop this keeps the circles centred.
  row->addStretch(1);
  for (int i = 0; i < kWizardStepCount; ++i) {
    if (i > 0) {
      // A short line level with the middle of the circles.
      auto* joint = new QWidget;
      joint->setFixedSize(26, 32);
      auto* line = new QFrame(joint);
      // The line covers y 15 to 17, so its middle is 16. The circles start at 1 and are 30 high,
      // which puts their centre at 16 too.
      line->setGeometry(0, 15, 26, 2);
      line->setStyleSheet("background: #DADCE3;");
      row->addWidget(joint, 0, Qt::AlignTop);
    }
    headers_[i] = new StepHeader(kSteps[i]);
    headers_[i]->setObjectName(QStringLiteral("project-wizard-step-%1").arg(i));
    // The click is a request: changeStep asks whether the move is allowed, and the step shown
    // afterwards may not be the one clicked.
    connect(headers_[i], &QAbstractButton::clicked, this, [this, i] { changeStep(i); });
    row->addWidget(headers_[i]);
  }
  row->addStretch(1);
  return rail;
}

QWidget* ProjectWizardDialog::buildFooter() {
  auto* footer = new QWidget;
  auto* row = new QHBoxLayout(footer);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(10);
  row->addStretch(1);
  startButton_ = plainButton("Start");
  previousButton_ = plainButton("Previous");
  for (QPushButton* button : {startButton_, previousButton_}) {
    // setStyleSheet replaces the whole sheet, so the button's own one is put in front to keep its
    // normal look. The two buttons need a disabled look because showStep disables them on the
    // first step.
    button->setStyleSheet(
        button->styleSheet() +
        "QPushButton:disabled { color: #B4B7C0; background: #F6F7F9; border-color: #E4E6EE; }");
  }
  nextButton_ = accentButton("Next");
  finishButton_ = accentButton("Finish");
  QPushButton* cancel = plainButton("Cancel");
  connect(startButton_, &QPushButton::clicked, this, &ProjectWizardDialog::start);
  connect(previousButton_, &QPushButton::clicked, this, &ProjectWizardDialog::previous);
  connect(nextButton_, &QPushButton::clicked, this, &ProjectWizardDialog::next);
  connect(finishButton_, &QPushButton::clicked, this, &ProjectWizardDialog::finish);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // Next and Finish both have a place in the row, but showStep leaves one of them visible, so they
  // seem to share it.
  for (QPushButton* button : {startButton_, previousButton_, nextButton_, finishButton_, cancel}) {
    row->addWidget(button);
  }
  return footer;
}

QWidget* ProjectWizardDialog::buildSections() {
  auto* content = new QWidget;
  auto* layout = new QVBoxLayout(content);
  layout->setContentsMargins(0, 0, 8, 6);
  // The order must match kSteps, as the index is the step's number. Building every section now,
  // and not on first visit, also lets a pick in the city field write to the coordinate inputs of a
  // step the user has not opened yet.
  sections_ = {projectSection(), ownerSection(), connectivitySection(), locationSection(), appUserSection()};
  for (QWidget* section : sections_) layout->addWidget(section);
  // Keeps a short step at the top instead of spreading its rows over the height.
  layout->addStretch(1);
  auto* scroll = new QScrollArea;
  // showStep finds the scroll area by this name to bring it back to the top.
  scroll->setObjectName("project-wizard-sections");
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setWidgetResizable(true);
  scroll->setWidget(content);
  // The messages show at the bottom of the step, above the footer's buttons.
  messageBar_ = new MessageBar(scroll, 20);
  messageBar_->setObjectName("project-wizard-message");
  return scroll;
}

namespace {

// The chip with the step's name, the bold title and the one-line description of a step.
QWidget* sectionFrame(const QString& chip, const QString& title, const QString& description,
                      QVBoxLayout*& body) {
  auto* section = new QWidget;
  // body is a reference to the caller's pointer: the caller gets the layout through it and adds
  // the form below the heading.
  body = new QVBoxLayout(section);
  body->setContentsMargins(0, 0, 0, 0);
  body->setSpacing(12);
  auto* heading = new QVBoxLayout;
  heading->setSpacing(4);
  auto* chipLabel = new QLabel(chip);
  chipLabel->setFont(sizedFont(section, 11, QFont::Bold));
  chipLabel->setStyleSheet(
      QStringLiteral("color: %1; background: #EFECFE; border-radius: 6px; padding: 3px 10px;")
          .arg(theme::accentColor().name()));
  // Aligned left, the chip is as wide as its text; without that its background would run across
  // the whole column.
  heading->addWidget(chipLabel, 0, Qt::AlignLeft);
  auto* titleLabel = new QLabel(title);
  titleLabel->setFont(sizedFont(section, 20, QFont::Bold));
  heading->addWidget(titleLabel);
  auto* descriptionLabel = new QLabel(description);
  descriptionLabel->setFont(sizedFont(section, 12));
  descriptionLabel->setStyleSheet("color: #6B7080;");
  descriptionLabel->setWordWrap(true);
  heading->addWidget(descriptionLabel);
  body->addLayout(heading);
  return section;
}

}  // namespace

// Called with the fields an edit changed, not with a whole form, so values set elsewhere, such as
// the picked city, are kept.
void ProjectWizardDialog::applyEdit(const FieldEdits& fields) {
  *form_ = withEdits(*form_, fields);
  // The note follows the chosen connection on each edit. The check covers an edit that arrives
  // before connectivitySection has made the note.
  if (remoteNote_ != nullptr) remoteNote_->setVisible(form_->clientConnection() == kLocalPlusRemotePolicy);
}

ProjectWizardDialog::StepSection ProjectWizardDialog::stepSection(const QString& chip, const QString& title,
                                                                  const QString& description,
                                                                  forms::FormTable<Form> table) {
  // sectionFrame fills in body through its last parameter, so it has to run before the form is
  // added to that layout.
  StepSection made{};
  made.section = sectionFrame(chip, title, description, made.body);
  made.form = stepForm(std::move(table), *form_, [this](const FieldEdits& fields) { applyEdit(fields); });
  made.body->addWidget(made.form);
  return made;
}

// Needs nothing from its section afterwards, so it passes on the widget and drops the pointers to
// the form and body. The hints are examples shown in empty inputs and do not become values.
QWidget* ProjectWizardDialog::projectSection() {
  using forms::textField;
  return stepSection("Project", "Create the project shell",
                     "Name the installation and keep a short note for handover or future service work.",
                     {
                         wizardRow(&Form::projectName, "Project name", textField(), kWideField)
                             .required()
                             .hint("HOME-TEST"),
                         wizardRow(&Form::comments, "Comments", textField(), kWideField)
                             .hint("Brief description of the project"),
                     })
      .section;
}

// Returns a recipe, not a widget: the field is made, and countryInput_ set, when the form builds
// the row. The pick writes to the form directly and not through the editor, so it does not pass
// applyEdit.
forms::Control ProjectWizardDialog::countryControl() {
  return forms::customControl([this](forms::FieldEditor& editor) -> QWidget* {
    countryInput_ = new AutocompleteField(
        "Select country", "project-wizard-country-input", "project-wizard-country-suggestions",
        [](const std::string& typed) {
          // Keeps the order of suggestWizardCountries. The pick below runs the same search again
          // and takes the entry at the row's position, so sorting or filtering the names here
          // would pick the wrong country.
          std::vector<std::string> names;
          for (const WizardCountry* country : suggestWizardCountries(typed)) names.push_back(country->name);
          return names;
        },
        [this](std::size_t position, const std::string& typed) {
          *form_ = form_->withCountry(*suggestWizardCountries(typed).at(position));
          // The city shown may no longer be the form's city once the country has changed, so the
          // city field reads its name anew.
          cityInput_->showChosenName();
        },
        [this] { return form_->country() ? form_->country()->name : std::string(); });
    countryInput_->setParent(editor.host());
    return countryInput_;
  });
}

// Works like the country field, but searches within the form's current country, read at the moment
// of each search and pick.
forms::Control ProjectWizardDialog::cityControl() {
  return forms::customControl([this](forms::FieldEditor& editor) -> QWidget* {
    cityInput_ = new AutocompleteField(
        "Select city", "project-wizard-city-input", "project-wizard-city-suggestions",
        [this](const std::string& typed) {
          // Row and search result must stay in step here as well, since the pick finds the city by
          // position.
          std::vector<std::string> names;
          for (const WizardCity* city : suggestWizardCities(*form_->country(), typed))
            names.push_back(city->name);
          return names;
        },
        [this](std::size_t position, const std::string& typed) {
          *form_ = form_->withCity(*suggestWizardCities(*form_->country(), typed).at(position));
          // The form now holds the coordinates that go with the pick, but their inputs belong to
          // the Location step's form and have to be told. locationSection sets both pointers,
          // which is done by the time a user can pick.
          latitudeInput_->setText(qText(form_->latitude()));
          longitudeInput_->setText(qText(form_->longitude()));
        },
        [this] { return form_->city() ? form_->city()->name : std::string(); });
    cityInput_->setParent(editor.host());
    return cityInput_;
  });
}

QWidget* ProjectWizardDialog::ownerSection() {
  using forms::FormRow;
  using forms::part;
  using forms::textField;
  const StepSection made = stepSection(
      "Owner", "Customer & Site Details",
      "This owner becomes the admin identity used for cloud project ownership and support records.",
      {
          wizardRow(&Form::ownerName, "Owner name", textField(), kWideField)
              .required()
              .hint("Customer or site owner"),
          wizardRow(&Form::email, "Email", textField(), kWideField).required().hint("owner@example.com"),
          wizardRow(&Form::address, "Address", textField(), kFullRowWidth)
              .hint("Villa, building, or site address"),
          FormRow<Form>(part("country", "Country", countryControl())).required().width(kWideField),
          FormRow<Form>(part("city", "City", cityControl())).required().width(kWideField),
      });
  // These names go to the whole rows; the text inputs inside have names of their own that end in
  // -input.
  made.form->rowWidget("country")->setObjectName("project-wizard-country-field");
  made.form->rowWidget("city")->setObjectName("project-wizard-city-field");
  return made.section;
}

// Keeps the section's body layout after the form is built, because the note goes below the fields
// and is no field of the form.
QWidget* ProjectWizardDialog::connectivitySection() {
  const StepSection made = stepSection(
      "Connectivity", "Gateway Access",
      "Set how panels reach the gateway locally, from cloud, or through a customer-managed remote address.",
      {
          wizardRow(&Form::localIp, "Local gateway IP", forms::textField(), kWideField).hint("192.168.1.15"),
          // Always empty and no part of the result: the gateway finds its public address itself.
          forms::FormRow<Form>(forms::part("publicIp", "Public / NAT IP", forms::readOnlyField()))
              .hint("Auto-detected by the gateway once Remote is enabled")
              .width(kWideField),
          wizardRow(&Form::clientConnection, "Client connection", forms::optionsDropdown, kWideField),
      });

  remoteNote_ = new QLabel(
      "Remote access requires two ports forwarded to this gateway on the site's router: 8889/TCP and "
      "8189/UDP. "
      "Without both, remote viewers fall back to Cloud (if enabled) or can't reach the camera away from the "
      "LAN.");
  remoteNote_->setObjectName("project-wizard-remote-note");
  remoteNote_->setWordWrap(true);
  // The text wraps, so its width has to be fixed for the label to work out how many lines it
  // needs.
  remoteNote_->setFixedWidth(kFullRowWidth);
  remoteNote_->setFont(sizedFont(this, 13, QFont::Medium));
  remoteNote_->setStyleSheet(QStringLiteral("color: %1;").arg(theme::accentColor().name()));
  // Starts hidden; from here on applyEdit decides, whenever a field reports a change.
  remoteNote_->setVisible(false);
  made.body->addWidget(remoteNote_);
  return made.section;
}

QWidget* ProjectWizardDialog::locationSection() {
  // Three of these make 570 px of the 616 px of a full row, which leaves 46 px for the gaps
  // between them.
  constexpr int kCoordinateWidth = 190;
  using forms::textField;
  const StepSection made = stepSection(
      "Location", "Time & Geolocation",
      "Location settings support prayer times, solar events, schedules, and consistent gateway time.",
      {
          wizardRow(&Form::latitude, "Latitude", textField(), kCoordinateWidth).hint("25.2048"),
          wizardRow(&Form::longitude, "Longitude", textField(), kCoordinateWidth).hint("55.2708"),
          wizardRow(&Form::timezone, "Timezone", textField(), kCoordinateWidth).hint("Asia/Dubai"),
          wizardRow(&Form::timeServerEnabled, "Gateway time server", switchControl(), kFullRowWidth),
      });
  // Found by the names the form gave its inputs, so the form must be built first. The city field
  // writes to both pointers without a check: a renamed field needs its new name here too.
  latitudeInput_ = made.form->findChild<QLineEdit*>("project-wizard-latitude-field");
  longitudeInput_ = made.form->findChild<QLineEdit*>("project-wizard-longitude-field");
  return made.section;
}

QWidget* ProjectWizardDialog::appUserSection() {
  // Shared by the seconds and the switch for the idle return, narrow enough to stand together on
  // one line.
  constexpr int kIdleWidth = 140;
  using forms::textField;
  return stepSection(
             "App User", "First Panel Login",
             "Add the first Android, Windows, or wall-panel user. More users can be added later from "
             "Settings.",
             {
                 wizardRow(&Form::username, "Username", textField(), kWideField).hint("Android"),
                 wizardRow(&Form::displayName, "Display Name", textField(), kWideField).hint("Android Panel"),
                 wizardRow(&Form::password, "Password", textField({.obscure = true}), kWideField)
                     .hint("Required when username is set")
                     .named("app-password"),
                 wizardRow(&Form::sipExtension, "SIP Extension", textField(), kWideField).hint("1001"),
                 wizardRow(&Form::sipPin, "SIP PIN", textField({.obscure = true}), kWideField)
                     .hint("A random PIN when empty"),
                 wizardRow(&Form::idleSeconds, "Seconds", textField({.numeric = true}), kIdleWidth)
                     .hint(std::to_string(ProjectWizardResult::kDefaultIdleSeconds)),
                 wizardRow(&Form::idleReturnEnabled, "Idle Return", switchControl(), kIdleWidth),
             })
      .section;
}

// Shows the step without checking the form; the callers do that where it is needed. The number
// counts from 0 and must be below kWizardStepCount, or neither a section nor a current circle
// would be shown.
void ProjectWizardDialog::showStep(int step) {
  step_ = step;
  for (int i = 0; i < kWizardStepCount; ++i) {
    sections_[i]->setVisible(i == step_);
    // At step 2, circles 0 and 1 are earlier, 2 is current, and 3 and 4 are later.
    headers_[i]->setState(i < step_    ? StepHeader::State::earlier
                          : i == step_ ? StepHeader::State::current
                                       : StepHeader::State::later);
  }
  // Counted from 1 for the user: step 0 reads as "Step 1".
  stepCounter_->setText(QStringLiteral("Step %1 / %2").arg(step_ + 1).arg(kWizardStepCount));
  startButton_->setEnabled(step_ > 0);
  previousButton_->setEnabled(step_ > 0);
  const bool last = step_ == kWizardStepCount - 1;
  nextButton_->setVisible(!last);
  finishButton_->setVisible(last);
  // The steps share one scroll area, so without this a new step would open at the position the
  // last one was scrolled to.
  if (auto* scroll = findChild<QScrollArea*>("project-wizard-sections"))
    scroll->verticalScrollBar()->setValue(0);
}

void ProjectWizardDialog::showMessage(const QString& text) {
  messageBar_->showMessage(text, kMessageMilliseconds);
}

// An error does not end the call: the message is shown and the dialog goes to the step the check
// named, which need not be the target.
void ProjectWizardDialog::changeStep(int target) {
  const WizardStepChange change = changeWizardStep(*form_, step_, target);
  if (change.error) showMessage(qText(*change.error));
  showStep(change.step);
}

// Handles its answer as changeStep does, with the rule for a single step forward taken from
// nextWizardStep.
void ProjectWizardDialog::next() {
  const WizardStepChange change = nextWizardStep(*form_, step_);
  if (change.error) showMessage(qText(*change.error));
  showStep(change.step);
}

// Going back skips the form check, so a half-filled step does not hold the user; its entries stay
// in the form. The lower bound keeps the first step in place.
void ProjectWizardDialog::previous() { showStep(std::max(step_ - 1, 0)); }

void ProjectWizardDialog::start() { showStep(0); }

// Checks the form once more as a whole. On an error the dialog stays open on the same step with
// the message showing.
void ProjectWizardDialog::finish() {
  if (const std::optional<std::string> error = wizardFinishError(*form_)) {
    showMessage(qText(*error));
    return;
  }
  // Stored before accept, which ends the event loop in ask; the result is read right after that.
  result_ = wizardResultOf(*form_);
  accept();
}

}  // namespace orbisane::views
