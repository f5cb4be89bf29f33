// SPDX-License-Identifier: GPL-3.0-or-later
// "Show Move List": the side window of the game's turns, and going to one of them.
#pragma once

#include <cstddef>
#include <functional>

class QWidget;

namespace engine {
class Match;
}

namespace ui {

class MoveListWindow;
class GameReviews;

// The move list beside `window`, made the first time it is shown; off at start. Closing the
// side window switches it off. `menusChanged` is called whenever it is shown or hidden,
// `turnShown` once a click on the list went to a turn, and `scaleFactor` gives the window's
// scale for the list's text. The match and the window are
// borrowed.
class MoveListWiring {
 public:
  MoveListWiring(engine::Match& match, QWidget& window, std::function<void()> menusChanged,
                 std::function<void()> turnShown, std::function<double()> scaleFactor);

  // The reviews whose marks the Move List shows (none by default).
  void SetReviews(GameReviews* reviews) { reviews_ = reviews; }
  void SetShowMoveList(bool show);
  bool ShowMoveList() const;
  // The side window, none before it was first shown.
  MoveListWindow* MoveList() const { return moveList_; }
  // Goes back or forward to the position after `turnsPlayed` turns, by undo or redo: to the
  // nearest one they reach, as the undo records hold only the positions before a person's
  // moves.
  void GoToTurn(size_t turnsPlayed);
  // The game changed: a shown list follows it.
  void Refresh();
  // The window's scale changed: the list's text grows with it.
  void SetScale(double factor);

 private:
  engine::Match& match_;
  QWidget& window_;
  std::function<void()> menusChanged_;
  std::function<void()> turnShown_;
  std::function<double()> scaleFactor_;
  // A child of the window, which deletes it.
  MoveListWindow* moveList_ = nullptr;
  GameReviews* reviews_ = nullptr;
};

}  // namespace ui
