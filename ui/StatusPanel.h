// SPDX-License-Identifier: GPL-3.0-or-later
// The status panel: green lines of text on black naming the turn and the side to move.
#pragma once

#include <QStringList>
#include <QWidget>

namespace engine {
class Presenter;
}

namespace ui {

// It draws the presenter's status lines and changes nothing. Each repaint, the system's
// included, is announced by Repainted() before anything is drawn: the window passes it on to
// the presenter (Presenter::StatusPanelRepainted), for which a repaint of the panel arms the
// computer's timer when Player 2 is to move. The presenter is borrowed and must outlive the
// panel.
class StatusPanel final : public QWidget {
  Q_OBJECT

 public:
  StatusPanel(const engine::Presenter& presenter, QWidget* parent);

 signals:
  void Repainted();

 public:
  // The lines the panel shows, without the empty ones and the padding spaces, as a screen
  // reader should say them. Reads the presenter only; arms nothing.
  QStringList Lines() const;
  // Where the character at `offset` of those lines joined by line breaks is drawn, in the
  // panel's coordinates; a line break is an empty box at the end of its line.
  QRect CharacterRect(int offset) const;
  // The font `line` is drawn in: the panel's, or smaller where a translation's line would
  // run past the panel's right edge in it (ui/TextFit.h). Every line keeps its row.
  QFont LineFont(const QString& line) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const engine::Presenter& presenter_;
  // What a screen reader was last told the panel says, so that it hears each change once.
  QStringList announced_;
};

}  // namespace ui
