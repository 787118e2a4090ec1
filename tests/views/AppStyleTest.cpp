#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStyleOptionSlider>
#include <QTest>
#include <QToolButton>

#include "models/CreatePageResult.h"
#include "screens/PanelStudioScreen.h"
#include "support/TempHome.h"
#include "theme/AppStyle.h"
#include "views/canvas/AddObjectDialog.h"
#include "views/canvas/CanvasDisplayToolbar.h"
#include "views/clipart/ClipartGalleryDialog.h"
#include "views/controls/QuestionDialog.h"
#include "views/forms/CreatePageDialog.h"
#include "views/projects/ProjectWizardDialog.h"
#include "views/shell/SettingsDialog.h"

namespace app_style_test {

using namespace orbisane;

namespace {

// The application's look for the length of a test; the test program's own look afterwards.
class AppStyleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    palette_ = QApplication::palette();
    font_ = QApplication::font();
    theme::applyApplicationStyle();
  }
  void TearDown() override {
    qApp->setStyleSheet(QString());
    QApplication::setPalette(palette_);
    QApplication::setFont(font_);
  }

 private:
  QPalette palette_;
  QFont font_;
};

double luminance(const QColor& c) {
  const auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

// The WCAG contrast ratio of two colours (1: none, 21: black on white).
double contrast(const QColor& a, const QColor& b) {
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast between the background of a line of text in the image (its most common colour in a
// band through the middle of the box) and the pixel of that band that differs from it most: the
// text's ink.
double textContrast(const QImage& image, const QRect& entry) {
  const QRect box = entry.intersected(image.rect());
  const int top = box.center().y() - 3;
  const int bottom = box.center().y() + 3;
  std::map<QRgb, int> counts;
  for (int y = top; y <= bottom; ++y) {
    for (int x = box.left() + 2; x <= box.right() - 2; ++x) ++counts[image.pixel(x, y)];
  }
  const QColor background =
      QColor::fromRgb(std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                        return a.second < b.second;
                      })->first);
  double best = 1;
  for (const auto& [pixel, count] : counts)
    best = std::max(best, contrast(background, QColor::fromRgb(pixel)));
  return best;
}

// Opens the drop-down's list, rests the pointer on its second entry and measures that entry.
double hoveredEntryContrast(QComboBox* box) {
  box->showPopup();
  QAbstractItemView* view = box->view();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(view->window()));
  const QModelIndex second = box->model()->index(1, 0);
  QTest::mouseMove(view->viewport(), view->visualRect(second).center());
  view->setCurrentIndex(second);  // what the pointer over an entry does in a drop-down list
  QCoreApplication::processEvents();
  const QImage image = view->viewport()->grab().toImage();
  const double ratio = double(image.width()) / view->viewport()->width();
  const QRect entry = view->visualRect(second);
  const QRect scaled(int(entry.left() * ratio), int(entry.top() * ratio), int(entry.width() * ratio),
                     int(entry.height() * ratio));
  const double measured = textContrast(image, scaled.adjusted(0, 1, -1, -1));
  box->hidePopup();
  return measured;
}

// The forms with text inputs and drop-downs: the new-project wizard, the popup dialog and Panel
// Studio on an empty panel list, reporting to nowhere.
struct Forms {
  orbisane::testing::TempHome home;
  views::ProjectWizardDialog wizard;
  views::CreatePageDialog createPage{true};
  std::vector<PanelSpec> panels;
  screens::PanelStudioScreen studio{[] {}, panels, [](const std::string&) {}, [](const std::string&) {},
                                    [] {}};
};

std::vector<QComboBox*> dropDownsOf(QWidget& widget) {
  widget.show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&widget));
  const QList<QComboBox*> found = widget.findChildren<QComboBox*>();
  return {found.begin(), found.end()};
}

}  // namespace

TEST_F(AppStyleTest, EveryDropDownShowsItsHoveredEntryReadably) {
  Forms forms;
  views::CanvasDisplayToolbar toolbar;
  const std::pair<const char*, QWidget*> hosts[] = {{"wizard", &forms.wizard},
                                                    {"create page", &forms.createPage},
                                                    {"Panel Studio", &forms.studio},
                                                    {"display toolbar", &toolbar}};
  int checked = 0;
  for (const auto& [name, host] : hosts) {
    for (QComboBox* box : dropDownsOf(*host)) {
      ASSERT_GE(box->count(), 2) << name;
      box->window()->activateWindow();
      const double measured = hoveredEntryContrast(box);
      EXPECT_GE(measured, 4.5) << name << " " << box->objectName().toStdString();
      ++checked;
    }
    host->hide();
  }
  EXPECT_EQ(checked, 6);  // client connection; font type; resolution, orientation, font type; theme
}

TEST_F(AppStyleTest, ScrollBarHandlesStandOutOfTheirDialogs) {
  orbisane::testing::TempHome home;
  views::AddObjectDialog addObject([](const std::string&) {}, [](const CreatePageResult&) {});
  views::ClipartGalleryDialog gallery(std::nullopt, false);  // all the built-in pictures
  for (QDialog* dialog : std::initializer_list<QDialog*>{&addObject, &gallery}) {
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    QScrollBar* bar = nullptr;
    for (QScrollBar* candidate : dialog->findChildren<QScrollBar*>()) {
      if (candidate->isVisible() && candidate->orientation() == Qt::Vertical) bar = candidate;
    }
    ASSERT_NE(bar, nullptr) << dialog->objectName().toStdString();
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.pageStep = bar->pageStep();
    option.singleStep = bar->singleStep();
    const QRect handle =
        bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
    const QImage image = dialog->grab().toImage();
    const double ratio = double(image.width()) / dialog->width();
    const QPoint centre = bar->mapTo(dialog, handle.center()) * ratio;
    const QPoint beside = bar->mapTo(dialog, QPoint(bar->width() / 2, handle.bottom() + 20)) * ratio;
    const QColor handleColour = image.pixelColor(centre);
    const QColor grooveColour = image.pixelColor(beside);
    EXPECT_GE(contrast(handleColour, grooveColour), 1.8)
        << dialog->objectName().toStdString() << ": " << handleColour.name().toStdString() << " on "
        << grooveColour.name().toStdString();
    EXPECT_GE(contrast(handleColour, Qt::white), 1.8) << dialog->objectName().toStdString();
    dialog->hide();
  }
}

TEST_F(AppStyleTest, DialogsCloseWithTheSameFullSizeGlyph) {
  views::SettingsDialog settings(true, [](bool) {});
  views::CreatePageDialog createPage(false);
  views::QuestionDialog question("question", "Delete Lights?", "This will delete the page.", nullptr);
  for (QDialog* dialog : std::initializer_list<QDialog*>{&settings, &createPage, &question}) {
    auto* close = dialog->findChild<QToolButton*>("dialog-close-button");
    ASSERT_NE(close, nullptr) << dialog->objectName().toStdString();
    EXPECT_TRUE(close->text().isEmpty());
    EXPECT_FALSE(close->icon().isNull());
    EXPECT_EQ(close->iconSize(), QSize(20, 20));
  }
}

TEST_F(AppStyleTest, InputsOfPanelStudioAndTheCreatePageDialogLookLikeTheWizards) {
  Forms forms;
  // A field's edges as drawn unfocused at a common size: the rounded corner, the outline at
  // mid-height and the inside next to it.
  const auto edgesOf = [](QLineEdit* field) {
    field->clearFocus();
    field->resize(200, 40);
    const QImage image = field->grab().toImage().scaled(200, 40);
    return std::vector<QColor>{image.pixelColor(0, 0), image.pixelColor(0, 20), image.pixelColor(5, 20)};
  };
  forms.wizard.show();
  forms.createPage.show();
  forms.studio.show();
  QLineEdit* wizardField = nullptr;
  for (QLineEdit* field : forms.wizard.findChildren<QLineEdit*>()) {
    if (field->isVisible()) wizardField = field;
  }
  ASSERT_NE(wizardField, nullptr);
  const std::vector<QColor> expected = edgesOf(wizardField);
  EXPECT_NE(expected[0], expected[1]);  // rounded: the corner is not the outline
  for (QLineEdit* field : {forms.createPage.findChild<QLineEdit*>("create-page-name-field"),
                           forms.studio.findChild<QLineEdit*>("panel-field-name")}) {
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(edgesOf(field), expected) << field->objectName().toStdString();
    EXPECT_EQ(field->minimumHeight(), wizardField->minimumHeight()) << field->objectName().toStdString();
  }
}

// In the application's look, every hint of every step of the wizard is written whole inside its
// field; "Public / NAT IP" has the longest.
TEST_F(AppStyleTest, EveryHintOfTheWizardFitsItsField) {
  Forms forms;
  views::ProjectWizardDialog& wizard = forms.wizard;
  wizard.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&wizard));
  // The owner's step asks for a name, an e-mail address and a city before a later step is shown.
  wizard.findChild<QLineEdit*>("project-wizard-owner-name-field")->setText("Maya");
  wizard.findChild<QLineEdit*>("project-wizard-owner-email-field")->setText("maya@example.org");
  auto* city = wizard.findChild<QLineEdit*>("project-wizard-city-input");
  city->setFocus();
  QTest::keyClicks(city, "dub");
  QTest::keyClick(city, Qt::Key_Return);
  int hints = 0;
  for (int step = 0; step < 5; ++step) {
    QTest::mouseClick(wizard.findChild<QWidget*>(QStringLiteral("project-wizard-step-%1").arg(step)),
                      Qt::LeftButton);
    ASSERT_EQ(wizard.step(), step);
    for (QLineEdit* field : wizard.findChildren<QLineEdit*>()) {
      if (!field->isVisible() || field->placeholderText().isEmpty()) continue;
      QStyleOptionFrame option;
      option.initFrom(field);
      const QRect contents = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
      const int room = contents.width() - 4;  // the line edit keeps 2 pixels on each side
      EXPECT_LE(field->fontMetrics().horizontalAdvance(field->placeholderText()), room)
          << field->placeholderText().toStdString() << " on step " << step;
      ++hints;
    }
  }
  EXPECT_EQ(hints, 18);
}

}  // namespace app_style_test
