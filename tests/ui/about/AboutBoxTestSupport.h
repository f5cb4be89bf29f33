// SPDX-License-Identifier: GPL-3.0-or-later
// Test helper: builds an About box with a scripted opener and finds its controls by name.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

#include "ui/about/AboutBox.h"
#include "ui/about/LinkLabel.h"

namespace ui::testing {

// An opener that answers every request with `answer` and keeps the requests it was given.
struct ScriptedOpener {
  LinkOpenResult answer{kOpenHandedOverCode, std::nullopt};
  std::vector<LinkOpenRequest> requests;

  LinkOpener AsOpener() {
    return [this](const LinkOpenRequest& request) {
      requests.push_back(request);
      return answer;
    };
  }
};

template <typename Control = QWidget>
Control* FindControl(const QWidget& box, const QString& name) {
  auto* control = box.findChild<Control*>(name, Qt::FindDirectChildrenOnly);
  EXPECT_NE(control, nullptr) << "no control " << name.toStdString();
  return control;
}

inline LinkLabel* FindLink(const QWidget& box, int index) {
  return FindControl<LinkLabel>(box, QStringLiteral("aboutLink%1").arg(index));
}

// Moves the pointer to `point` of the shown box as the window system would: the move reaches
// whichever control is under the point.
void MovePointerTo(QWidget& box, QPoint point);

// Moves the pointer off the shown box, where no earlier test left it. Qt drops a move to the
// position the pointer already has, and every box opens at the same place on the screen.
void ParkPointerOutside(QWidget& box);

// Which of the three links are underlined, as "010".
std::string UnderlinedLinks(const QWidget& box);

}  // namespace ui::testing
