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

namespace orbisane::views {

namespace {

constexpr int kHeroWidth = 260;
constexpr int kFullRowWidth = 616;
constexpr int kWideField = 300;
constexpr int kFieldGap = 16;
constexpr QRgb kMutedText = 0xFF6B7080;
constexpr QRgb kLineGrey = 0xFFC9CCD6;

QString qText(const std::string& text) { return QString::fromStdString(text); }

struct StepInfo {
  const char* title;
  LineIcon icon;
};

constexpr StepInfo kSteps[kWizardStepCount] = {
    {"Project", LineIcon::document},         {"Owner", LineIcon::house},
    {"Connectivity", LineIcon::networkPort}, {"Location", LineIcon::search},
    {"App User", LineIcon::clipboard},
};

// A caption over its input at a fixed width; a required field's caption starts with a red "* ".
QWidget* wizardField(const QString& label, bool required, int width, QWidget* input) {
  auto* field = new QWidget;
  field->setFixedWidth(width);
  auto* layout = new QVBoxLayout(field);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(6);
  QLabel* caption = fieldCaption(label, required);
  caption->setFont(sizedFont(field, 13, QFont::DemiBold));
  caption->setStyleSheet("color: #30323B;");
  layout->addWidget(caption);
  layout->addWidget(input);
  return field;
}

// The fields side by side, wrapping into a new row when the next one would pass the full row width.
void addFieldRows(QVBoxLayout* section, const std::vector<QWidget*>& fields) {
  QHBoxLayout* row = nullptr;
  int used = 0;
  for (QWidget* field : fields) {
    const int width = field->maximumWidth();
    if (row == nullptr || used + kFieldGap + width > kFullRowWidth) {
      row = new QHBoxLayout;
      row->setSpacing(kFieldGap);
      row->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      section->addLayout(row);
      used = 0;
    } else {
      used += kFieldGap;
    }
    row->addWidget(field, 0, Qt::AlignTop);
    used += width;
  }
}

// A switch with "On" or "Off" beside it.
QWidget* wizardSwitch(bool on, std::function<void(bool)> onChanged) {
  auto* box = new QWidget;
  auto* layout = new QHBoxLayout(box);
  layout->setContentsMargins(0, 8, 0, 8);
  layout->setSpacing(10);
  auto* toggle = new ToggleSwitch;
  toggle->setChecked(on);
  toggle->setFixedSize(toggle->sizeHint());
  auto* state = new QLabel(on ? "On" : "Off");
  state->setFont(sizedFont(box, 13));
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

QLineEdit* styledLineEdit(const QString& hint) {
  auto* input = new QLineEdit;
  input->setPlaceholderText(hint);
  input->setMinimumHeight(theme::kInputHeight);
  return input;
}

}  // namespace

// One step in the rail: a circle with the step's icon over its title. The current step is filled in
// the accent colour, an earlier one tinted, a later one white with a grey ring.
class StepHeader : public QAbstractButton {
 public:
  enum class State { earlier, current, later };

  StepHeader(const StepInfo& info, QWidget* parent = nullptr) : QAbstractButton(parent), icon_(info.icon) {
    setText(info.title);
    setFixedSize(92, 56);
    setCursor(Qt::PointingHandCursor);
  }

  void setState(State state) {
    state_ = state;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor accent = theme::accentColor();
    const QColor grey = QColor::fromRgba(kLineGrey);
    QColor tint = accent;
    tint.setAlpha(30);
    const QRectF circle((width() - 30) / 2.0, 1, 30, 30);
    struct Look {
      QColor fill, ring, ink;
    };
    const Look look = state_ == State::current   ? Look{accent, accent, Qt::white}
                      : state_ == State::earlier ? Look{tint, accent, accent}
                                                 : Look{Qt::white, grey, QColor::fromRgba(kMutedText)};
    painter.setPen(QPen(look.ring, 1.5));
    painter.setBrush(look.fill);
    painter.drawEllipse(circle.adjusted(0.75, 0.75, -0.75, -0.75));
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
  static constexpr int kListWidth = 300;
  static constexpr int kRowHeight = 36;
  static constexpr int kMaxRowsWithoutScrolling = 6;
  static constexpr int kScrollingHeight = 220;

  using Suggest = std::function<std::vector<std::string>(const std::string& typed)>;
  using Pick = std::function<void(std::size_t position, const std::string& typed)>;
  using ChosenName = std::function<std::string()>;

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
    connect(input_, &QLineEdit::textEdited, this, [this] { openSuggestions(); });
    showChosenName();
  }
  // The input outlives this part of the field while the widget is torn down; its focus events must
  // no longer reach the callbacks, which are gone by then.
  ~AutocompleteField() override { input_->removeEventFilter(this); }

  QLineEdit* input() const { return input_; }

  void showChosenName() { input_->setText(qText(chosenName_())); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != input_) return false;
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
    if (!listShown()) return false;
    switch (key->key()) {
      case Qt::Key_Down:
        list_->setCurrentRow(std::min(list_->currentRow() + 1, list_->count() - 1));
        return true;
      case Qt::Key_Up: list_->setCurrentRow(std::max(list_->currentRow() - 1, 0)); return true;
      case Qt::Key_Return:
      case Qt::Key_Enter:
        if (list_->currentRow() >= 0) pickRow(list_->currentRow());
        return true;
      case Qt::Key_Escape: closeSuggestions(); return true;
      default: return false;
    }
  }

  void ensureList() {
    if (list_) return;
    list_ = new QListWidget(window());
    list_->setObjectName(listId_);
    list_->setFocusPolicy(Qt::NoFocus);
    list_->setFixedWidth(kListWidth);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setFont(sizedFont(this, 14));
    list_->setStyleSheet(
        "QListWidget { background: white; border: 1px solid #D5D8E2; border-radius: 8px; outline: none; }"
        "QListWidget::item { padding-left: 10px; color: #1F2129; background: white; border: none; }"
        "QListWidget::item:selected, QListWidget::item:hover { background: #EFECFE; color: #1F2129; }");
    connect(list_.data(), &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { pickRow(list_->row(item)); });
  }

  void openSuggestions() {
    if (!input_->hasFocus()) return;
    ensureList();
    suggestedFor_ = input_->text().toStdString();
    const std::vector<std::string> names = suggest_(suggestedFor_);
    list_->clear();
    for (const std::string& name : names) {
      auto* item = new QListWidgetItem(qText(name), list_);
      item->setSizeHint(QSize(kListWidth - 2, kRowHeight));
    }
    if (names.empty()) {
      list_->hide();
      return;
    }
    list_->setCurrentRow(0);
    const int rows = static_cast<int>(names.size());
    list_->setFixedHeight(rows > kMaxRowsWithoutScrolling ? kScrollingHeight : rows * kRowHeight + 2);
    placeList();
    list_->show();
    list_->raise();
  }

  // Below the input, or above it when the dialog ends first.
  void placeList() {
    const QPoint below = input_->mapTo(window(), QPoint(0, input_->height() + 4));
    const int above = input_->mapTo(window(), QPoint(0, 0)).y() - list_->height() - 4;
    const bool fitsBelow = below.y() + list_->height() <= window()->height() - 8;
    list_->move(below.x(), fitsBelow || above < 0 ? below.y() : above);
  }

  void closeSuggestions() {
    if (list_) list_->hide();
  }

  void pickRow(int row) {
    if (row < 0 || row >= list_->count()) return;
    input_->setText(list_->item(row)->text());
    closeSuggestions();
    pick_(static_cast<std::size_t>(row), suggestedFor_);
  }

  QLineEdit* input_;
  QPointer<QListWidget> list_;  // a child of the dialog, which may delete it first
  QString listId_;
  Suggest suggest_;
  Pick pick_;
  ChosenName chosenName_;
  std::string suggestedFor_;  // the text the suggestions shown were made for
};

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
  showStep(0);
}

// The child widgets go first, while the form still exists: deleting an input that has the focus
// moves the focus, and the country and city fields read the form when they lose it.
ProjectWizardDialog::~ProjectWizardDialog() {
  qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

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
  layout->setContentsMargins(32, 14, 24, 16);
  layout->setSpacing(8);
  layout->addWidget(buildHeader());
  layout->addWidget(divider());
  layout->addWidget(buildStepsRail());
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
  row->addWidget(dialogCloseButton("project-wizard-close-button", "Close", [this] { reject(); }));
  return header;
}

QWidget* ProjectWizardDialog::buildStepsRail() {
  auto* rail = new QWidget;
  auto* row = new QHBoxLayout(rail);
  row->setContentsMargins(0, 2, 0, 0);
  row->setSpacing(0);
  row->addStretch(1);
  for (int i = 0; i < kWizardStepCount; ++i) {
    if (i > 0) {
      // A short line level with the middle of the circles.
      auto* joint = new QWidget;
      joint->setFixedSize(26, 32);
      auto* line = new QFrame(joint);
      line->setGeometry(0, 15, 26, 2);
      line->setStyleSheet("background: #DADCE3;");
      row->addWidget(joint, 0, Qt::AlignTop);
    }
    headers_[i] = new StepHeader(kSteps[i]);
    headers_[i]->setObjectName(QStringLiteral("project-wizard-step-%1").arg(i));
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
  for (QPushButton* button : {startButton_, previousButton_, nextButton_, finishButton_, cancel}) {
    row->addWidget(button);
  }
  return footer;
}

QWidget* ProjectWizardDialog::buildSections() {
  auto* content = new QWidget;
  auto* layout = new QVBoxLayout(content);
  layout->setContentsMargins(0, 0, 8, 6);
  sections_ = {projectSection(), ownerSection(), connectivitySection(), locationSection(), appUserSection()};
  for (QWidget* section : sections_) layout->addWidget(section);
  layout->addStretch(1);
  auto* scroll = new QScrollArea;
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

QLineEdit* ProjectWizardDialog::textInput(std::string ProjectWizardForm::*field, const QString& hint,
                                          const char* identifier) {
  QLineEdit* input = styledLineEdit(hint);
  input->setFont(sizedFont(this, 14));
  input->setText(qText(form_.get()->*field));
  if (identifier) input->setObjectName(identifier);
  connect(input, &QLineEdit::textChanged, this,
          [this, field](const QString& text) { form_.get()->*field = text.toStdString(); });
  return input;
}

QWidget* ProjectWizardDialog::projectSection() {
  QVBoxLayout* body = nullptr;
  QWidget* section =
      sectionFrame("Project", "Create the project shell",
                   "Name the installation and keep a short note for handover or future service work.", body);
  addFieldRows(body,
               {
                   wizardField("Project name", true, kWideField,
                               textInput(&ProjectWizardForm::projectName, "HOME-TEST",
                                         "project-wizard-project-name-field")),
                   wizardField("Comments", false, kWideField,
                               textInput(&ProjectWizardForm::comments, "Brief description of the project")),
               });
  return section;
}

QWidget* ProjectWizardDialog::countryField() {
  countryInput_ = new AutocompleteField(
      "Select country", "project-wizard-country-input", "project-wizard-country-suggestions",
      [](const std::string& typed) {
        std::vector<std::string> names;
        for (const WizardCountry* country : suggestWizardCountries(typed)) names.push_back(country->name);
        return names;
      },
      [this](std::size_t position, const std::string& typed) {
        form_->chooseCountry(*suggestWizardCountries(typed).at(position));
        cityInput_->showChosenName();
      },
      [this] { return form_->country ? form_->country->name : std::string(); });
  countryInput_->input()->setFont(sizedFont(this, 14));
  QWidget* field = wizardField("Country", true, kWideField, countryInput_);
  field->setObjectName("project-wizard-country-field");
  return field;
}

QWidget* ProjectWizardDialog::cityField() {
  cityInput_ = new AutocompleteField(
      "Select city", "project-wizard-city-input", "project-wizard-city-suggestions",
      [this](const std::string& typed) {
        std::vector<std::string> names;
        for (const WizardCity* city : suggestWizardCities(*form_->country, typed))
          names.push_back(city->name);
        return names;
      },
      [this](std::size_t position, const std::string& typed) {
        form_->chooseCity(*suggestWizardCities(*form_->country, typed).at(position));
        latitudeInput_->setText(qText(form_->latitude));
        longitudeInput_->setText(qText(form_->longitude));
      },
      [this] { return form_->city ? form_->city->name : std::string(); });
  cityInput_->input()->setFont(sizedFont(this, 14));
  QWidget* field = wizardField("City", true, kWideField, cityInput_);
  field->setObjectName("project-wizard-city-field");
  return field;
}

QWidget* ProjectWizardDialog::ownerSection() {
  QVBoxLayout* body = nullptr;
  QWidget* section = sectionFrame(
      "Owner", "Customer & Site Details",
      "This owner becomes the admin identity used for cloud project ownership and support records.", body);
  addFieldRows(body,
               {
                   wizardField("Owner name", true, kWideField,
                               textInput(&ProjectWizardForm::ownerName, "Customer or site owner",
                                         "project-wizard-owner-name-field")),
                   wizardField("Email", true, kWideField,
                               textInput(&ProjectWizardForm::email, "owner@example.com",
                                         "project-wizard-owner-email-field")),
                   wizardField("Address", false, kFullRowWidth,
                               textInput(&ProjectWizardForm::address, "Villa, building, or site address")),
                   countryField(),
                   cityField(),
               });
  return section;
}

QWidget* ProjectWizardDialog::connectivitySection() {
  QVBoxLayout* body = nullptr;
  QWidget* section = sectionFrame(
      "Connectivity", "Gateway Access",
      "Set how panels reach the gateway locally, from cloud, or through a customer-managed remote address.",
      body);
  QLineEdit* localIp =
      textInput(&ProjectWizardForm::localIp, "192.168.1.15", "project-wizard-local-ip-field");
  localIp->setFont(sizedMonospaceFont(13));
  QLineEdit* publicIp = styledLineEdit("Auto-detected by the gateway once Remote is enabled");
  publicIp->setFont(sizedFont(this, 12));
  publicIp->setToolTip(publicIp->placeholderText());  // the hint is longer than the field
  publicIp->setEnabled(false);

  auto* connection = new QComboBox;
  connection->setMinimumHeight(theme::kInputHeight);
  connection->setFont(sizedFont(this, 14));
  for (const std::string_view choice : kClientConnections) connection->addItem(qText(std::string(choice)));
  connection->setCurrentText(qText(form_->clientConnection));

  remoteNote_ = new QLabel(
      "Remote access requires two ports forwarded to this gateway on the site's router: 8889/TCP and "
      "8189/UDP. "
      "Without both, remote viewers fall back to Cloud (if enabled) or can't reach the camera away from the "
      "LAN.");
  remoteNote_->setObjectName("project-wizard-remote-note");
  remoteNote_->setWordWrap(true);
  remoteNote_->setFixedWidth(kFullRowWidth);
  remoteNote_->setFont(sizedFont(this, 13, QFont::Medium));
  remoteNote_->setStyleSheet(QStringLiteral("color: %1;").arg(theme::accentColor().name()));
  remoteNote_->setVisible(false);
  connect(connection, &QComboBox::currentTextChanged, this, [this](const QString& choice) {
    form_->clientConnection = choice.toStdString();
    remoteNote_->setVisible(form_->clientConnection == kRemoteClientConnection);
  });

  addFieldRows(body, {
                         wizardField("Local gateway IP", false, kWideField, localIp),
                         wizardField("Public / NAT IP", false, kWideField, publicIp),
                         wizardField("Client connection", false, kWideField, connection),
                     });
  body->addWidget(remoteNote_);
  return section;
}

QWidget* ProjectWizardDialog::locationSection() {
  QVBoxLayout* body = nullptr;
  QWidget* section = sectionFrame(
      "Location", "Time & Geolocation",
      "Location settings support prayer times, solar events, schedules, and consistent gateway time.", body);
  latitudeInput_ = textInput(&ProjectWizardForm::latitude, "25.2048");
  longitudeInput_ = textInput(&ProjectWizardForm::longitude, "55.2708");
  QLineEdit* timezone = textInput(&ProjectWizardForm::timezone, "Asia/Dubai");
  for (QLineEdit* input : {latitudeInput_, longitudeInput_, timezone}) input->setFont(sizedMonospaceFont(13));
  latitudeInput_->setObjectName("project-wizard-latitude-field");
  longitudeInput_->setObjectName("project-wizard-longitude-field");
  addFieldRows(body, {
                         wizardField("Latitude", false, 190, latitudeInput_),
                         wizardField("Longitude", false, 190, longitudeInput_),
                         wizardField("Timezone", false, 190, timezone),
                         wizardField("Gateway time server", false, kFullRowWidth,
                                     wizardSwitch(form_->timeServerEnabled,
                                                  [this](bool on) { form_->timeServerEnabled = on; })),
                     });
  return section;
}

QWidget* ProjectWizardDialog::appUserSection() {
  QVBoxLayout* body = nullptr;
  QWidget* section = sectionFrame(
      "App User", "First Panel Login",
      "Add the first Android, Windows, or wall-panel user. More users can be added later from Settings.",
      body);
  QLineEdit* password = textInput(&ProjectWizardForm::password, "Required when username is set",
                                  "project-wizard-app-password-field");
  password->setEchoMode(QLineEdit::Password);
  QLineEdit* sipPin = textInput(&ProjectWizardForm::sipPin, "A random PIN when empty");
  sipPin->setEchoMode(QLineEdit::Password);
  QLineEdit* seconds = textInput(&ProjectWizardForm::idleSeconds, "60");
  seconds->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
  addFieldRows(
      body,
      {
          wizardField("Username", false, kWideField, textInput(&ProjectWizardForm::username, "Android")),
          wizardField("Display Name", false, kWideField,
                      textInput(&ProjectWizardForm::displayName, "Android Panel")),
          wizardField("Password", false, kWideField, password),
          wizardField("SIP Extension", false, kWideField,
                      textInput(&ProjectWizardForm::sipExtension, "1001")),
          wizardField("SIP PIN", false, kWideField, sipPin),
          wizardField("Seconds", false, 140, seconds),
          wizardField(
              "Idle Return", false, 140,
              wizardSwitch(form_->idleReturnEnabled, [this](bool on) { form_->idleReturnEnabled = on; })),
      });
  return section;
}

void ProjectWizardDialog::showStep(int step) {
  step_ = step;
  for (int i = 0; i < kWizardStepCount; ++i) {
    sections_[i]->setVisible(i == step_);
    headers_[i]->setState(i < step_    ? StepHeader::State::earlier
                          : i == step_ ? StepHeader::State::current
                                       : StepHeader::State::later);
  }
  stepCounter_->setText(QStringLiteral("Step %1 / %2").arg(step_ + 1).arg(kWizardStepCount));
  startButton_->setEnabled(step_ > 0);
  previousButton_->setEnabled(step_ > 0);
  const bool last = step_ == kWizardStepCount - 1;
  nextButton_->setVisible(!last);
  finishButton_->setVisible(last);
  if (auto* scroll = findChild<QScrollArea*>("project-wizard-sections"))
    scroll->verticalScrollBar()->setValue(0);
}

void ProjectWizardDialog::showMessage(const QString& text) {
  messageBar_->showMessage(text, kMessageMilliseconds);
}

void ProjectWizardDialog::changeStep(int target) {
  const WizardStepChange change = changeWizardStep(*form_, step_, target);
  if (change.error) showMessage(qText(*change.error));
  showStep(change.step);
}

void ProjectWizardDialog::next() {
  const WizardStepChange change = nextWizardStep(*form_, step_);
  if (change.error) showMessage(qText(*change.error));
  showStep(change.step);
}

void ProjectWizardDialog::previous() { showStep(std::max(step_ - 1, 0)); }

void ProjectWizardDialog::start() { showStep(0); }

void ProjectWizardDialog::finish() {
  if (const std::optional<std::string> error = wizardFinishError(*form_)) {
    showMessage(qText(*error));
    return;
  }
  result_ = wizardResultOf(*form_);
  accept();
}

}  // namespace orbisane::views
