// SPDX-License-Identifier: GPL-3.0-or-later
// Tests the About box as loaded: window kind and size, each control's place, font, colour and text.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "AboutBoxTestSupport.h"
#include "ui/Twips.h"
#include "ui/about/AboutLinks.h"
#include "ui/about/VersionLine.h"
#include "ui/about/WrittenPageIcon.h"

namespace ui {
namespace {

using testing::FindControl;
using testing::FindLink;

// Checks a freshly built About box, without showing it, against the place, colour, font and text
// expected of each control. Every test that uses this fixture gets its own box, wired to a
// scripted opener, and finds the children by object name through FindControl and FindLink. Two
// parameterised suites derive from the fixture to run one check over a table of places or fonts.
// The painting tests grab the box into an image and count matching pixels with CountPixels, so
// they see what is drawn and not only what is set.
class AboutBoxLayoutTest : public ::testing::Test {
 protected:
  // Must stay declared before the box: members are built in this order and destroyed in reverse,
  // so the opener exists before the box is given it and is still there while the box is torn down.
  testing::ScriptedOpener opener;
  AboutBox box{opener.AsOpener()};
};

TEST_F(AboutBoxLayoutTest, IsAFixedSizeToolWindowWithoutMinimizeOrMaximize) {
  EXPECT_EQ(box.objectName(), "aboutBox");
  // The size is written in twips, 1440 to the inch. At 96 dpi a pixel is 15 twips, which makes
  // this 335 by 343 pixels.
  EXPECT_EQ(box.size(), twips::Size(5025, 5145));
  // Equal minimum and maximum sizes are what keep the user from resizing the window.
  EXPECT_EQ(box.minimumSize(), box.maximumSize());
  const Qt::WindowFlags flags = box.windowFlags();
  // The window type is a value spread over several bits, and Qt::Tool shares bits with Qt::Dialog
  // and Qt::Popup. It has to be masked out and compared whole, as testing single bits could not
  // tell these types apart.
  EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
  // With this hint Qt stops adding its default title bar buttons, so the close button has to be
  // requested explicitly, as checked below.
  EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(box.windowTitle().isEmpty());
}

TEST_F(AboutBoxLayoutTest, IsCentredOnTheScreen) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  const QPoint offset = box.geometry().center() - screen.center();
  // QRect::center() rounds to whole pixels, so each axis may be off by one. The Manhattan length
  // is |x| + |y|: an offset of (1, -1) gives 2 and passes, (2, 1) gives 3 and fails.
  EXPECT_LE(offset.manhattanLength(), 2) << offset.x() << "," << offset.y();
}

struct FixedPlace {
  const char* name;
  int left, top, width, height;
};

class AboutBoxFixedPlaceTest : public AboutBoxLayoutTest,
                               public ::testing::WithParamInterface<FixedPlace> {};

TEST_P(AboutBoxFixedPlaceTest, SitsAtItsPlace) {
  const FixedPlace& place = GetParam();
  const QWidget* control = FindControl(box, QLatin1String(place.name));
  ASSERT_NE(control, nullptr);
  // Position and size are converted together, so both comparisons below are in pixels. The
  // picture's 480 twips, for example, are 32 pixels at 96 dpi.
  const QRect expected = twips::Rect(place.left, place.top, place.width, place.height);
  EXPECT_EQ(control->pos(), expected.topLeft());
  if (place.width > 0) {
    EXPECT_EQ(control->size(), expected.size());
  }
}

// Positions in twips; a width of 0 leaves the size to the layout.
INSTANTIATE_TEST_SUITE_P(Controls, AboutBoxFixedPlaceTest,
                         ::testing::Values(FixedPlace{"aboutIcon", 135, 180, 480, 480},
                                           FixedPlace{"aboutVersionLine", 930, 120, 0, 0},
                                           FixedPlace{"aboutOkButton", 3600, 4710, 1320, 360}),
                         [](const ::testing::TestParamInfo<FixedPlace>& info) {
                           // The control name becomes part of the test name, so it has to be
                           // unique within the table and hold only letters, digits and
                           // underscores.
                           return std::string(info.param.name);
                         });

TEST_F(AboutBoxLayoutTest, EveryControlLiesInsideTheClientArea) {
  const QRect client = box.rect();
  // Only direct children are compared, because geometry() is relative to a widget's own parent. A
  // nested widget's rectangle could not be held against the box's.
  for (const QWidget* child : box.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    EXPECT_TRUE(client.contains(child->geometry()))
        << child->objectName().toStdString() << " leaves the window";
  }
}

TEST_F(AboutBoxLayoutTest, BandsLieBehindTheButtonAndThePicture) {
  const QWidget* bottomBand = FindControl(box, "aboutButtonBand");
  const QWidget* leftBand = FindControl(box, "aboutIconBand");
  const QWidget* button = FindControl(box, "aboutOkButton");
  const QWidget* picture = FindControl(box, "aboutIcon");
  ASSERT_TRUE(bottomBand && leftBand && button && picture);

  // These compare palette roles and not colours, so the test holds under any system colour scheme.
  EXPECT_EQ(bottomBand->backgroundRole(), QPalette::Button);
  EXPECT_EQ(leftBand->backgroundRole(), QPalette::Button);
  EXPECT_EQ(box.backgroundRole(), QPalette::Base);

  EXPECT_TRUE(bottomBand->geometry().contains(button->geometry()));
  EXPECT_EQ(bottomBand->width(), box.width());
  EXPECT_EQ(bottomBand->geometry().bottom(), box.rect().bottom());
  EXPECT_TRUE(leftBand->geometry().contains(picture->geometry()));
  EXPECT_EQ(leftBand->geometry().topLeft(), QPoint(0, 0));

  // Qt keeps sibling widgets in children() in stacking order, with later ones painted on top. A
  // band that came after its button or picture would cover it.
  const QObjectList& stacking = box.children();
  EXPECT_LT(stacking.indexOf(bottomBand), stacking.indexOf(button));
  EXPECT_LT(stacking.indexOf(leftBand), stacking.indexOf(picture));
}

TEST_F(AboutBoxLayoutTest, EtchedRuleTopsTheBottomBandAndAShadowRuleEdgesTheLeftBand) {
  const QWidget* bottomBand = FindControl(box, "aboutButtonBand");
  const QWidget* leftBand = FindControl(box, "aboutIconBand");
  const QWidget* shadowAbove = FindControl(box, "aboutButtonBandShadow");
  const QWidget* highlightAbove = FindControl(box, "aboutButtonBandHighlight");
  const QWidget* shadowBeside = FindControl(box, "aboutIconBandShadow");
  ASSERT_TRUE(bottomBand && leftBand && shadowAbove && highlightAbove && shadowBeside);

  EXPECT_EQ(shadowAbove->backgroundRole(), QPalette::Dark);
  EXPECT_EQ(highlightAbove->backgroundRole(), QPalette::Light);
  EXPECT_EQ(shadowBeside->backgroundRole(), QPalette::Dark);

  EXPECT_EQ(shadowAbove->height(), 1);
  EXPECT_EQ(highlightAbove->height(), 1);
  EXPECT_EQ(shadowAbove->width(), box.width());
  EXPECT_EQ(highlightAbove->width(), box.width());
  // The rule is two single-pixel rows directly above the band. If the shadow is at y = 300, the
  // highlight is at 301 and the band starts at 302.
  EXPECT_EQ(highlightAbove->y(), shadowAbove->y() + 1);
  EXPECT_EQ(bottomBand->y(), highlightAbove->y() + 1);

  EXPECT_EQ(shadowBeside->width(), 1);
  // QRect::right() is the last column inside the rectangle (left + width - 1), so adding 1 gives
  // the first column beyond the band. The bottom() check below works the same way for rows.
  EXPECT_EQ(shadowBeside->x(), leftBand->geometry().right() + 1);
  EXPECT_EQ(shadowBeside->height(), leftBand->height());
  EXPECT_EQ(shadowAbove->y(), leftBand->geometry().bottom() + 1);
}

struct FontCase {
  const char* name;
  const char* family;
  bool bold;
};

class AboutBoxFontTest : public AboutBoxLayoutTest,
                         public ::testing::WithParamInterface<FontCase> {};

TEST_P(AboutBoxFontTest, HasItsFontOrAnInstalledStandIn) {
  const FontCase& expected = GetParam();
  // The box is the window itself and not one of its own children, so its row in the table takes it
  // directly instead of looking it up.
  const QWidget* control = QLatin1String(expected.name) == QLatin1String("aboutBox")
                               ? &box
                               : FindControl(box, QLatin1String(expected.name));
  ASSERT_NE(control, nullptr);
  const QFont font = control->font();
  // Stops the test before first() is called on an empty list.
  ASSERT_FALSE(font.families().isEmpty());
  EXPECT_EQ(font.families().first(), QLatin1String(expected.family));
  // 8.25 points are 11 pixels at 96 dpi (8.25 * 96 / 72).
  EXPECT_DOUBLE_EQ(font.pointSizeF(), 8.25);
  EXPECT_EQ(font.bold(), expected.bold);
  EXPECT_FALSE(font.underline());
  // The face actually used is the named one or one of its stand-ins, never a random default.
  const QString resolved = QFontInfo(font).family();
  // QFont keeps the families asked for, while QFontInfo reports the one the font system matched.
  // The check therefore needs at least one family of each list to be installed where the tests
  // run.
  EXPECT_TRUE(font.families().contains(resolved))
      << resolved.toStdString() << " stands in for " << expected.family;
}

INSTANTIATE_TEST_SUITE_P(Controls, AboutBoxFontTest,
                         ::testing::Values(FontCase{"aboutBox", "Tahoma", false},
                                           FontCase{"aboutVersionLine", "Arial", true},
                                           FontCase{"aboutLink0", "Verdana", true},
                                           FontCase{"aboutLink1", "Tahoma", true},
                                           FontCase{"aboutLink2", "Verdana", true},
                                           FontCase{"aboutCredit0", "Tahoma", false},
                                           FontCase{"aboutCredit5", "Tahoma", false},
                                           FontCase{"aboutCredit7", "Tahoma", false},
                                           FontCase{"aboutOkButton", "MS Sans Serif", true}),
                         [](const ::testing::TestParamInfo<FontCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(AboutBoxLayoutTest, LinksAreBlueWithThePointingHand) {
  for (int index = 0; index < AboutBox::kLinkCount; ++index) {
    const LinkLabel* link = FindLink(box, index);
    ASSERT_NE(link, nullptr);
    // WindowText is the palette role a label draws its text with.
    EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_FALSE(link->text().isEmpty());
  }
}

// Counts the pixels of `area` in `image` that satisfy `wanted`.
template <typename Predicate>
int CountPixels(const QImage& image, QRect area, Predicate wanted) {
  int count = 0;
  // Clipping keeps pixel() within the image. If nothing is left, right() and bottom() lie before
  // left() and top(), the loops do not run and the count is 0.
  area = area.intersected(image.rect());
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (wanted(QColor(image.pixel(x, y)))) ++count;
    }
  }
  return count;
}

bool IsLinkBlue(QColor colour) {
  // The limits admit slightly blended edge pixels but not pale ones: (60, 60, 255) counts, while
  // (128, 128, 255), blue half mixed with white, does not.
  return colour.blue() >= 200 && colour.red() < 90 && colour.green() < 90;
}
bool IsNearBlack(QColor colour) {
  // Lightness is the mean of the largest and smallest channel. Pure blue comes to about 127, so
  // link text is not counted as black.
  return colour.lightness() < 80;
}

TEST_F(AboutBoxLayoutTest, TextIsPaintedInItsColours) {
  // grab() renders the box and its children without needing a visible window. At a device pixel
  // ratio of 1 the image's pixels match the box's coordinates, which lets a child's geometry()
  // serve as the area to count in.
  const QImage painted = box.grab().toImage();
  for (int index = 0; index < AboutBox::kLinkCount; ++index) {
    const LinkLabel* link = FindLink(box, index);
    ASSERT_NE(link, nullptr);
    EXPECT_GT(CountPixels(painted, link->geometry(), IsLinkBlue), 20) << "aboutLink" << index;
  }
  for (const char* name : {"aboutVersionLine", "aboutCredit0", "aboutCredit5", "aboutCredit7"}) {
    const QWidget* label = FindControl(box, QLatin1String(name));
    ASSERT_NE(label, nullptr);
    EXPECT_GT(CountPixels(painted, label->geometry(), IsNearBlack), 20) << name;
    // The zero also rules out a neighbouring link whose ink runs into this label's area.
    EXPECT_EQ(CountPixels(painted, label->geometry(), IsLinkBlue), 0) << name;
  }
}

TEST_F(AboutBoxLayoutTest, TheWhiteNameIsPaintedOverItsBlackShadow) {
  QWidget* shadow = FindControl(box, "aboutCredit1");
  const QWidget* name = FindControl(box, "aboutCredit2");
  ASSERT_TRUE(shadow && name);
  // Grabbing the label by itself gives the black text in full, with no white copy over it, as the
  // measure for the count in the box.
  const QImage shadowAlone = shadow->grab().toImage();
  const int darkInShadowAlone = CountPixels(shadowAlone, shadowAlone.rect(), IsNearBlack);
  const QImage painted = box.grab().toImage();
  // The two copies are offset from each other, so the united rectangle is needed to take in both.
  const int darkInBox =
      CountPixels(painted, shadow->geometry().united(name->geometry()), IsNearBlack);
  // The shadow shows, but only along the edges the white copy leaves uncovered.
  EXPECT_GT(darkInBox, 0);
  // Multiplying before dividing keeps the integer result exact enough: with 400 dark pixels in the
  // shadow alone, the box must show fewer than 300. Were the white copy missing or underneath,
  // nearly all 400 would remain.
  EXPECT_LT(darkInBox, darkInShadowAlone * 3 / 4);
}

TEST_F(AboutBoxLayoutTest, CreditsAreBlackAndTheNameHasAShadow) {
  for (int index = 0; index < AboutBox::kCreditCount; ++index) {
    const QLabel* credit = FindControl<QLabel>(box, QStringLiteral("aboutCredit%1").arg(index));
    ASSERT_NE(credit, nullptr);
    EXPECT_FALSE(credit->text().isEmpty());
    EXPECT_NE(credit->cursor().shape(), Qt::PointingHandCursor);
    // Credit 2 is the white copy of the name and credit 1 its black shadow; the remaining credits
    // are plain black.
    const QColor expected = index == 2 ? QColor(Qt::white) : QColor(Qt::black);
    EXPECT_EQ(credit->palette().color(QPalette::WindowText), expected) << "aboutCredit" << index;
  }
  const QLabel* shadow = FindControl<QLabel>(box, "aboutCredit1");
  const QLabel* name = FindControl<QLabel>(box, "aboutCredit2");
  ASSERT_TRUE(shadow && name);
  EXPECT_EQ(shadow->text(), name->text());
  EXPECT_EQ(shadow->font(), name->font());
  // The shadow sits one pixel right of and one pixel below the name. Together with the same text
  // and font, and its earlier place in the stacking order, this makes it show as an edge.
  EXPECT_EQ(shadow->pos() - name->pos(), QPoint(1, 1));
  EXPECT_LT(box.children().indexOf(shadow), box.children().indexOf(name));
  EXPECT_TRUE(name->text().contains(QLatin1String("Tavolen developers")));
}

TEST_F(AboutBoxLayoutTest, ContactCaptionStandsBesideTheMailLink) {
  const QLabel* caption = FindControl<QLabel>(box, "aboutCredit6");
  const LinkLabel* mail = FindLink(box, 1);
  ASSERT_TRUE(caption && mail);
  EXPECT_EQ(caption->y(), mail->y());
  EXPECT_LE(caption->geometry().right(), mail->x());
}

TEST_F(AboutBoxLayoutTest, EveryTextFitsItsLabel) {
  for (const QLabel* label : box.findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
    // The picture is a label too, but it holds a pixmap and no text to measure.
    if (label->text().isEmpty()) continue;
    // Underlined, as a hovered link would be: the underline must not change the fit either.
    QFont font = label->font();
    font.setUnderline(true);
    const QRect room = label->contentsRect();
    // boundingRect() takes alignment and text flags in one integer. With wrapping on, the text is
    // broken to the width of the room and grows in height, so both dimensions need checking.
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QRect needed = QFontMetrics(font).boundingRect(room, flags, label->text());
    EXPECT_LE(needed.width(), room.width()) << label->objectName().toStdString();
    EXPECT_LE(needed.height(), room.height()) << label->objectName().toStdString();
  }
}

TEST_F(AboutBoxLayoutTest, OkIsTheDefaultButton) {
  const auto* button = FindControl<QPushButton>(box, "aboutOkButton");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), "OK");
  // In a dialog the default button is the one that Return and Enter press.
  EXPECT_TRUE(button->isDefault());
}

TEST_F(AboutBoxLayoutTest, VersionLineCarriesTheProjectVersion) {
  const auto* title = FindControl<QLabel>(box, "aboutVersionLine");
  ASSERT_NE(title, nullptr);
  // The title and version numbers are macros the build has to define for this test, so a new
  // version needs no edit here.
  EXPECT_EQ(title->text(), FormatVersionLine(QStringLiteral(TAVOLEN_TEST_PROGRAM_TITLE),
                                             TAVOLEN_TEST_VERSION_MAJOR, TAVOLEN_TEST_VERSION_MINOR,
                                             TAVOLEN_TEST_VERSION_PATCH));
}

TEST_F(AboutBoxLayoutTest, PictureTakesTheIconAndTheWindowIconIsCleared) {
  const auto* picture = FindControl<QLabel>(box, "aboutIcon");
  ASSERT_NE(picture, nullptr);
  // Both pictures are brought to one format first, because comparing QImages of different formats
  // can fail even when they look alike.
  const QImage shown = picture->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
  const QImage drawn = DrawWrittenPageIcon().toImage().convertToFormat(QImage::Format_ARGB32);
  ASSERT_FALSE(shown.isNull());
  EXPECT_EQ(shown.size(), QSize(kWrittenPageIconSize, kWrittenPageIconSize));
  EXPECT_EQ(shown, drawn);
  // Qt sets this attribute when a widget is given an icon of its own and clears it when given a
  // null one.
  EXPECT_FALSE(box.testAttribute(Qt::WA_SetWindowIcon));
}

TEST(WrittenPageIconTest, ShowsADarkOutlinedWhitePageWithWritingOnATransparentGround) {
  const QImage icon = DrawWrittenPageIcon().toImage().convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(icon.size(), QSize(kWrittenPageIconSize, kWrittenPageIconSize));
  EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
  // This is the last pixel of a 32 by 32 icon, the corner opposite (0, 0).
  EXPECT_EQ(qAlpha(icon.pixel(31, 31)), 0);
  EXPECT_EQ(QColor(icon.pixel(12, 8)), QColor(Qt::white));  // paper between two lines of writing
  const QColor ink = icon.pixel(12, 10);
  // The margin of 40 rules out grey and black: (100, 100, 100) fails because 100 is not above 140.
  EXPECT_GT(ink.blue(), ink.red() + 40);  // blue ink on a line of writing
}

TEST_F(AboutBoxLayoutTest, LinksCarryTheConfiguredTargets) {
  // The order is that of the link indexes: web site, mail address, games page.
  const std::array<QUrl, AboutBox::kLinkCount> expected{
      QUrl(QString::fromUtf8(kAboutWebSiteUrl)),
      QUrl(QStringLiteral("mailto:") + QString::fromUtf8(kAboutContactEmail)),
      QUrl(QString::fromUtf8(kAboutGamesPageUrl)),
  };
  for (int index = 0; index < AboutBox::kLinkCount; ++index) {
    const LinkLabel* link = FindLink(box, index);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->Target(), expected[index]);
    EXPECT_TRUE(link->Target().isValid());
    const QString scheme = link->Target().scheme();
    EXPECT_TRUE(scheme == "https" || scheme == "http" || scheme == "mailto")
        << scheme.toStdString();
    EXPECT_FALSE(link->text().contains(QLatin1String("://")));
    // A mailto URL has no host and keeps the address in its path, so the part the text must begin
    // with depends on the scheme.
    const QString named = scheme == "mailto" ? link->Target().path() : link->Target().host();
    EXPECT_TRUE(link->text().startsWith(named)) << link->text().toStdString();
  }
}

TEST_F(AboutBoxLayoutTest, ActivatingTheBoxRestoresTheArrowPointer) {
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  // Override cursors form a stack. Two are pushed so that a box which restored only one would
  // leave the other in place and fail below.
  QGuiApplication::setOverrideCursor(Qt::BusyCursor);
  QEvent activate(QEvent::WindowActivate);
  QCoreApplication::sendEvent(&box, &activate);
  // This is a non-fatal check on purpose of order: the loop after it still runs on failure and
  // empties the stack, so no wait cursor leaks into later tests.
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  while (QGuiApplication::overrideCursor() != nullptr) QGuiApplication::restoreOverrideCursor();
}

}  // namespace
}  // namespace ui
