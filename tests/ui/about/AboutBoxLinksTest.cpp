// SPDX-License-Identifier: GPL-3.0-or-later
// Tests the links: the hover underline, what a click asks of the opener, and how failures show.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "AboutBoxTestSupport.h"
#include "ModalCatcher.h"

namespace ui {
namespace {

using testing::FindControl;
using testing::FindLink;
using testing::MovePointerTo;
using testing::UnderlinedLinks;

// Moves a simulated pointer over the shown box and clicks its links, then checks the underlines
// and the requests that the scripted opener recorded. SetUp parks the pointer outside so that no
// link starts out hovered. UnderlinedLinks gives one digit per link, link 0 first, so "101" means
// the first and last are underlined. Underlines add up as the pointer passes from link to link,
// and stay until it reaches the background or a credit, or a click has been handled.
class AboutBoxLinksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    box.show();
    testing::ParkPointerOutside(box);
  }

  QPoint CentreOf(const char* name) {
    const QWidget* control = FindControl(box, QLatin1String(name));
    // A missing control yields the point (0, 0), the box's top-left corner, instead of a null
    // dereference.
    return control != nullptr ? control->geometry().center() : QPoint();
  }

  void HoverAllLinks() {
    for (const char* link : {"aboutLink0", "aboutLink1", "aboutLink2"})
      MovePointerTo(box, CentreOf(link));
    // A fatal assertion leaves only this helper; the calling test is marked as failed but carries
    // on.
    ASSERT_EQ(UnderlinedLinks(box), "111");
  }

  // Declared before the box, so that it is built first and destroyed last.
  testing::ScriptedOpener opener;
  AboutBox box{opener.AsOpener()};
};

TEST_F(AboutBoxLinksTest, NoLinkIsUnderlinedAtFirst) {
  EXPECT_EQ(UnderlinedLinks(box), "000");
}

struct HoverCase {
  std::vector<const char*> path;  // controls passed over, in order
  const char* underlined;
};

class AboutBoxHoverTest : public AboutBoxLinksTest,
                          public ::testing::WithParamInterface<HoverCase> {};

TEST_P(AboutBoxHoverTest, UnderlinesTheLinksPassedOver) {
  for (const char* control : GetParam().path) MovePointerTo(box, CentreOf(control));
  EXPECT_EQ(UnderlinedLinks(box), GetParam().underlined);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, AboutBoxHoverTest,
    ::testing::Values(HoverCase{{"aboutLink0"}, "100"}, HoverCase{{"aboutLink1"}, "010"},
                      HoverCase{{"aboutLink2"}, "001"},
                      HoverCase{{"aboutLink1", "aboutLink1", "aboutLink1"}, "010"},
                      // Only the background and the credits take underlines away.
                      HoverCase{{"aboutLink0", "aboutLink2"}, "101"},
                      HoverCase{{"aboutLink2", "aboutIcon", "aboutVersionLine", "aboutOkButton"},
                                "001"},
                      HoverCase{{"aboutLink0", "aboutCredit5", "aboutLink1"}, "010"}),
    [](const ::testing::TestParamInfo<HoverCase>& info) {
      // Joins the path with underscores, so passing links 0 and 2 is named aboutLink0_aboutLink2.
      // Test names must be unique, so no two rows may share a path.
      std::string name;
      for (const char* control : info.param.path)
        name += std::string(name.empty() ? "" : "_") + control;
      return name;
    });

TEST_F(AboutBoxLinksTest, BackgroundAndBandsRemoveEveryUnderline) {
  const QPoint emptyPage(box.width() - 5, CentreOf("aboutLink2").y() + 20);
  // childAt() returns null only where no child widget lies, which proves that the point really
  // tests the box's own background.
  ASSERT_EQ(box.childAt(emptyPage), nullptr) << "the point is meant to be on bare background";
  // The points are the bare page, the icon band, the button band and the etched line. A quarter of
  // the width is well left of OK, which starts at 3600 of the box's 5025 twips.
  const std::vector<QPoint> background{emptyPage, CentreOf("aboutIconBand") + QPoint(0, 60),
                                       QPoint(box.width() / 4, box.height() - 3),
                                       CentreOf("aboutButtonBandShadow")};
  for (const QPoint& point : background) {
    // The previous round cleared the underlines, so they have to be set again before each point.
    HoverAllLinks();
    MovePointerTo(box, point);
    EXPECT_EQ(UnderlinedLinks(box), "000") << "at " << point.x() << "," << point.y();
  }
}

TEST_F(AboutBoxLinksTest, EveryCreditLabelRemovesEveryUnderline) {
  for (int index = 0; index < AboutBox::kCreditCount; ++index) {
    HoverAllLinks();
    const QLabel* credit = FindControl<QLabel>(box, QStringLiteral("aboutCredit%1").arg(index));
    ASSERT_NE(credit, nullptr);
    // A point where the label itself is on top: the name's two copies overlap each other.
    QPoint inside(-1, -1);
    const QRect area = credit->geometry();
    // Scans row by row in the box's coordinates. The x of -1 marks "not found", and the first hit
    // ends both loops.
    for (int y = area.top(); y <= area.bottom() && inside.x() < 0; ++y) {
      for (int x = area.left(); x <= area.right() && inside.x() < 0; ++x) {
        if (box.childAt(x, y) == credit) inside = QPoint(x, y);
      }
    }
    ASSERT_GE(inside.x(), 0) << "aboutCredit" << index << " is hidden";
    MovePointerTo(box, inside);
    EXPECT_EQ(UnderlinedLinks(box), "000") << "aboutCredit" << index;
  }
}

TEST_F(AboutBoxLinksTest, ClickAsksToOpenThatLinksOwnTargetMaximizedForTheBox) {
  for (int index = 0; index < AboutBox::kLinkCount; ++index) {
    LinkLabel* link = FindLink(box, index);
    ASSERT_NE(link, nullptr);
    // Emptying the record each round makes the size check below count this click alone.
    opener.requests.clear();
    QTest::mouseClick(link, Qt::LeftButton);
    ASSERT_EQ(opener.requests.size(), 1u) << "aboutLink" << index;
    EXPECT_EQ(opener.requests[0].target, link->Target());
    EXPECT_EQ(opener.requests[0].owner, &box);
    EXPECT_TRUE(opener.requests[0].showMaximized);
  }
}

TEST_F(AboutBoxLinksTest, OnlyALeftClickWithinTheLinkOpensIt) {
  LinkLabel* link = FindLink(box, 0);
  ASSERT_NE(link, nullptr);
  QTest::mouseClick(link, Qt::RightButton);
  QTest::mousePress(link, Qt::LeftButton);
  // The position is relative to the link, so the release falls 10 pixels beyond its right edge
  // although the press was inside.
  QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(link->width() + 10, 2));
  EXPECT_TRUE(opener.requests.empty());
}

struct OutcomeCase {
  LinkOpenResult answer;
  const char* message;  // nullptr: no message box
};

class AboutBoxOpenOutcomeTest : public AboutBoxLinksTest,
                                public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(AboutBoxOpenOutcomeTest, ReportsFailuresThenRemovesEveryUnderline) {
  opener.answer = GetParam().answer;
  HoverAllLinks();
  LinkLabel* link = FindLink(box, 1);
  ASSERT_NE(link, nullptr);

  // Has to exist before the click: a message box runs its own modal loop, and the click would not
  // return until something closed it.
  testing::MessageBoxCatcher catcher;
  QTest::mouseClick(link, Qt::LeftButton);

  EXPECT_FALSE(catcher.SawOtherModal());
  const testing::CaughtMessage& shown = catcher.Message();
  if (GetParam().message == nullptr) {
    EXPECT_FALSE(shown.caught) << "unexpected message: " << shown.text.toStdString();
  } else {
    ASSERT_TRUE(shown.caught);
    EXPECT_EQ(shown.text.toStdString(), GetParam().message);
    EXPECT_EQ(shown.title, "Web Access");
    EXPECT_EQ(shown.icon, QMessageBox::Critical);
  }
  // Checked for success and failure alike: a handled click clears all three underlines, not just
  // that of the clicked link.
  EXPECT_EQ(UnderlinedLinks(box), "000");
  EXPECT_EQ(opener.requests.size(), 1u);
}

// The rows with 32 and 33 fix the boundary: 32 is reported as a failure, 33 passes silently. When
// an error is present, its text and number form the message, so code 42 with error 22 gives "No
// handler (22)" although 42 alone shows nothing.
INSTANTIATE_TEST_SUITE_P(
    Answers, AboutBoxOpenOutcomeTest,
    ::testing::Values(
        OutcomeCase{{0, std::nullopt}, "Unable to open document (0)"},
        OutcomeCase{{2, std::nullopt}, "Unable to open document (2)"},
        OutcomeCase{{kOpenNoHandlerCode, std::nullopt}, "Unable to open document (31)"},
        OutcomeCase{{32, std::nullopt}, "Unable to open document (32)"},
        OutcomeCase{{33, std::nullopt}, nullptr}, OutcomeCase{{42, std::nullopt}, nullptr},
        OutcomeCase{{0, LinkOpenError{"Permission denied", 70}}, "Permission denied (70)"},
        // An error outweighs whatever code came with it.
        OutcomeCase{{42, LinkOpenError{"No handler", 22}}, "No handler (22)"}),
    [](const ::testing::TestParamInfo<OutcomeCase>& info) {
      const LinkOpenResult& answer = info.param.answer;
      std::string name = "Code" + std::to_string(answer.code);
      // Codes 0 and 42 each occur with and without an error, so the suffix is needed to keep names
      // apart, as in Code0 and Code0WithError70.
      if (answer.error.has_value()) name += "WithError" + std::to_string(answer.error->number);
      return name;
    });

}  // namespace
}  // namespace ui
