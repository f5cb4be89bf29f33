// SPDX-License-Identifier: GPL-3.0-or-later
// Test helper: builds an About box with a scripted opener and finds its controls by name.
#include "AboutBoxTestSupport.h"

#include <QTest>
#include <QWindow>

namespace ui::testing {

void MovePointerTo(QWidget& box, QPoint point) {
  // Through the window, so the event is routed to the control under the point exactly as a
  // real one would be.
  QWindow* window = box.windowHandle();
  EXPECT_NE(window, nullptr) << "the box must be shown";
  if (window != nullptr) QTest::mouseMove(window, point);
}

void ParkPointerOutside(QWidget& box) {
  static int offset = 0;
  offset = (offset + 1) % 8;
  MovePointerTo(box, QPoint(-10 - offset, -10));
}

std::string UnderlinedLinks(const QWidget& box) {
  std::string marks;
  for (int index = 0; index < AboutBox::kLinkCount; ++index) {
    const LinkLabel* link = FindLink(box, index);
    marks += (link != nullptr && link->IsUnderlined()) ? '1' : '0';
  }
  return marks;
}

}  // namespace ui::testing
