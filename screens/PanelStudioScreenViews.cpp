// The widgets of the Panel Studio screen: header, rail, overview, defaults, form and panel list.

#include <QAbstractButton>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <span>

#include "screens/PanelStudioScreen.h"
#include "theme/AppStyle.h"
#include "theme/Fonts.h"
#include "theme/Icons.h"
#include "theme/Palette.h"
#include "views/clipart/ClipartGalleryFlowLayout.h"
#include "views/clipart/ClipartImageAsset.h"
#include "views/controls/DialogParts.h"

namespace orbisane::screens {

namespace {

const QColor kBackground = QColor::fromRgb(0xFFFAF9F6);
const QColor kText(0x1F, 0x21, 0x29);
const QColor kMuted(0x6B, 0x70, 0x80);
const QColor kDanger(0xD9, 0x36, 0x36);

// One choice of a drop-down: the stored value and the text shown.
struct Choice {
  const char* value;
  const char* shown;
};

constexpr Choice kResolutionProfiles[] = {
    {"standard-4-3", "Standard 4:3"}, {"wide-16-9", "Wide 16:9"}, {"balanced", "Balanced"}};
constexpr Choice kOrientations[] = {{"landscape", "Landscape"}, {"portrait", "Portrait"}};

// The figure tiles of the overview: caption, glyph and colour.
struct Tile {
  const char* name;
  const char* caption;
  const char* glyph;
  QRgb color;
};

constexpr Tile kTiles[] = {
    {"panels", "Panels", "view_quilt", 0xFF5A3FF0}, {"pages", "Pages", "description", 0xFF722ED1},
    {"objects", "Objects", "widgets", 0xFFFAAD14},  {"knx-addresses", "KNX Addresses", "lan", 0xFF52C41A},
    {"users", "Users", "people", 0xFFEB2F96},
};

QFont pixelFont(int pixelSize, QFont::Weight weight = QFont::Normal) {
  QFont font = theme::interfaceFont();
  font.setPixelSize(pixelSize);
  font.setWeight(weight);
  return font;
}

QLabel* textLine(const QString& text, int pixelSize, const QColor& color,
                 QFont::Weight weight = QFont::Normal) {
  auto* label = new QLabel(text);
  label->setFont(pixelFont(pixelSize, weight));
  label->setStyleSheet(QStringLiteral("color: %1;").arg(color.name()));
  label->setWordWrap(true);
  return label;
}

QLabel* glyph(const QString& name, const QColor& color, int size) {
  auto* label = new QLabel;
  label->setPixmap(theme::iconPixmap(name, size, color));
  label->setFixedSize(size, size);
  return label;
}

QToolButton* iconButton(const QString& name, const QString& glyphName, const QString& toolTip,
                        const QColor& color) {
  auto* button = new QToolButton;
  button->setObjectName(name);
  button->setToolTip(toolTip);
  button->setIcon(theme::icon(glyphName, color, 20));
  button->setIconSize(QSize(20, 20));
  button->setAutoRaise(true);
  button->setCursor(Qt::PointingHandCursor);
  return button;
}

QComboBox* choiceBox(const QString& name, std::span<const Choice> choices, const std::string& current) {
  auto* box = new QComboBox;
  box->setObjectName(name);
  box->setFont(theme::interfaceFont());
  box->setMinimumWidth(200);
  box->setMinimumHeight(theme::kInputHeight);
  for (const Choice& choice : choices) box->addItem(choice.shown, QString::fromLatin1(choice.value));
  box->setCurrentIndex(box->findData(QString::fromStdString(current)));
  return box;
}

QLineEdit* textField(const QString& name, int width) {
  auto* field = new QLineEdit;
  field->setObjectName(name);
  field->setFont(theme::interfaceFont());
  field->setFixedWidth(width);
  field->setMinimumHeight(theme::kInputHeight);
  return field;
}

// A caption over its control, as one item of the form's wrapping row.
QWidget* formField(QLabel* caption, QWidget* control) {
  auto* field = new QWidget;
  auto* column = new QVBoxLayout(field);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(4);
  column->addWidget(caption);
  column->addWidget(control);
  return field;
}

QFrame* framedBox(const QString& name) {
  auto* box = new QFrame;
  box->setObjectName(name);
  box->setStyleSheet(
      QStringLiteral("#%1 { background: white; border: 1px solid #E4E6EE; border-radius: 8px; }").arg(name));
  return box;
}

// An entry of the screen's rail: a glyph and a caption, in the accent colour and semi-bold with an
// accent bar on its right edge while its tab is shown.
class RailEntry : public QAbstractButton {
 public:
  RailEntry(const QString& caption, const QString& glyphName, QWidget* parent = nullptr)
      : QAbstractButton(parent), glyph_(glyphName) {
    setText(caption);
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(44);
  }

  QSize sizeHint() const override { return {180, 44}; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool active = isChecked();
    if (active)
      painter.fillRect(rect(), QColor(0x5A, 0x3F, 0xF0, 14));
    else if (underMouse())
      painter.fillRect(rect(), QColor(0, 0, 0, 8));
    const QColor color = active ? theme::accentColor() : kMuted;
    theme::paintIcon(painter, glyph_, QRectF(18, (height() - 20) / 2.0, 20, 20), color);
    painter.setFont(pixelFont(14, active ? QFont::DemiBold : QFont::Normal));
    painter.setPen(active ? theme::accentColor() : kText);
    painter.drawText(QRectF(48, 0, width() - 56, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
    if (active) painter.fillRect(QRectF(width() - 3, 0, 3, height()), theme::accentColor());
  }

 private:
  QString glyph_;
};

}  // namespace

void PanelStudioScreen::buildLayout() {
  setAutoFillBackground(true);
  QPalette background = palette();
  background.setColor(QPalette::Window, kBackground);
  setPalette(background);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(28, 18, 28, 24);
  layout->setSpacing(6);
  layout->addWidget(buildHeader());
  QLabel* intro = textLine("Review the project overview and manage navigation panels.", 14, kMuted);
  intro->setContentsMargins(48, 0, 0, 10);
  layout->addWidget(intro);
  layout->addWidget(buildCard(), 1);
}

QWidget* PanelStudioScreen::buildHeader() {
  auto* header = new QWidget;
  auto* row = new QHBoxLayout(header);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(10);
  QToolButton* back = iconButton("panel-studio-screen-close", "arrow_back", "Back to canvas", kText);
  connect(back, &QToolButton::clicked, this, [this] {
    if (onClose_) onClose_();
  });
  row->addWidget(back);
  QLabel* title = textLine("Panel Studio", 24, kText, QFont::Bold);
  title->setObjectName("panel-studio-title");
  row->addWidget(title, 1);
  return header;
}

QWidget* PanelStudioScreen::buildCard() {
  QFrame* card = framedBox("panel-studio-card");
  auto* row = new QHBoxLayout(card);
  row->setContentsMargins(1, 12, 1, 1);
  row->setSpacing(0);

  auto* rail = new QWidget;
  rail->setFixedWidth(190);
  auto* entries = new QVBoxLayout(rail);
  entries->setContentsMargins(0, 0, 0, 0);
  entries->setSpacing(2);
  const std::pair<StudioTab, RailEntry*> tabs[] = {
      {StudioTab::overview, new RailEntry("Overview", "info_outline")},
      {StudioTab::panels, new RailEntry("Panels", "grid_view")},
  };
  for (const auto& [tab, entry] : tabs) {
    entry->setObjectName(tab == StudioTab::overview ? "panel-studio-tab-overview"
                                                    : "panel-studio-tab-panels");
    connect(entry, &QAbstractButton::clicked, this, [this, tab = tab] { showTab(tab); });
    entries->addWidget(entry);
    railEntries_.push_back(entry);
  }
  entries->addStretch(1);
  row->addWidget(rail);
  auto* separator = new QFrame;
  separator->setFrameShape(QFrame::VLine);
  separator->setStyleSheet("color: #ECEDF2;");
  row->addWidget(separator);

  content_ = new QStackedWidget;
  for (QWidget* page : {buildOverview(), buildPanels()}) {
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scrolled page (not the scroll bars) on white.
    scroll->setStyleSheet("QWidget#qt_scrollarea_viewport > QWidget { background: white; }");
    scroll->setWidget(page);
    content_->addWidget(scroll);
  }
  row->addWidget(content_, 1);
  return card;
}

void PanelStudioScreen::showTab(StudioTab tab) {
  state_.tab = tab;
  const int index = tab == StudioTab::overview ? 0 : 1;
  content_->setCurrentIndex(index);
  for (std::size_t i = 0; i < railEntries_.size(); ++i) {
    railEntries_[i]->setChecked(static_cast<int>(i) == index);
  }
  if (tab == StudioTab::overview) showOverview();
}

QWidget* PanelStudioScreen::buildOverview() {
  overviewHost_ = new QVBoxLayout;
  overviewHost_->setContentsMargins(0, 0, 0, 0);
  auto* page = new QWidget;
  page->setLayout(overviewHost_);
  return page;
}

void PanelStudioScreen::showOverview() {
  if (overviewHost_ == nullptr) return;
  auto* overview = new QWidget;
  overview->setObjectName("panel-studio-overview");
  auto* column = new QVBoxLayout(overview);
  column->setContentsMargins(28, 22, 28, 28);
  column->setSpacing(18);
  QLabel* heading =
      textLine(overview_ ? QString::fromStdString(overview_->projectName) : "No project selected", 20, kText,
               QFont::Bold);
  heading->setObjectName("overview-heading");
  column->addWidget(heading);

  auto* tiles = new QWidget;
  auto* flow = new views::FlowLayout(tiles, 14, 14);
  const std::size_t figures[] = {panels_.size(), overview_ ? overview_->pages : 0,
                                 overview_ ? overview_->objects : 0, overview_ ? overview_->knxAddresses : 0,
                                 overview_ ? overview_->users : 0};
  for (std::size_t i = 0; i < std::size(kTiles); ++i) {
    QFrame* tile = framedBox(QStringLiteral("overview-tile-%1").arg(kTiles[i].name));
    tile->setFixedSize(150, 112);
    auto* inside = new QVBoxLayout(tile);
    inside->setContentsMargins(14, 12, 14, 12);
    inside->setSpacing(4);
    inside->addWidget(glyph(kTiles[i].glyph, QColor::fromRgba(kTiles[i].color), 26));
    QLabel* figure = textLine(QString::number(figures[i]), 24, kText, QFont::Bold);
    figure->setObjectName("overview-figure");
    inside->addWidget(figure);
    inside->addWidget(textLine(kTiles[i].caption, 13, kMuted));
    flow->addWidget(tile);
  }
  column->addWidget(tiles);
  column->addWidget(views::divider());
  if (!overview_) {
    QLabel* inbox = glyph("inbox", QColor(0xB5, 0xB9, 0xC4), 44);
    column->addWidget(inbox, 0, Qt::AlignHCenter);
    QLabel* hint = textLine("Create or import a project to begin.", 14, kMuted);
    hint->setObjectName("overview-hint");
    hint->setAlignment(Qt::AlignHCenter);
    column->addWidget(hint);
  }
  column->addStretch(1);
  replaceContent(overviewHost_, overviewContent_, overview);
}

QWidget* PanelStudioScreen::buildPanels() {
  auto* page = new QWidget;
  page->setObjectName("panel-studio-panels");
  auto* column = new QVBoxLayout(page);
  column->setContentsMargins(28, 22, 28, 28);
  column->setSpacing(12);
  column->addWidget(buildDefaults());
  column->addWidget(views::divider());
  column->addWidget(textLine("Add new panel", 17, kText, QFont::Bold));
  column->addWidget(buildForm());
  column->addSpacing(6);
  panelListHost_ = new QVBoxLayout;
  panelListHost_->setContentsMargins(0, 0, 0, 0);
  column->addLayout(panelListHost_);
  column->addStretch(1);
  showPanelList();
  return page;
}

QWidget* PanelStudioScreen::buildDefaults() {
  auto* defaults = new QWidget;
  auto* column = new QVBoxLayout(defaults);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(8);
  column->addWidget(textLine("Default panel resolution", 17, kText, QFont::Bold));
  column->addWidget(
      textLine("Applied to every new panel you create below. Change an individual panel's "
               "resolution later from its own canvas toolbar if it targets a different screen.",
               13, kMuted));
  auto* row = new QHBoxLayout;
  row->setSpacing(12);
  QComboBox* profile =
      choiceBox("panel-default-resolution", kResolutionProfiles, state_.defaultResolutionProfile);
  connect(profile, &QComboBox::currentIndexChanged, this, [this, profile] {
    state_.defaultResolutionProfile = profile->currentData().toString().toStdString();
  });
  row->addWidget(profile);
  QComboBox* orientation = choiceBox("panel-default-orientation", kOrientations, state_.defaultOrientation);
  connect(orientation, &QComboBox::currentIndexChanged, this, [this, orientation] {
    state_.defaultOrientation = orientation->currentData().toString().toStdString();
  });
  row->addWidget(orientation);
  row->addStretch(1);
  column->addLayout(row);
  return defaults;
}

QWidget* PanelStudioScreen::buildForm() {
  auto* form = new QWidget;
  form->setObjectName("panel-form");
  auto* flow = new views::FlowLayout(form, 14, 12);

  nameField_ = textField("panel-field-name", 220);
  nameField_->setPlaceholderText("Dashboard");
  connect(nameField_, &QLineEdit::textChanged, this,
          [this](const QString& text) { state_.formName = text.toStdString(); });
  connect(nameField_, &QLineEdit::returnPressed, this, &PanelStudioScreen::submit);
  flow->addWidget(formField(views::fieldCaption("Panel", true), nameField_));

  fontTypeField_ = new QComboBox;
  fontTypeField_->setObjectName("panel-field-font-type");
  fontTypeField_->setFont(theme::interfaceFont());
  fontTypeField_->setMinimumHeight(theme::kInputHeight);
  fontTypeField_->setFixedWidth(170);
  fontTypeField_->addItems(theme::panelFontTypes());
  connect(fontTypeField_, &QComboBox::currentTextChanged, this,
          [this](const QString& type) { state_.formFontType = type.toStdString(); });
  flow->addWidget(formField(views::fieldCaption("Font Type"), fontTypeField_));

  fontSizeField_ = textField("panel-field-font-size", 90);
  fontSizeField_->setInputMethodHints(Qt::ImhDigitsOnly);
  connect(fontSizeField_, &QLineEdit::textChanged, this,
          [this](const QString& text) { state_.formFontSize = text.toStdString(); });
  flow->addWidget(formField(views::fieldCaption("Font Size"), fontSizeField_));

  flow->addWidget(formField(views::fieldCaption("Picture"), buildPictureField()));

  scaleField_ = textField("panel-field-scale", 90);
  scaleField_->setInputMethodHints(Qt::ImhDigitsOnly);
  scaleField_->setTextMargins(0, 0, 18, 0);
  auto* percent = new QLabel("%", scaleField_);
  percent->setStyleSheet("color: #6B7080;");
  percent->setGeometry(90 - 22, 0, 16, 34);
  connect(scaleField_, &QLineEdit::textChanged, this,
          [this](const QString& text) { state_.formScale = text.toStdString(); });
  flow->addWidget(formField(views::fieldCaption("Scale %"), scaleField_));

  auto* buttons = new QWidget;
  auto* buttonRow = new QHBoxLayout(buttons);
  buttonRow->setContentsMargins(0, 20, 0, 0);
  buttonRow->setSpacing(8);
  submitButton_ = views::accentButton("Add");
  submitButton_->setObjectName("panel-submit");
  submitButton_->setMinimumHeight(theme::kInputHeight);
  connect(submitButton_, &QPushButton::clicked, this, &PanelStudioScreen::submit);
  buttonRow->addWidget(submitButton_);
  cancelButton_ = views::plainButton("Cancel");
  cancelButton_->setObjectName("panel-cancel");
  cancelButton_->setMinimumHeight(theme::kInputHeight);
  connect(cancelButton_, &QPushButton::clicked, this, &PanelStudioScreen::cancelEdit);
  buttonRow->addWidget(cancelButton_);
  flow->addWidget(buttons);
  return form;
}

QWidget* PanelStudioScreen::buildPictureField() {
  auto* field = new QWidget;
  auto* row = new QHBoxLayout(field);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(8);
  QFrame* box = framedBox("panel-field-picture");
  box->setFixedSize(210, 34);
  auto* inside = new QHBoxLayout(box);
  inside->setContentsMargins(8, 0, 8, 0);
  inside->setSpacing(8);
  pictureView_ = new views::ClipartImageView;
  pictureView_->setFixedSize(22, 22);
  inside->addWidget(pictureView_);
  pictureLabel_ = new QLabel;
  pictureLabel_->setObjectName("panel-field-picture-label");
  pictureLabel_->setFont(theme::interfaceFont());
  pictureLabel_->setStyleSheet("border: none;");
  inside->addWidget(pictureLabel_, 1);
  row->addWidget(box);
  QPushButton* choose = views::plainButton("Choose");
  choose->setObjectName("panel-field-choose-picture");
  choose->setMinimumHeight(theme::kInputHeight);
  connect(choose, &QPushButton::clicked, this, &PanelStudioScreen::choosePicture);
  row->addWidget(choose);
  return field;
}

QWidget* PanelStudioScreen::buildPanelList() {
  if (panels_.empty()) {
    QFrame* empty = framedBox("panel-list-empty");
    auto* layout = new QVBoxLayout(empty);
    layout->setContentsMargins(16, 22, 16, 22);
    QLabel* text = textLine("No navigation panels yet", 14, kMuted);
    text->setAlignment(Qt::AlignCenter);
    text->setStyleSheet("color: #6B7080; border: none;");
    layout->addWidget(text);
    return empty;
  }
  QFrame* list = framedBox("panel-list");
  auto* rows = new QVBoxLayout(list);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setSpacing(0);
  for (std::size_t i = 0; i < panels_.size(); ++i) {
    if (i > 0) rows->addWidget(views::divider());
    rows->addWidget(buildPanelRow(i));
  }
  return list;
}

QWidget* PanelStudioScreen::buildPanelRow(std::size_t index) {
  const PanelSpec& panel = panels_[index];
  auto* row = new QWidget;
  row->setObjectName("panel-row-" + QString::fromStdString(panel.name));
  if (state_.editingIndex == index) {
    row->setAutoFillBackground(true);
    QPalette editing = row->palette();
    editing.setColor(QPalette::Window, QColor(0x5A, 0x3F, 0xF0, 16));
    row->setPalette(editing);
  }
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(14, 10, 10, 10);
  layout->setSpacing(12);
  if (panel.pictureLabel) {
    auto* tile = new QFrame;
    tile->setObjectName("panel-row-picture");
    tile->setFixedSize(38, 38);
    tile->setStyleSheet("#panel-row-picture { background: #F0F0F0; border-radius: 6px; }");
    auto* inside = new QVBoxLayout(tile);
    inside->setContentsMargins(5, 5, 5, 5);
    if (panel.pictureAssetPath) {
      inside->addWidget(new views::ClipartImageView(QString::fromStdString(*panel.pictureAssetPath)));
    } else {
      inside->addWidget(glyph("image", kMuted, 24), 0, Qt::AlignCenter);
    }
    layout->addWidget(tile);
  }
  auto* texts = new QVBoxLayout;
  texts->setSpacing(2);
  texts->addWidget(textLine(QString::fromStdString(panel.name), 15, kText, QFont::DemiBold));
  QString details =
      QStringLiteral("%1 | %2px").arg(QString::fromStdString(panel.fontType)).arg(panel.fontSize);
  if (panel.pictureLabel) details += QStringLiteral(" | %1%").arg(panel.scale);
  QLabel* detailLine = textLine(details, 13, kMuted);
  detailLine->setObjectName("panel-row-details");
  texts->addWidget(detailLine);
  layout->addLayout(texts, 1);

  QToolButton* up = iconButton("panel-row-move-up", "arrow_upward", "Move up", kMuted);
  up->setEnabled(index > 0);
  connect(up, &QToolButton::clicked, this, [this, index] { movePanel(index, -1); });
  QToolButton* down = iconButton("panel-row-move-down", "arrow_downward", "Move down", kMuted);
  down->setEnabled(index + 1 < panels_.size());
  connect(down, &QToolButton::clicked, this, [this, index] { movePanel(index, +1); });
  QToolButton* edit = iconButton("panel-row-edit", "edit", "Edit panel", kMuted);
  connect(edit, &QToolButton::clicked, this, [this, index] { startEdit(index); });
  QToolButton* remove = iconButton("panel-row-delete", "delete_outline", "Delete panel", kDanger);
  connect(remove, &QToolButton::clicked, this, [this, index] { confirmRemovePanel(index); });
  for (QToolButton* button : {up, down, edit, remove}) layout->addWidget(button);
  return row;
}

}  // namespace orbisane::screens
