// The widgets of the Panel Studio screen: header, rail, overview, defaults, form and panel list.
// Every widget is made inside its parent, and the screen has one style sheet for all of them, so
// that opening the screen polishes each widget once.

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "screens/PanelStudioScreen.h"
#include "theme/AppStyle.h"
#include "theme/Fonts.h"
#include "theme/Icons.h"
#include "theme/Palette.h"
#include "views/clipart/ClipartImageAsset.h"
#include "views/controls/DialogParts.h"
#include "views/controls/FlowLayout.h"
#include "views/controls/IconButton.h"
#include "views/controls/PlainTextLabel.h"
#include "views/forms/Controls.h"
#include "views/forms/FieldControl.h"
#include "views/forms/FormBuilder.h"

namespace orbisane::screens {

namespace {

// Builds the screen's widget tree once, then refills parts of it from state_ and panels_.
// buildLayout() works down through the header and the card to the rail and the two stacked pages,
// which showTab() keeps in step by index. The overview and the panel list are each built as a
// fresh widget and put in by replaceContent(), while the panel form takes its fields from the
// table that panelForm() returns. The buttons call the screen's own methods, which change the
// state or the list and then show the result again. buildLayout() has to run before showTab() and
// showForm(), since both use pointers that it sets.
const QColor kBackground = QColor::fromRgb(0xFFFAF9F6);
const QColor kText(0x1F, 0x21, 0x29);
const QColor kMuted(0x6B, 0x70, 0x80);
const QColor kDanger(0xD9, 0x36, 0x36);

// One choice of a drop-down: the stored value and the text shown.
struct Choice {
  const char* value;
  const char* shown;
};

std::vector<forms::Option> optionsOf(std::initializer_list<Choice> choices) {
  std::vector<forms::Option> options;
  for (const Choice& choice : choices) options.push_back({Json(choice.value), choice.shown});
  return options;
}

// The values end up in PanelSpec::resolutionProfile of new panels, by way of the defaults and
// submit(), so renaming one changes what is stored and not just what is shown. "balanced" has to
// stay in step with the initial value in PanelStudioDefaults. The arrays behind these lists live
// as long as the lists themselves, so optionsOf() can take a list by value, which copies no
// elements.
const std::initializer_list<Choice> kResolutionProfiles = {
    {"standard-4-3", "Standard 4:3"}, {"wide-16-9", "Wide 16:9"}, {"balanced", "Balanced"}};
const std::initializer_list<Choice> kOrientations = {{"landscape", "Landscape"}, {"portrait", "Portrait"}};

// The figure tiles of the overview: caption, glyph and colour.
struct Tile {
  // Completes the tile's object name: "pages" gives "overview-tile-pages".
  const char* name;
  const char* caption;
  const char* glyph;
  // Read with QColor::fromRgba(), so the top byte counts as alpha: 0xFF makes the glyph opaque.
  QRgb color;
};

// showOverview() pairs these tiles by position with its array of figures. A tile added or moved
// here needs its figure at the same place there; a tile without one would read past the end of
// that array.
constexpr Tile kTiles[] = {
    {"panels", "Panels", "view_quilt", 0xFF5A3FF0}, {"pages", "Pages", "description", 0xFF722ED1},
    {"objects", "Objects", "widgets", 0xFFFAAD14},  {"knx-addresses", "KNX Addresses", "lan", 0xFF52C41A},
    {"users", "Users", "people", 0xFFEB2F96},
};

// The looks of the screen's boxes, rows and lines, named by the "look" property of the widget.
const QString kStyleSheet = QStringLiteral(
    "QFrame[look=\"box\"] { background: white; border: 1px solid #E4E6EE; border-radius: 8px; }"
    "QFrame[look=\"tile\"] { background: #F0F0F0; border: none; border-radius: 6px; }"
    "QFrame[look=\"line\"] { border: none; background: #E4E6EE; max-height: 1px; min-height: 1px; }"
    "QFrame[look=\"rule\"] { border: none; background: #ECEDF2; max-width: 1px; min-width: 1px; }"
    "QWidget#qt_scrollarea_viewport > QWidget { background: white; }"
    "QLabel[look=\"box\"] { border: none; background: transparent; }");

using theme::pixelFont;

// Changes one role in a copy of the widget's palette and leaves the rest alone. The palette can
// decide the text colour because the screen's style sheet sets none.
void setTextColor(QWidget* widget, const QColor& color) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, color);
  widget->setPalette(palette);
}

// A text on one line: it is measured once, without laying the text out for every width offered. Shown
// as written: the texts include names from the project file.
QLabel* textLine(const QString& text, int pixelSize, const QColor& color, QWidget* parent,
                 QFont::Weight weight = QFont::Normal) {
  QLabel* label = views::plainTextLabel(text, parent);
  label->setFont(pixelFont(pixelSize, weight));
  setTextColor(label, color);
  return label;
}

// A text that wraps onto as many lines as its width needs.
QLabel* paragraph(const QString& text, int pixelSize, const QColor& color, QWidget* parent,
                  QFont::Weight weight = QFont::Normal) {
  QLabel* label = textLine(text, pixelSize, color, parent, weight);
  label->setWordWrap(true);
  return label;
}

QLabel* glyph(const QString& name, const QColor& color, int size, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setPixmap(theme::iconPixmap(name, size, color));
  label->setFixedSize(size, size);
  return label;
}

// The property is set before the box is first shown, so the style sheet finds it when it polishes
// the widget. A look changed later would need the widget polished again before it showed.
QFrame* framedBox(const QString& name, QWidget* parent, const char* look = "box") {
  auto* box = new QFrame(parent);
  box->setObjectName(name);
  box->setProperty("look", look);
  return box;
}

// A button of the form, as tall as its fields.
QPushButton* formButton(QPushButton* button, const QString& name, QWidget* parent) {
  button->setParent(parent);
  button->setObjectName(name);
  button->setMinimumHeight(theme::kInputHeight);
  return button;
}

// The same grey as the "line" look and the box borders in the style sheet (#E4E6EE). PanelListRow
// paints with it directly, so a change of shade has to be made in both places.
const QColor kLine(0xE4, 0xE6, 0xEE);

// A thin grey line across its parent.
QFrame* line(QWidget* parent) {
  // Needs no size of its own: the "line" look holds it at one pixel high through its minimum and
  // maximum height.
  auto* divider = new QFrame(parent);
  divider->setProperty("look", "line");
  return divider;
}

// A row of the panel list: the panel's picture tile when it has a picture, its name over its font,
// size and scale, and the buttons that move, edit and delete it. The row draws its name, the line
// that parts it from the row above and the tint of the panel in the form itself, and neither of its
// texts wraps: a name too long for the row is cut with an ellipsis. So the rows of a long list are
// measured without laying out any text.
class PanelListRow : public QWidget {
 public:
  static constexpr int kNamePixels = 15;
  static constexpr int kNameGap = 2;

  // Copies what it needs from the panel and keeps no reference to it. A replaced row lives on
  // until the event loop deletes it, by which time the panel may have been moved or erased from
  // the list.
  PanelListRow(const PanelSpec& panel, bool belowAnother, bool edited, QWidget* parent)
      : QWidget(parent),
        name_(QString::fromStdString(panel.name())),
        belowAnother_(belowAnother),
        edited_(edited) {
    setObjectName("panel-row-" + name_);
    layout_ = new QHBoxLayout(this);
    // A row below another gets one pixel more at the top, 11 instead of 10, to make room for the
    // parting line that paintEvent() draws there.
    layout_->setContentsMargins(14, belowAnother ? 11 : 10, 10, 10);
    layout_->setSpacing(12);
    // The label decides whether there is a tile at all; the asset path only decides what the tile
    // holds. A panel with a path but no label therefore gets no tile and no scale in its details.
    if (panel.pictureLabel()) layout_->addWidget(pictureTile(panel));
    auto* texts = new QVBoxLayout;
    // The name's line, as tall as its text set in one line, and the gap under it (a layout puts no
    // spacing beside a spacer).
    nameHeight_ =
        QFontMetrics(nameFont()).boundingRect(QRect(0, 0, 2000, 2000), Qt::AlignLeft, name_).height();
    // Only keeps the space free: the name is no widget, and paintEvent() draws it into this gap.
    // Both places have to use the same height, gap and font.
    texts->addSpacing(nameHeight_ + kNameGap);
    // One pass over the pattern: a font type from the project file that holds "%1" stays as it is.
    QString details = QStringLiteral("%1 | %2px")
                          .arg(QString::fromStdString(panel.fontType()), QString::number(panel.fontSize()));
    // The scale concerns the picture, so it appears only with one: "Georgia Bold | 16px | 100%"
    // with a picture, "Georgia Bold | 16px" without.
    if (panel.pictureLabel()) details += QStringLiteral(" | %1%").arg(panel.scale());
    details_ = textLine(details, 13, kMuted, this);
    details_->setObjectName("panel-row-details");
    texts->addWidget(details_);
    // The stretch gives the texts all the width left over, which pushes the buttons added later to
    // the right edge.
    layout_->addLayout(texts, 1);
  }

  // Buttons stand from left to right in the order of the calls.
  void addButton(QToolButton* button) { layout_->addWidget(button); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // The tint starts one pixel lower in a row below another, so that it does not colour the
    // parting line.
    const QRect below = rect().adjusted(0, belowAnother_ ? 1 : 0, 0, 0);
    if (belowAnother_) painter.fillRect(QRect(0, 0, width(), 1), kLine);
    if (edited_) painter.fillRect(below, QColor(0x5A, 0x3F, 0xF0, 16));
    // The name stands above the details, as wide as they may be.
    const QRect name(details_->x(), details_->y() - kNameGap - nameHeight_, details_->width(), nameHeight_);
    painter.setFont(nameFont());
    painter.setPen(kText);
    painter.drawText(name, Qt::AlignLeft | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(name_, Qt::ElideRight, name.width()));
  }

 private:
  // Used for measuring in the constructor and for drawing in paintEvent(); a different font in
  // either would make the name miss the space kept for it.
  static QFont nameFont() { return pixelFont(kNamePixels, QFont::DemiBold); }

  QWidget* pictureTile(const PanelSpec& panel) {
    QFrame* tile = framedBox("panel-row-picture", this, "tile");
    tile->setFixedSize(38, 38);
    auto* inside = new QVBoxLayout(tile);
    inside->setContentsMargins(5, 5, 5, 5);
    // With a label but no path the tile shows a generic glyph. The margins leave 38 - 2 * 5 = 28
    // pixels each way, enough for its 24.
    if (panel.pictureAssetPath()) {
      inside->addWidget(new views::ClipartImageView(QString::fromStdString(*panel.pictureAssetPath()), tile));
    } else {
      inside->addWidget(glyph("image", kMuted, 24, tile), 0, Qt::AlignCenter);
    }
    return tile;
  }

  QString name_;
  bool belowAnother_;
  bool edited_;
  // Set once in the constructor, before the spacer that depends on it, and read again at each
  // painting.
  int nameHeight_ = 0;
  QHBoxLayout* layout_ = nullptr;
  QLabel* details_ = nullptr;
};

// An entry of the screen's rail: a glyph and a caption, in the accent colour and semi-bold with an
// accent bar on its right edge while its tab is shown.
class RailEntry : public QAbstractButton {
 public:
  // The caption is kept as the button's own text, which paintEvent() reads back. Being checkable,
  // an entry toggles itself on a click before clicked is sent, so a click on the tab already shown
  // unchecks it; showTab() then sets the check mark of both entries again.
  RailEntry(const QString& caption, const QString& glyphName, QWidget* parent)
      : QAbstractButton(parent), glyph_(glyphName) {
    setText(caption);
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(44);
  }

  // QAbstractButton offers no size for a custom-drawn button, so the entry states its own.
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
    // The glyph is centred in height: in an entry 44 high it starts at (44 - 20) / 2 = 12. It ends
    // at x 38, ten pixels before the caption.
    theme::paintIcon(painter, glyph_, QRectF(18, (height() - 20) / 2.0, 20, 20), color);
    painter.setFont(pixelFont(14, active ? QFont::DemiBold : QFont::Normal));
    painter.setPen(active ? theme::accentColor() : kText);
    // The caption starts at 48 and stops 8 pixels short of the right edge, which keeps it off the
    // 3-pixel accent bar. At a width of 190 it has 134 pixels.
    painter.drawText(QRectF(48, 0, width() - 56, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
    if (active) painter.fillRect(QRectF(width() - 3, 0, 3, height()), theme::accentColor());
  }

 private:
  QString glyph_;
};

}  // namespace

void PanelStudioScreen::buildLayout() {
  // Without this a child widget does not paint the Window colour of its palette, and the
  // background set below would not appear.
  setAutoFillBackground(true);
  QPalette background = palette();
  background.setColor(QPalette::Window, kBackground);
  setPalette(background);
  // Set before any child exists, so that the children come into being under the final sheet
  // instead of being restyled afterwards.
  setStyleSheet(kStyleSheet);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(28, 18, 28, 24);
  layout->setSpacing(6);
  layout->addWidget(buildHeader(this));
  QLabel* intro = paragraph("Review the project overview and manage navigation panels.", 14, kMuted, this);
  intro->setContentsMargins(48, 0, 0, 10);
  layout->addWidget(intro);
  // The stretch gives the card all the height that the header and the introduction leave.
  layout->addWidget(buildCard(this), 1);
}

QWidget* PanelStudioScreen::buildHeader(QWidget* parent) {
  auto* header = new QWidget(parent);
  auto* row = new QHBoxLayout(header);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(10);
  QToolButton* back =
      views::iconButton({"panel-studio-screen-close", "arrow_back", kText, "Back to canvas"}, header);
  connect(back, &QToolButton::clicked, this, [this] {
    // The callback may be empty, and calling an empty std::function throws.
    if (onClose_) onClose_();
  });
  row->addWidget(back);
  QLabel* title = textLine("Panel Studio", 24, kText, header, QFont::Bold);
  title->setObjectName("panel-studio-title");
  row->addWidget(title, 1);
  return header;
}

QWidget* PanelStudioScreen::buildCard(QWidget* parent) {
  QFrame* card = framedBox("panel-studio-card", parent);
  auto* row = new QHBoxLayout(card);
  // One pixel on three sides keeps the rail and the pages from covering the card's border.
  row->setContentsMargins(1, 12, 1, 1);
  row->setSpacing(0);

  auto* rail = new QWidget(card);
  rail->setFixedWidth(190);
  auto* entries = new QVBoxLayout(rail);
  entries->setContentsMargins(0, 0, 0, 0);
  entries->setSpacing(2);
  // The order here is the order of railEntries_ and has to match the pages of content_ and the
  // index in showTab(): 0 for the overview, 1 for the panels.
  const std::pair<StudioTab, RailEntry*> tabs[] = {
      {StudioTab::overview, new RailEntry("Overview", "info_outline", rail)},
      {StudioTab::panels, new RailEntry("Panels", "grid_view", rail)},
  };
  for (const auto& [tab, entry] : tabs) {
    entry->setObjectName(tab == StudioTab::overview ? "panel-studio-tab-overview"
                                                    : "panel-studio-tab-panels");
    // The tab is copied into the lambda under its own name because a structured binding cannot be
    // captured directly before C++20.
    connect(entry, &QAbstractButton::clicked, this, [this, tab = tab] { showTab(tab); });
    entries->addWidget(entry);
    railEntries_.push_back(entry);
  }
  entries->addStretch(1);
  row->addWidget(rail);
  auto* separator = new QFrame(card);
  separator->setProperty("look", "rule");
  row->addWidget(separator);

  content_ = new QStackedWidget(card);
  for (int i = 0; i < 2; ++i) {
    auto* scroll = new QScrollArea(content_);
    // The page takes the width of the view, so its texts and wrapping rows adapt to it. That
    // matters because the horizontal scroll bar is switched off and nothing wider could be
    // reached.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The page goes into the scroll area empty and is filled there: a filled page would be measured
    // on the way in (every word-wrapped line laid out) and again when the screen is shown.
    auto* page = new QWidget(scroll->viewport());
    scroll->setWidget(page);
    if (i == 0) {
      fillOverview(page);
    } else {
      fillPanels(page);
    }
    content_->addWidget(scroll);
  }
  row->addWidget(content_, 1);
  return card;
}

// The one place that changes the tab, so that state, page and rail marks agree. It needs the pages
// and rail entries from buildCard(). The panels page needs no refresh here, since its list is
// shown again at each change.
void PanelStudioScreen::showTab(StudioTab tab) {
  state_.tab = tab;
  const int index = tab == StudioTab::overview ? 0 : 1;
  content_->setCurrentIndex(index);
  for (std::size_t i = 0; i < railEntries_.size(); ++i) {
    railEntries_[i]->setChecked(static_cast<int>(i) == index);
  }
  if (tab == StudioTab::overview) showOverview();
}

// Leaves only an empty layout: the content comes from showOverview(), so an overview that is never
// opened costs nothing.
void PanelStudioScreen::fillOverview(QWidget* page) {
  overviewHost_ = new QVBoxLayout(page);
  overviewHost_->setContentsMargins(0, 0, 0, 0);
}

// Built when the overview tab is shown, with the figures of that moment.
void PanelStudioScreen::showOverview() {
  // The host layout exists only once fillOverview() has run.
  if (overviewHost_ == nullptr) return;
  auto* overview = new QWidget(overviewHost_->parentWidget());
  overview->setObjectName("panel-studio-overview");
  auto* column = new QVBoxLayout(overview);
  column->setContentsMargins(28, 22, 28, 28);
  column->setSpacing(18);
  QLabel* heading =
      paragraph(overview_ ? QString::fromStdString(overview_->projectName) : "No project selected", 20, kText,
                overview, QFont::Bold);
  heading->setObjectName("overview-heading");
  column->addWidget(heading);

  auto* tiles = new QWidget(overview);
  auto* flow = new views::FlowLayout(tiles, 14, 14);
  // In the order of kTiles. The number of panels comes from the list itself, whether or not an
  // overview was handed over; the other four are zero without one.
  const std::size_t figures[] = {panels_.size(), overview_ ? overview_->pages : 0,
                                 overview_ ? overview_->objects : 0, overview_ ? overview_->knxAddresses : 0,
                                 overview_ ? overview_->users : 0};
  for (std::size_t i = 0; i < std::size(kTiles); ++i) {
    QFrame* tile = framedBox(QStringLiteral("overview-tile-%1").arg(kTiles[i].name), tiles);
    tile->setFixedSize(150, 112);
    auto* inside = new QVBoxLayout(tile);
    inside->setContentsMargins(14, 12, 14, 12);
    inside->setSpacing(4);
    inside->addWidget(glyph(kTiles[i].glyph, QColor::fromRgba(kTiles[i].color), 26, tile));
    QLabel* figure = textLine(QString::number(figures[i]), 24, kText, tile, QFont::Bold);
    figure->setObjectName("overview-figure");
    inside->addWidget(figure);
    inside->addWidget(textLine(kTiles[i].caption, 13, kMuted, tile));
    flow->addWidget(tile);
  }
  column->addWidget(tiles);
  column->addWidget(line(overview));
  if (!overview_) {
    column->addWidget(glyph("inbox", QColor(0xB5, 0xB9, 0xC4), 44, overview), 0, Qt::AlignHCenter);
    QLabel* hint = textLine("Create or import a project to begin.", 14, kMuted, overview);
    hint->setObjectName("overview-hint");
    hint->setAlignment(Qt::AlignHCenter);
    column->addWidget(hint);
  }
  column->addStretch(1);
  // Put in only when complete. The same call serves the first showing, when overviewContent_ is
  // still null and there is nothing to take out.
  replaceContent(overviewHost_, overviewContent_, overview);
}

void PanelStudioScreen::fillPanels(QWidget* page) {
  page->setObjectName("panel-studio-panels");
  auto* column = new QVBoxLayout(page);
  column->setContentsMargins(28, 22, 28, 28);
  column->setSpacing(12);
  column->addWidget(buildDefaults(page));
  column->addWidget(line(page));
  column->addWidget(textLine("Add new panel", 17, kText, page, QFont::Bold));
  // Stays empty until the constructor calls showForm(), and is then reused for each edit. Its
  // second hook runs submit(), the same path as the form's own button, so the checks there hold
  // for both.
  formView_ = new forms::FormView(forms::FormLayout{forms::FormLayout::Flow::Wrapping, 12, 14, 4},
                                  forms::FormHooks{{}, [this] { submit(); }}, page);
  formView_->setObjectName("panel-form");
  column->addWidget(formView_);
  column->addSpacing(6);
  panelListHost_ = new QVBoxLayout;
  panelListHost_->setContentsMargins(0, 0, 0, 0);
  // The host has to join the page's layout before showPanelList() runs: until then its
  // parentWidget() is null and the list would be made without a parent.
  column->addLayout(panelListHost_);
  column->addStretch(1);
  showPanelList();
}

QWidget* PanelStudioScreen::buildDefaults(QWidget* parent) {
  using namespace forms;
  using D = PanelStudioDefaults;
  auto* defaults = new QWidget(parent);
  auto* column = new QVBoxLayout(defaults);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(8);
  column->addWidget(textLine("Default panel resolution", 17, kText, defaults, QFont::Bold));
  column->addWidget(
      paragraph("Applied to every new panel you create below. Change an individual panel's "
                "resolution later from its own canvas toolbar if it targets a different screen.",
                13, kMuted, defaults));
  const FormTable<D> table = {
      row(&D::defaultResolutionProfile, "", dropdown(optionsOf(kResolutionProfiles)),
          "The screen shape every new panel starts with.")
          .width(200),
      row(&D::defaultOrientation, "", dropdown(optionsOf(kOrientations)),
          "Whether new panels start standing or lying.")
          .width(200),
  };
  // On a change only the defaults part of state_ is assigned, so whatever is being typed in the
  // panel form stays. Nothing is saved or reported here: submit() reads the defaults when it adds
  // a panel, and existing panels keep their own values.
  column->addWidget(buildForm<D>(
      FormKey{"panel-default"}, table, state_,
      [this](const D& next, SaveRule) { static_cast<D&>(state_) = next; },
      FormLayout{FormLayout::Flow::Wrapping, 12, 12, 0}, {}, defaults));
  return defaults;
}

forms::FormTable<PanelStudioForm> PanelStudioScreen::panelForm() {
  using namespace forms;
  using F = PanelStudioForm;
  // Runs in the constructor's initialiser list, before any widget exists. That works because the
  // lambdas merely capture this and touch the members when the form calls them. The ranges in the
  // help texts are plain words; the limits themselves stand in PanelStudioForm::fields(), so a
  // change of kScales needs "from 25 to 300" changed as well.
  return {
      row(&F::formName, "Panel", textField(), "The panel's name, shown in the panel list and the header bar.")
          .required()
          .hint("Dashboard")
          .width(220),
      row(&F::formFontType, "Font Type", optionsDropdown, "The font of the panel's texts.").width(170),
      row(&F::formFontSize, "Font Size", numberField(), "The size of the panel's texts, from 10 to 32.")
          .width(90),
      part("picture", "Picture",
           customControl([this](FieldEditor& editor) { return buildPictureField(editor.host()); },
                         [this](QWidget*) { showPicture(); }),
           "A picture from the clip-art gallery that stands for the panel."),
      row(&F::formScale, "Scale %", numberField(),
          "The size of the panel's picture, from 25 to 300 per cent.")
          .suffix("%")
          .width(90),
      part("actions", "",
           customControl([this](FieldEditor& editor) { return buildFormButtons(editor.host()); },
                         [this](QWidget* buttons) { showFormButtons(buttons); })),
  };
}

// Each call points pictureView_ and pictureLabel_ at the new widgets, so showPicture() works on
// the field built last. Both have to be set before showPicture() is called at the end, since it
// uses them without a check.
QWidget* PanelStudioScreen::buildPictureField(QWidget* parent) {
  auto* field = new QWidget(parent);
  auto* row = new QHBoxLayout(field);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(8);
  QFrame* box = framedBox("panel-field-picture", field);
  // After the margins, the 22-pixel picture and the spacing, at most 210 - 16 - 22 - 8 = 164
  // pixels remain for the label. That fits the 160 of kPictureLabelWidth, at which showPicture()
  // cuts the text.
  box->setFixedSize(210, 34);
  auto* inside = new QHBoxLayout(box);
  inside->setContentsMargins(8, 0, 8, 0);
  inside->setSpacing(8);
  pictureView_ = new views::ClipartImageView({}, box);
  pictureView_->setFixedSize(22, 22);
  inside->addWidget(pictureView_);
  pictureLabel_ = views::plainTextLabel(QString(), box);  // a picture's name shows as written
  pictureLabel_->setObjectName("panel-field-picture-label");
  // A QLabel is a QFrame too, so this look also matches the sheet's framed white box. The later
  // QLabel rule, equally specific, wins and takes the border and background away again.
  pictureLabel_->setProperty("look", "box");
  pictureLabel_->setFont(theme::interfaceFont());
  inside->addWidget(pictureLabel_, 1);
  row->addWidget(box);
  QPushButton* choose = formButton(views::plainButton("Choose"), "panel-field-choose-picture", field);
  connect(choose, &QPushButton::clicked, this, &PanelStudioScreen::choosePicture);
  row->addWidget(choose);
  showPicture();
  return field;
}

QWidget* PanelStudioScreen::buildFormButtons(QWidget* parent) {
  auto* buttons = new QWidget(parent);
  auto* buttonRow = new QHBoxLayout(buttons);
  // Level with the fields, below their captions.
  buttonRow->setContentsMargins(0, 20, 0, 0);
  buttonRow->setSpacing(8);
  QPushButton* submitButton = formButton(views::accentButton("Add"), "panel-submit", buttons);
  connect(submitButton, &QPushButton::clicked, this, &PanelStudioScreen::submit);
  buttonRow->addWidget(submitButton);
  QPushButton* cancelButton = formButton(views::plainButton("Cancel"), "panel-cancel", buttons);
  connect(cancelButton, &QPushButton::clicked, this, &PanelStudioScreen::cancelEdit);
  buttonRow->addWidget(cancelButton);
  // Called last, since it looks the two buttons up by name among the children. It gives a row
  // built during an edit the right caption from the start.
  showFormButtons(buttons);
  return buttons;
}

// "Save" and Cancel while a panel is edited, "Add" otherwise.
void PanelStudioScreen::showFormButtons(QWidget* buttons) {
  // The result of findChild() is used unchecked, so these names have to match those given in
  // buildFormButtons(). Only whether an index is set matters here; a panel that merely moves
  // during its edit changes nothing in the buttons.
  buttons->findChild<QPushButton*>("panel-submit")->setText(state_.editingIndex ? "Save" : "Add");
  buttons->findChild<QPushButton*>("panel-cancel")->setVisible(state_.editingIndex.has_value());
}

// Returns the widget without placing it; showPanelList() puts it in. The list is rebuilt whole at
// each change because every row is tied to its position.
QWidget* PanelStudioScreen::buildPanelList() {
  if (panels_.empty()) {
    QFrame* empty = framedBox("panel-list-empty", panelListHost_->parentWidget());
    auto* layout = new QVBoxLayout(empty);
    layout->setContentsMargins(16, 22, 16, 22);
    QLabel* text = textLine("No navigation panels yet", 14, kMuted, empty);
    // Clears the border and background for the label, so that only the box around it is framed.
    text->setProperty("look", "box");
    text->setAlignment(Qt::AlignCenter);
    layout->addWidget(text);
    return empty;
  }
  QFrame* list = framedBox("panel-list", panelListHost_->parentWidget());
  auto* rows = new QVBoxLayout(list);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setSpacing(0);
  for (std::size_t i = 0; i < panels_.size(); ++i) rows->addWidget(buildPanelRow(i, list));
  return list;
}

// The buttons capture the position and not the panel's id, so a row is right only until the list
// changes. Whatever changes panels_ has to show the list again, as movePanel() and removePanel()
// do and as the shell does through panelsChanged().
QWidget* PanelStudioScreen::buildPanelRow(std::size_t index, QWidget* parent) {
  // Comparing the optional with the index is false when no panel is being edited, so no row is
  // tinted then.
  auto* row = new PanelListRow(panels_[index], index > 0, state_.editingIndex == index, parent);
  QToolButton* up = views::iconButton({"panel-row-move-up", "arrow_upward", kMuted, "Move up"}, row);
  up->setEnabled(index > 0);
  connect(up, &QToolButton::clicked, this, [this, index] { movePanel(index, -1); });
  QToolButton* down = views::iconButton({"panel-row-move-down", "arrow_downward", kMuted, "Move down"}, row);
  // Off in the last row: with three panels, index 2 gives 3 < 3. A single panel has both arrows
  // off.
  down->setEnabled(index + 1 < panels_.size());
  connect(down, &QToolButton::clicked, this, [this, index] { movePanel(index, +1); });
  QToolButton* edit = views::iconButton({"panel-row-edit", "edit", kMuted, "Edit panel"}, row);
  connect(edit, &QToolButton::clicked, this, [this, index] { startEdit(index); });
  QToolButton* remove =
      views::iconButton({"panel-row-delete", "delete_outline", kDanger, "Delete panel"}, row);
  // Goes through the question first; removePanel() on its own would delete at once.
  connect(remove, &QToolButton::clicked, this, [this, index] { confirmRemovePanel(index); });
  for (QToolButton* button : {up, down, edit, remove}) row->addButton(button);
  return row;
}

}  // namespace orbisane::screens
