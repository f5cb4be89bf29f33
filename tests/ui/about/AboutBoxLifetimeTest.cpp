// SPDX-License-Identifier: GPL-3.0-or-later
// Tests opening the About box: modal while open, closed by Enter, Esc or OK, then destroyed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "AboutBoxTestSupport.h"
#include "ModalCatcher.h"

namespace ui {
namespace {

using testing::FindControl;
using testing::FindLink;

// Opens the About box through RunAboutBox, acts on it from inside its modal loop, and checks how
// it closed and what it left behind. RunAndAct sets up a ModalCatcher before the blocking call;
// the catcher's callback runs the action and fills in this record, which the test reads after the
// loop has ended. The QPointer turns null when the box is destroyed, so a test can tell a box that
// was merely hidden from one that is gone.
struct OpenedBox {
  QPointer<AboutBox> box;
  bool wasModal = false;
  bool closedByAction = false;
};

// Runs the box over `parent`, does `action` to it while its modal loop runs, and reports what
// happened; a box that the action left open is closed so the test goes on.
OpenedBox RunAndAct(QWidget* parent, const std::function<void(AboutBox&)>& action) {
  OpenedBox opened;
  testing::ScriptedOpener opener;
  testing::ModalCatcher catcher([&](QWidget* modal) {
    opened.box = qobject_cast<AboutBox*>(modal);
    // Another kind of modal window makes the cast yield null; the action is then skipped and the
    // flags stay false.
    if (opened.box.isNull()) return;
    opened.wasModal = opened.box->isModal() && opened.box->isVisible();
    action(*opened.box);
    // The action may already have destroyed the box, so the pointer is tested before visibility is
    // asked.
    opened.closedByAction = opened.box.isNull() || !opened.box->isVisible();
  });
  RunAboutBox(parent, opener.AsOpener());
  EXPECT_TRUE(catcher.Ran()) << "the box never became modal";
  EXPECT_TRUE(opener.requests.empty());
  return opened;
}

struct CloseCase {
  const char* how;
  std::function<void(AboutBox&)> close;
};

class AboutBoxCloseTest : public ::testing::TestWithParam<CloseCase> {};

TEST_P(AboutBoxCloseTest, ClosesAndIsDestroyed) {
  QWidget parent;
  OpenedBox opened = RunAndAct(&parent, GetParam().close);
  EXPECT_TRUE(opened.wasModal);
  EXPECT_TRUE(opened.closedByAction);
  EXPECT_TRUE(opened.box.isNull()) << "the box outlived its closing";
  EXPECT_TRUE(parent.findChildren<AboutBox*>().isEmpty());
}

void PressKey(AboutBox& box, Qt::Key key) {
  QWidget* focused = QApplication::focusWidget();
  // The key goes to the focused child, as a real key press would, and to the box itself when the
  // focus is nowhere or in another window.
  QTest::keyClick(focused != nullptr && box.isAncestorOf(focused) ? focused : &box, key);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, AboutBoxCloseTest,
    ::testing::Values(CloseCase{"Return", [](AboutBox& box) { PressKey(box, Qt::Key_Return); }},
                      CloseCase{"Enter", [](AboutBox& box) { PressKey(box, Qt::Key_Enter); }},
                      CloseCase{"Escape", [](AboutBox& box) { PressKey(box, Qt::Key_Escape); }},
                      CloseCase{"OkClick",
                                [](AboutBox& box) {
                                  auto* ok = FindControl<QPushButton>(box, "aboutOkButton");
                                  // If the button is missing, the box stays open and
                                  // closedByAction remains false, so the test fails without
                                  // dereferencing null.
                                  if (ok != nullptr) QTest::mouseClick(ok, Qt::LeftButton);
                                }},
                      CloseCase{"WindowClose", [](AboutBox& box) { box.close(); }}),
    [](const ::testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.how); });

TEST(AboutBoxReopenTest, EachOpeningBuildsAFreshBoxAndLeavesTheOwnerAsItWas) {
  QWidget parent;
  parent.setObjectName("owner");
  const int ownerChildren = parent.children().size();

  std::string hoveredInFirst;
  OpenedBox first = RunAndAct(&parent, [&](AboutBox& box) {
    LinkLabel* link = FindLink(box, 0);
    testing::ParkPointerOutside(box);
    if (link != nullptr) testing::MovePointerTo(box, link->geometry().center());
    hoveredInFirst = testing::UnderlinedLinks(box);
    PressKey(box, Qt::Key_Escape);
  });
  EXPECT_EQ(hoveredInFirst, "100");
  EXPECT_TRUE(first.box.isNull());

  // Starts as true so that the final check fails if the callback never gets to look at the second
  // box.
  bool underlinedOnOpening = true;
  OpenedBox second = RunAndAct(&parent, [&](AboutBox& box) {
    underlinedOnOpening = testing::UnderlinedLinks(box) != "000";
    PressKey(box, Qt::Key_Escape);
  });
  EXPECT_TRUE(second.closedByAction);
  EXPECT_TRUE(second.box.isNull());
  EXPECT_FALSE(underlinedOnOpening) << "the second box kept the first one's hover";
  // An equal child count shows that neither opening left anything attached to the owner.
  EXPECT_EQ(parent.children().size(), ownerChildren);
}

}  // namespace
}  // namespace ui
