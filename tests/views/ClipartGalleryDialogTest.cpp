/*
 * Exercises the clipart gallery in pick mode, which returns one image and closes, and in manage
 * mode, which chooses nothing and stays open, then the import service and the toolbar action that
 * opens the library. Custom images live in the shared CustomClipartLibrary, which has to be
 * emptied between tests. File pickers are passed in as functions and confirm dialogs are answered
 * by handlers set up beforehand, so nothing waits for a user. Cards, tabs and buttons are found by
 * object name, often built from an image id.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "app/EditorShellPage.h"
#include "models/ClipartCatalogue.h"
#include "models/CustomClipartLibrary.h"
#include "services/ProjectFileService.h"
#include "support/ShownToolTip.h"
#include "support/TempHome.h"
#include "views/ProjectManagerTestSupport.h"
#include "views/clipart/ClipartGalleryCards.h"
#include "views/clipart/ClipartGalleryDialog.h"
#include "views/clipart/ClipartGalleryImport.h"
#include "views/controls/MessageBar.h"

namespace clipart_gallery_dialog_test {

using namespace orbisane;
using orbisane::testing::onNextDialog;
using orbisane::views::ClipartCard;
using orbisane::views::ClipartGalleryDialog;
using orbisane::views::ClipartImportService;
using orbisane::views::ImportedImageFile;

namespace {

// One fixed time for the images the tests add, so that results do not depend on the clock.
constexpr std::int64_t kNow = 1734180000000000;

// Encodes a 4 by 4 square of one colour. Different colours give different bytes, which the
// duplicate checks rely on.
QByteArray pngBytes(const QColor& color) {
  QImage image(4, 4, QImage::Format_ARGB32);
  image.fill(color);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

// Joins the ids in library order, so an added, removed or moved image changes the string.
std::string customIds() {
  std::string joined;
  for (const CustomClipartImage& image : *CustomClipartLibrary::images()) joined += image.id + ",";
  return joined;
}

// A file picker that hands over the given files and counts its calls.
struct FakePicker {
  std::vector<ImportedImageFile> files;
  int calls = 0;
  // The returned function holds this, so the picker has to outlive the dialog and is declared
  // before it. The files are read when the function is called, so they may still be added after
  // the dialog is built.
  ClipartGalleryDialog::FilePicker picker() {
    return [this](QWidget*) {
      ++calls;
      return files;
    };
  }
};

class ClipartGalleryDialogTest : public ::testing::Test {
 protected:
  // Emptied on both sides: earlier tests in the same program may have left images, and later ones
  // must not find these.
  void SetUp() override { CustomClipartLibrary::replace(nullptr); }
  void TearDown() override { CustomClipartLibrary::replace(nullptr); }

  // Gives null when there is no such card, which is also how the tests see that a card is gone.
  static ClipartCard* card(const QWidget& dialog, const std::string& id) {
    return dialog.findChild<ClipartCard*>(QString::fromStdString("clipart-card-" + id));
  }
  static QTabWidget* tabs(const QWidget& dialog) { return dialog.findChild<QTabWidget*>("clipart-tabs"); }
  static QString message(const QWidget& dialog) {
    return orbisane::testing::shownMessage(dialog, "clipart-message");
  }
  static void click(QWidget* widget) {
    // ASSERT returns from this function only; the calling test goes on with the failure recorded.
    ASSERT_NE(widget, nullptr);
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(10, 10));
  }
};

}  // namespace

TEST_F(ClipartGalleryDialogTest, EveryCatalogueImageIsInTheApplicationsResources) {
  for (const ClipartEntry& entry : builtInClipart()) {
    // The :/ prefix reads from the resources built into the program, so the working directory does
    // not matter.
    const QString path = ":/" + QString::fromStdString(entry.assetPath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QByteArray bytes = file.readAll();
    // SVG files only have to parse, while the PNG images must also be square.
    if (entry.file.ends_with(".svg")) {
      QSvgRenderer svg(bytes);
      EXPECT_TRUE(svg.isValid()) << path.toStdString();
    } else {
      const QImage image = QImage::fromData(bytes, "PNG");
      EXPECT_FALSE(image.isNull()) << path.toStdString();
      EXPECT_EQ(image.width(), image.height()) << path.toStdString();
    }
  }
}

TEST_F(ClipartGalleryDialogTest, ImagesTakeTheColourTheirNameGives) {
  // The colour most of an image's opaque pixels have, as hue and lightness.
  const auto dominant = [](const char* file) {
    QImage image(":/assets/clipart/" + QString(file));
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QRgb pixel = image.pixel(x, y);
        // Partly transparent pixels, such as smoothed edges, are left out because their blended
        // colours would spread the count.
        if (qAlpha(pixel) == 255) ++counts[pixel];
      }
    }
    QRgb best = 0;
    int most = 0;
    for (const auto& [pixel, count] : counts) {
      if (count > most) std::tie(best, most) = std::tie(pixel, count);
    }
    return QColor::fromRgb(best);
  };
  struct Case {
    const char* file;
    int hueFrom;  // -1: no hue (grey or white)
    int hueTo;
    int minLightness;
  };
  const Case cases[] = {
      {"alert-ylw.png", 40, 60, 100},
      {"alert-grey.png", -1, -1, 100},
      {"cloud0.png", -1, -1, 250},
      {"cloud1.png", 25, 45, 100},
      {"cloud2.png", 0, 10, 100},
      {"cloud3.png", 120, 140, 100},
      {"snowflake-blue.png", 205, 225, 100},
      {"fan-off.png", -1, -1, 100},
      {"inline-bulb-on.png", 35, 50, 100},
  };
  for (const Case& c : cases) {
    const QColor color = dominant(c.file);
    // Grey and white have no usable hue, so a low saturation is asked for in place of a hue range.
    if (c.hueFrom < 0) {
      EXPECT_LT(color.hslSaturation(), 40) << c.file;
    } else {
      EXPECT_GE(color.hslHue(), c.hueFrom) << c.file;
      EXPECT_LE(color.hslHue(), c.hueTo) << c.file;
    }
    // Lightness runs from 0 to 255: the 250 asked of cloud0.png means nearly white, while 100 only
    // rules out dark colours.
    EXPECT_GE(color.lightness(), c.minLightness) << c.file;
  }
}

TEST_F(ClipartGalleryDialogTest, PickModeShowsTheCatalogueBySectionsAndReturnsTheClickedImage) {
  // No current picture, and false for pick mode; true would open the gallery as the library to
  // manage.
  ClipartGalleryDialog dialog(std::nullopt, false);
  EXPECT_EQ(dialog.windowTitle(), "Clipart Gallery");
  EXPECT_EQ(dialog.findChild<QLabel*>("clipart-title")->text(), "Clipart Gallery");
  EXPECT_EQ(dialog.size(), QSize(800, 640));
  // The total is the sum of the section counts below: 38 + 31 + 21 + 40 + 18 + 13 + 32 = 193. A
  // new catalogue image changes both this number and that of its section.
  EXPECT_EQ(tabs(dialog)->tabText(0), "Default (193)");
  EXPECT_EQ(tabs(dialog)->tabText(1), "Custom (0)");
  EXPECT_EQ(tabs(dialog)->currentIndex(), 0);

  QStringList sections;
  for (auto* header : dialog.findChildren<QToolButton*>("clipart-section-header")) sections << header->text();
  EXPECT_EQ(sections, (QStringList{"Gauges (38)", "Lights (31)", "Security (21)", "Climate (40)",
                                   "Awnings (18)", "Scenes (13)", "Other (32)"}));
  // Inside a section, catalogue order: the 26 gauge types before the 12 staged gauges.
  QWidget* gauges = dialog.findChild<QWidget*>("clipart-section-Gauges");
  const auto gaugeCards = gauges->findChildren<ClipartCard*>();
  ASSERT_EQ(gaugeCards.size(), 38);
  EXPECT_EQ(gaugeCards.front()->spec().id, "default:gauge-type1-0");
  EXPECT_EQ(gaugeCards.back()->spec().id, "default:gauge-12-stage-12");
  EXPECT_EQ(card(dialog, "default:bulb-on")->findChild<QLabel*>("clipart-card-kind")->text(), "Default");

  // Opened with show, which returns at once, so the test can send the click itself and read the
  // result afterwards.
  dialog.show();
  click(card(dialog, "default:bulb-on"));
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.selection(),
            (ClipartSelection{"default:bulb-on", "Bulb - On", "assets/clipart/inline-bulb-on.png"}));
}

TEST_F(ClipartGalleryDialogTest, ClosingGivesNoChoice) {
  // A current picture is passed in on purpose: closing must not hand it back as if it had been
  // picked.
  ClipartGalleryDialog dialog(std::string("Bulb - On"), false);
  dialog.show();
  click(dialog.findChild<QToolButton*>("clipart-close-button"));
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.selection(), std::nullopt);
}

TEST_F(ClipartGalleryDialogTest, TheCurrentLabelChoosesTheHighlightedCardAndTheTab) {
  const auto custom =
      CustomClipartLibrary::add("data:image/png;base64," + pngBytes(Qt::red).toBase64().toStdString(),
                                "roof.png", kNow)
          .image;
  // A label that matches decides both the highlighted card and the tab that holds it. Without a
  // match nothing is highlighted, and the mode decides the tab: 0 when picking, 1 when managing.
  struct Case {
    std::optional<std::string> label;
    bool manage;
    std::optional<std::string> selectedId;
    int tab;
  };
  const Case cases[] = {
      {"Default - Weather Rain", false, "default:weather-rain", 0},
      {"Default - Weather Rain - White", false, "default:cloud-rain-white", 0},
      {"roof.png", false, custom.id, 1},
      {"nothing like it", false, std::nullopt, 0},
      {"", false, std::nullopt, 0},
      {std::nullopt, false, std::nullopt, 0},
      {std::nullopt, true, std::nullopt, 1},
  };
  for (const Case& c : cases) {
    ClipartGalleryDialog dialog(c.label, c.manage);
    EXPECT_EQ(dialog.selectedId(), c.selectedId) << c.label.value_or("(none)");
    EXPECT_EQ(tabs(dialog)->currentIndex(), c.tab) << c.label.value_or("(none)");
    // Counted over all cards, so a second highlighted card fails as surely as a missing one.
    int highlighted = 0;
    for (ClipartCard* each : dialog.findChildren<ClipartCard*>()) {
      if (each->spec().selected) {
        ++highlighted;
        EXPECT_EQ(each->spec().id.toStdString(), c.selectedId.value_or(""));
      }
    }
    EXPECT_EQ(highlighted, c.selectedId ? 1 : 0) << c.label.value_or("(none)");
  }
}

TEST_F(ClipartGalleryDialogTest, TheStoredPathMarksTheCurrentPictureBeforeItsLabel) {
  const std::string dataUrl = "data:image/png;base64," + pngBytes(Qt::green).toBase64().toStdString();
  // Named like a built-in image, so that a search by label alone could not tell the two apart.
  const auto custom = CustomClipartLibrary::add(dataUrl, "Default - Weather Rain", kNow).image;
  const std::string rainPath = builtInClipartForId("default:weather-rain")->assetPath();
  struct Case {
    CurrentPicture current;
    std::optional<std::string> selectedId;
    int tab;
  };
  const Case cases[] = {
      // a label shared by a built-in and a custom image: the path decides
      {{"Default - Weather Rain", dataUrl}, custom.id, 1},
      {{"Default - Weather Rain", rainPath}, "default:weather-rain", 0},
      // a renamed picture is still found by its path
      {{"old name", rainPath}, "default:weather-rain", 0},
      // a path that names no image falls back to the label
      {{"Default - Weather Rain - White", "assets/clipart/gone.png"}, "default:cloud-rain-white", 0},
      {{"", "assets/clipart/gone.png"}, std::nullopt, 0},
      {{"", ""}, std::nullopt, 0},
  };
  for (const Case& c : cases) {
    ClipartGalleryDialog dialog(c.current, false);
    // The path can be a whole data URL, so only its first 30 characters go into the failure
    // message.
    EXPECT_EQ(dialog.selectedId(), c.selectedId) << c.current.label << " / " << c.current.path.substr(0, 30);
    EXPECT_EQ(tabs(dialog)->currentIndex(), c.tab) << c.current.label;
  }
}

TEST_F(ClipartGalleryDialogTest, PickingACustomImageReturnsItsDataUrl) {
  const std::string dataUrl = "data:image/png;base64," + pngBytes(Qt::blue).toBase64().toStdString();
  const auto image = CustomClipartLibrary::add(dataUrl, "logo.png", kNow).image;
  ClipartGalleryDialog dialog(std::nullopt, false);
  EXPECT_EQ(tabs(dialog)->tabText(1), "Custom (1)");
  ClipartCard* custom = card(dialog, image.id);
  ASSERT_NE(custom, nullptr);
  EXPECT_EQ(custom->findChild<QLabel*>("clipart-card-kind")->text(), "Custom");
  EXPECT_EQ(custom->findChild<QToolButton*>(QString::fromStdString("clipart-delete-" + image.id))->toolTip(),
            "Delete logo.png");
  dialog.show();
  // The dialog opened on the Default tab, so the custom card has to be brought to the front before
  // it is clicked.
  tabs(dialog)->setCurrentIndex(1);
  click(custom);
  // The third field is the complete data URL for a custom image, where a built-in one gives its
  // asset path.
  EXPECT_EQ(dialog.selection(), (ClipartSelection{image.id, "logo.png", dataUrl}));
}

TEST_F(ClipartGalleryDialogTest, ManageModeChoosesNothingAndStaysOpen) {
  const auto image = CustomClipartLibrary::add("data:image/png;base64,AA==", "a.png", kNow).image;
  ClipartGalleryDialog dialog(std::nullopt, true);
  EXPECT_EQ(dialog.windowTitle(), "Clipart Library");
  EXPECT_EQ(tabs(dialog)->currentIndex(), 1);
  dialog.show();
  // Manage mode starts on the Custom tab, so its card is clicked first; the tab is then changed
  // for the built-in one.
  click(card(dialog, image.id));
  tabs(dialog)->setCurrentIndex(0);
  click(card(dialog, "default:garage-grey"));
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.selection(), std::nullopt);
}

TEST_F(ClipartGalleryDialogTest, AnImageNameThatLooksLikeMarkupIsShownAsTyped) {
  // Qt shows tool tip text that looks like HTML as rich text, so an unescaped name would appear as
  // a bold Hall.png with its tags gone.
  const std::string name = "<b>Hall</b>.png";
  const auto image = CustomClipartLibrary::add("data:image/png;base64,AA==", name, kNow).image;
  ClipartGalleryDialog dialog(std::nullopt, true);
  dialog.show();
  ClipartCard* shown = card(dialog, image.id);
  ASSERT_NE(shown, nullptr);
  tabs(dialog)->setCurrentIndex(1);
  // The tool tips are read from widgets on screen, so the dialog has to be exposed first.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  auto* remove = dialog.findChild<QToolButton*>(QString::fromStdString("clipart-delete-" + image.id));
  ASSERT_NE(remove, nullptr);
  EXPECT_EQ(orbisane::testing::toolTipAsShown(remove, remove->rect().center()).toStdString(),
            "Delete " + image.name);
  // The painted name sits just above the card's kind.
  const auto* kind = shown->findChild<QLabel*>("clipart-card-kind");
  ASSERT_NE(kind, nullptr);
  // Seven pixels above the kind label, halfway across the card. The point depends on the card's
  // layout and has to move with it if the name is painted elsewhere.
  const QPoint onName(shown->width() / 2, kind->y() - 7);
  EXPECT_EQ(orbisane::testing::toolTipAsShown(shown, onName).toStdString(), image.name);
}

TEST_F(ClipartGalleryDialogTest, DeletingAsksFirstAndKeepsTheDialogOpen) {
  const auto keep = CustomClipartLibrary::add("data:image/png;base64,AA==", "keep.png", kNow).image;
  const auto drop = CustomClipartLibrary::add("data:image/png;base64,AQ==", "drop.png", kNow).image;
  for (const bool manage : {true, false}) {
    // The library is rebuilt for each mode from the same data, names and time. The ids taken above
    // are used for the new entries, so the test relies on add giving the same ids again.
    CustomClipartLibrary::replace(nullptr);
    CustomClipartLibrary::add(keep.dataUrl, keep.name, kNow);
    CustomClipartLibrary::add(drop.dataUrl, drop.name, kNow);
    ClipartGalleryDialog dialog(std::nullopt, manage);
    dialog.show();
    const QString deleteButton = QString::fromStdString("clipart-delete-" + drop.id);

    // Set up before the click, because the confirm dialog runs inside it and the test could not
    // answer once it is open.
    onNextDialog("confirm-dialog", [](QDialog& confirm) {
      EXPECT_EQ(confirm.windowTitle(), "Delete image?");
      for (auto* button : confirm.findChildren<QPushButton*>()) {
        if (button->text() == "Cancel") button->click();
      }
    });
    click(dialog.findChild<QToolButton*>(deleteButton));
    // Cancel must leave both images in place.
    EXPECT_EQ(CustomClipartLibrary::images()->size(), 2u);

    // The handler serves one dialog, so the second question needs its own.
    onNextDialog("confirm-dialog", [](QDialog& confirm) {
      for (auto* button : confirm.findChildren<QPushButton*>()) {
        if (button->text() == "Delete") button->click();
      }
    });
    click(dialog.findChild<QToolButton*>(deleteButton));
    ASSERT_EQ(CustomClipartLibrary::images()->size(), 1u);
    EXPECT_EQ(CustomClipartLibrary::images()->front().id, keep.id);
    // A widget given up with deleteLater stays a child until its deferred delete is carried out.
    // No event loop runs here to do that, so it is forced before the cards are looked up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(card(dialog, drop.id), nullptr);
    EXPECT_NE(card(dialog, keep.id), nullptr);
    EXPECT_EQ(tabs(dialog)->tabText(1), "Custom (1)");
    EXPECT_EQ(message(dialog), "Image removed from clipart library.");
    EXPECT_TRUE(dialog.isVisible());
    // In pick mode a click on a card would choose it and close the dialog; the delete button on
    // the card must do neither.
    EXPECT_EQ(dialog.selection(), std::nullopt);
  }
}

TEST_F(ClipartGalleryDialogTest, ImportedFilesGetUniqueNamesAndTheirMediaTypes) {
  struct Case {
    QString fileName;
    std::string name;
    std::string mediaType;
  };
  // All files go through one import, so each name is checked against those before it. Photo.PNG
  // becomes Photo_2.PNG because case is ignored and photo.png and photo_1.png are taken, yet its
  // own spelling is kept. IMG_2024.JPG loses its number and becomes IMG.JPG, which is free. A name
  // without a known extension gets image/png.
  const Case cases[] = {
      {"photo.png", "photo.png", "image/png"},     {"photo.png", "photo_1.png", "image/png"},
      {"Photo.PNG", "Photo_2.PNG", "image/png"},   {"IMG_2024.JPG", "IMG.JPG", "image/jpeg"},
      {"shot.jpeg", "shot.jpeg", "image/jpeg"},    {"anim.gif", "anim.gif", "image/gif"},
      {"pic.WebP", "pic.WebP", "image/webp"},      {"old.bmp", "old.bmp", "image/bmp"},
      {"noextension", "noextension", "image/png"}, {".hidden", ".hidden", "image/png"},
  };
  FakePicker picker;
  ClipartGalleryDialog dialog(std::nullopt, true, nullptr, picker.picker());
  // Not a valid picture, and the same for every file: the import has to pass the bytes on without
  // decoding them, and equal data must still give separate entries.
  const QByteArray bytes = "\x89PNG not really";
  for (const Case& c : cases) picker.files.push_back({bytes, c.fileName});
  dialog.importImages();
  const auto images = CustomClipartLibrary::images();
  ASSERT_EQ(images->size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ((*images)[i].name, cases[i].name);
    // Stored as read: the same bytes, not re-encoded.
    EXPECT_EQ((*images)[i].dataUrl,
              "data:" + cases[i].mediaType + ";base64," + bytes.toBase64().toStdString());
  }
}

TEST_F(ClipartGalleryDialogTest, ImportMessages) {
  const QByteArray red = pngBytes(Qt::red);
  const QByteArray green = pngBytes(Qt::green);
  const QByteArray blue = pngBytes(Qt::blue);
  struct Case {
    std::vector<ImportedImageFile> alreadyThere;
    std::vector<ImportedImageFile> files;
    QString message;
  };
  // Whether an image is already there depends on its data, not its name: red as b.png counts as a
  // copy of a.png but keeps its free name, while a second roof.png becomes roof_1.png.
  const Case cases[] = {
      {{}, {{red, "roof.png"}}, "roof.png imported."},
      {{{red, "roof.png"}},
       {{red, "roof.png"}},
       "roof.png is already in custom clipart. Imported another copy as roof_1.png."},
      {{{red, "a.png"}},
       {{red, "b.png"}},
       "b.png is already in custom clipart. Imported another copy as b.png."},
      {{}, {{red, "a.png"}, {green, "b.png"}, {blue, "c.png"}}, "3 images imported."},
      {{{red, "a.png"}},
       {{red, "a.png"}, {green, "b.png"}, {blue, "c.png"}},
       "3 images imported. 1 of them were already in custom clipart and were added again as copies."},
      // A file of the same import counts as already there for the files after it.
      {{{red, "a.png"}},
       {{red, "a.png"}, {green, "b.png"}, {green, "c.png"}},
       "3 images imported. 2 of them were already in custom clipart and were added again as copies."},
  };
  for (const Case& c : cases) {
    CustomClipartLibrary::replace(nullptr);
    // dataUrlFor gives the form in which imports are stored, so the same bytes and file type make
    // an equal entry for the import to recognise.
    for (const auto& file : c.alreadyThere)
      CustomClipartLibrary::add(ClipartImportService::dataUrlFor(file), file.name.toStdString(), kNow);
    FakePicker picker{c.files};
    ClipartGalleryDialog dialog(std::nullopt, true, nullptr, picker.picker());
    dialog.show();
    click(dialog.findChild<QPushButton*>("clipart-import-button"));
    EXPECT_EQ(picker.calls, 1);
    // In the last case red matches the library and the second green matches the first, hence 2 of
    // the 3.
    EXPECT_EQ(message(dialog), c.message);
    // Manage mode stays open on the Custom tab, which shows the new images at once.
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(tabs(dialog)->currentIndex(), 1);
    // Copies are added and not merged, so the plain sum holds: one image already there and three
    // files give Custom (4).
    const std::size_t count = c.alreadyThere.size() + c.files.size();
    EXPECT_EQ(tabs(dialog)->tabText(1), QStringLiteral("Custom (%1)").arg(count));
    // Cards replaced when the tab was filled anew may still wait for their deferred delete and
    // would be counted below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Searched inside the Custom tab only, since the dialog also holds the cards of the built-in
    // images.
    EXPECT_EQ(
        dialog.findChild<QScrollArea*>("clipart-custom-tab")->widget()->findChildren<ClipartCard*>().size(),
        static_cast<qsizetype>(count));
  }
}

TEST_F(ClipartGalleryDialogTest, ImportingOneFileInPickModeChoosesIt) {
  FakePicker picker{{{pngBytes(Qt::red), "roof.png"}}};
  // Starts with a current picture, so the selection below shows that the imported image takes its
  // place.
  ClipartGalleryDialog dialog(std::string("Bulb - On"), false, nullptr, picker.picker());
  dialog.show();
  dialog.importImages();
  EXPECT_FALSE(dialog.isVisible());
  // The id is made by the library, so the expected selection is read back from there.
  const CustomClipartImage image = CustomClipartLibrary::images()->front();
  EXPECT_EQ(dialog.selection(), (ClipartSelection{image.id, "roof.png", image.dataUrl}));
}

TEST_F(ClipartGalleryDialogTest, ImportingSeveralFilesInPickModeStaysOpen) {
  FakePicker picker{{{pngBytes(Qt::red), "a.png"}, {pngBytes(Qt::green), "b.png"}}};
  ClipartGalleryDialog dialog(std::nullopt, false, nullptr, picker.picker());
  dialog.show();
  dialog.importImages();
  // Two new images leave no single one to return, so the dialog stays open on the Custom tab for
  // the user to pick.
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.selection(), std::nullopt);
  EXPECT_EQ(tabs(dialog)->currentIndex(), 1);
  EXPECT_EQ(message(dialog), "2 images imported.");
}

TEST_F(ClipartGalleryDialogTest, NothingChosenImportsNothing) {
  FakePicker picker;
  ClipartGalleryDialog dialog(std::nullopt, false, nullptr, picker.picker());
  dialog.show();
  dialog.importImages();
  // Shows that the picker was asked, so the empty library comes from the empty choice and not from
  // an import that never started.
  EXPECT_EQ(picker.calls, 1);
  EXPECT_TRUE(CustomClipartLibrary::images()->empty());
  EXPECT_EQ(message(dialog), "");
  EXPECT_EQ(tabs(dialog)->currentIndex(), 0);
}

TEST_F(ClipartGalleryDialogTest, ImagesAddedWhileTheDialogClosedStayWithoutAMessage) {
  // The dialog's constructor needs the picker and the picker needs the dialog. The lambda
  // therefore captures this pointer by reference, and it is set below before the picker can run.
  ClipartGalleryDialog* dialog = nullptr;
  const ClipartGalleryDialog::FilePicker picker = [&dialog](QWidget*) {
    dialog->reject();  // closed while the file dialog was open
    return std::vector<ImportedImageFile>{{pngBytes(Qt::red), "a.png"}};
  };
  ClipartGalleryDialog gallery(std::nullopt, false, nullptr, picker);
  dialog = &gallery;
  gallery.show();
  gallery.importImages();
  // The chosen file is still added, but a dialog already rejected must not turn it into its
  // selection, as a single import in pick mode otherwise does.
  EXPECT_EQ(CustomClipartLibrary::images()->size(), 1u);
  EXPECT_EQ(gallery.selection(), std::nullopt);
  EXPECT_EQ(message(gallery), "");
}

// The window saves after the library dialog only when the ids differ; the dialog changes them only by
// importing and deleting.
TEST_F(ClipartGalleryDialogTest, TheLibraryChangesOnlyByImportAndDelete) {
  CustomClipartLibrary::add("data:image/png;base64,AA==", "a.png", kNow);
  const std::string before = customIds();
  {
    // The inner scope destroys the dialog before the ids are compared, so its closing is covered
    // as well.
    ClipartGalleryDialog dialog(std::nullopt, true);
    dialog.show();
    tabs(dialog)->setCurrentIndex(0);
    click(card(dialog, "default:bulb-on"));
    click(dialog.findChild<QToolButton*>("clipart-close-button"));
  }
  EXPECT_EQ(customIds(), before);
  {
    FakePicker picker{{{pngBytes(Qt::red), "b.png"}}};
    ClipartGalleryDialog dialog(std::nullopt, true, nullptr, picker.picker());
    dialog.show();
    dialog.importImages();
    EXPECT_NE(customIds(), before);
    // A new image goes to the end of the library, so the last entry is the one just imported.
    const std::string added = CustomClipartLibrary::images()->back().id;
    // deleteImage asks for confirmation just as the card's button does, so the answer has to be
    // ready before the call.
    onNextDialog("confirm-dialog", [](QDialog& confirm) {
      for (auto* button : confirm.findChildren<QPushButton*>()) {
        if (button->text() == "Delete") button->click();
      }
    });
    dialog.deleteImage(added);
  }
  EXPECT_EQ(customIds(), before);  // added and removed again: nothing to save
}

TEST_F(ClipartGalleryDialogTest, EmptyCustomTabSaysHowToFillIt) {
  ClipartGalleryDialog dialog(std::nullopt, true);
  auto* empty = dialog.findChild<QLabel*>("clipart-custom-empty");
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->text(), "No custom images yet. Import images to add them here.");
}

TEST(ClipartImportService, ReadsLocalReadableFilesInOrder) {
  QTemporaryDir folder;
  // The file is closed when the lambda returns, so its bytes are on disk before readImageFiles
  // opens it.
  const auto write = [&](const QString& name, const QByteArray& bytes) {
    QFile file(folder.filePath(name));
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return QUrl::fromLocalFile(file.fileName());
  };
  // The remote address and the missing file are dropped without leaving gaps, so a.jpg ends up at
  // index 1. b.PNG stays ahead of a.jpg, which shows that the order of choice counts and not the
  // name.
  const QList<QUrl> chosen = {
      write("b.PNG", "second"),
      QUrl("https://example.invalid/remote.png"),
      QUrl::fromLocalFile(folder.filePath("missing.gif")),
      write("a.jpg", "first"),
  };
  const auto files = ClipartImportService::readImageFiles(chosen);
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(files[0].name, "b.PNG");
  EXPECT_EQ(files[0].bytes, "second");
  EXPECT_EQ(files[1].name, "a.jpg");
  EXPECT_EQ(ClipartImportService::dataUrlFor(files[1]), "data:image/jpeg;base64,Zmlyc3Q=");
  EXPECT_EQ(ClipartImportService::kDialogTitle, "Import custom clipart images");
}

TEST(ClipartImportService, WebPIsDecodedThroughTheImageFormatPlugins) {
  // Qt reads WebP through a plugin loaded at run time, so the program builds without it and only a
  // check like this shows that it is absent.
  EXPECT_TRUE(QImageReader::supportedImageFormats().contains("webp"))
      << "install qt6-image-formats-plugins for WebP";
}

// The toolbar's "Clip Art" opens the library; the window saves only when the set of custom ids changed.
TEST(ClipartLibraryInTheEditor, SavesOnlyWhenTheLibraryChanged) {
  // Declared first, so that it is there for the save below and outlives the page.
  orbisane::testing::TempHome home;
  // This suite has no fixture to empty the library, so the test does it at both ends.
  CustomClipartLibrary::replace(nullptr);
  const auto file = ProjectFileService::save(Json{{"name", "Villa"}}, "Villa");
  // The false turns autosave off, so isDirty can still be read after the action.
  app::EditorShellPage page(std::nullopt, std::make_unique<document::EditorShellPageState>(false));
  page.state().handleProjectOpened({"Villa", "", "", {}, file});
  const std::string red = "data:image/png;base64," + pngBytes(Qt::red).toBase64().toStdString();
  struct Case {
    const char* what;
    std::function<void()> inTheDialog;
    bool saves;
  };
  // The cases share one library and depend on their order: it holds no image, then one, still one
  // after the third case, and none again. The last case removes what the second added.
  const Case cases[] = {
      {"nothing changed", [] {}, false},
      {"one image added", [&] { CustomClipartLibrary::add(red, "a.png"); }, true},
      {"added and removed again",
       [&] { CustomClipartLibrary::remove(CustomClipartLibrary::add(red, "b.png").image.id); }, false},
      {"one image removed", [] { CustomClipartLibrary::remove(CustomClipartLibrary::images()->front().id); },
       true},
  };
  for (const Case& c : cases) {
    ASSERT_FALSE(page.state().isDirty) << c.what;
    // Has to be in place before the toolbar action, which opens the dialog and comes back only
    // once it is closed.
    onNextDialog("clipart-gallery-dialog", [&](QDialog& dialog) {
      EXPECT_EQ(dialog.windowTitle(), "Clipart Library");
      EXPECT_TRUE(static_cast<ClipartGalleryDialog&>(dialog).isManageMode());
      // Changes the library directly instead of through the widgets, since the window only
      // compares the ids from before and after the dialog.
      c.inTheDialog();
      dialog.reject();
    });
    page.handleToolbarAction("Clip Art");
    // With autosave off, the save at once only marks the project.
    EXPECT_EQ(page.state().isDirty, c.saves) << c.what;
    // Clears the mark for the next case, which begins by asserting that the project is unchanged.
    page.state().saveProject();
  }
  // The last save followed the removal, so the file must hold no custom image any more.
  EXPECT_TRUE(ProjectFileService::load(file)["customClipartImages"].empty());
  CustomClipartLibrary::replace(nullptr);
}

TEST_F(ClipartGalleryDialogTest, ASingleImportInPickModeIsToldByTheWindowUnderneath) {
  QWidget window;
  window.resize(900, 700);
  // The bar and the dialog below are children of the window but live on the stack. Being declared
  // after it, they are destroyed first and leave its list of children; in the other order the
  // window would try to delete them itself.
  views::MessageBar bar(&window);
  // A child widget counts as visible only while its parents are, so the bar's check below needs
  // the window on show.
  window.show();
  FakePicker picker{{{pngBytes(Qt::red), "roof.png"}}};
  // A single import in pick mode closes the dialog, which then has no place left for its message.
  // The text goes to the function passed last, here the bar of the window.
  ClipartGalleryDialog dialog(
      std::nullopt, false, &window, picker.picker(),
      [&bar](const QString& text, int milliseconds) { bar.showMessage(text, milliseconds); });
  dialog.show();
  dialog.importImages();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_TRUE(bar.isVisible());
  EXPECT_EQ(bar.text(), "roof.png imported.");
}

}  // namespace clipart_gallery_dialog_test
