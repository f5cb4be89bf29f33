// SPDX-License-Identifier: GPL-3.0-or-later
// The program's main window: the game, its controls, its menus and the computer's timer.
#pragma once

#include <QFont>
#include <QMainWindow>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "match/ClockRandom.h"
#include "match/Match.h"
#include "presenter/GameView.h"
#include "presenter/Presenter.h"
#include "sound/CuePlayer.h"
#include "ui/BoardLook.h"
#include "ui/GameMenus.h"
#include "ui/KeptGame.h"
#include "ui/MoveListWiring.h"
#include "ui/SavedGameCommands.h"
#include "ui/ScoreFit.h"
#include "ui/SettingsBinding.h"
#include "ui/StatisticsRecorder.h"
#include "ui/ThreadedMoveSource.h"
#include "ui/WindowParts.h"
#include "ui/WindowSizing.h"

class QLabel;
class QTimer;

namespace ui {

class BoardView;
class FormSurface;
class MoveAnnouncer;
class GameReviews;
class MoveValuesCoach;
class StatusPanel;

// Owns the match for the whole run and shows it: the window holds no rule of its own, turns
// clicks and keys into squares, and menu commands and timer ticks into calls on the match,
// and draws what the presenter tells it through GameView, reading the match's position and
// the presenter's texts and menu states. Construction runs the match's start-up, so a new
// window already shows the first game; showing it is the caller's. Its other concerns are
// parts it composes (Sizing, SavedGames, Kept, Remembered, MoveListSide), each owning its
// own state.
//
// The controls keep stable object names that tests and tools find them by: those given in
// BuildControls (the board is "Board", the status panel "statusPanel", the timer
// "computerReplyTimer", ...) and those of the menu table.
class GameWindow final : public QMainWindow, public engine::GameView, public WindowParts {
  Q_OBJECT

 public:
  using BeepFunction = std::function<void()>;

  // `beep` sounds with every non-empty feedback text; empty means the system beep.
  explicit GameWindow(std::unique_ptr<sound::CuePlayer> cues, BeepFunction beep = {},
                      QWidget* parent = nullptr);
  ~GameWindow() override;

  const engine::Match& match() const { return match_; }
  const engine::Presenter& presenter() const { return presenter_; }
  // True while Master's search runs on its worker thread.
  bool SearchRunning() const { return moveSource_.Running(); }
  // Master's budget for the searches started from now on; by default
  // ThreadedMoveSource::DefaultLimits(). Tools and tests that drive the window faster than
  // real time give it a small node budget.
  void SetMasterLimits(const search::Limits& limits) { moveSource_.SetLimits(limits); }
  // The menus built from the menu table, for tests and tools that choose items by id.
  const GameMenus& Menus() const { return *menus_; }

  // Reseeds the game's random source with a fixed value, for tools and tests that must
  // repeat themselves: random openings, the computer's noise and the result clips then
  // follow the seed. Start-up draws nothing, so seeding right after construction fixes all.
  void SeedRandom(uint32_t seed) { random_.Seed(seed); }
  // Sets up a position (engine::Match::LoadPosition), for tests and for tools that picture one.
  void LoadPosition(const std::vector<std::string>& rows) { match_.LoadPosition(rows); }

  // The window's parts, each owning its concern: its sizes and "Fit to Window", the saved
  // games' commands, the game kept at quit, the remembered settings, the move list.
  WindowSizing& Sizing() override { return sizing_; }
  const WindowSizing& Sizing() const override { return sizing_; }
  SavedGameCommands& SavedGames() override { return savedGames_; }
  KeptGame& Kept() { return keptGame_; }
  SettingsBinding& Remembered() override { return *remembered_; }
  const SettingsBinding& Remembered() const override { return *remembered_; }
  MoveListWiring& MoveListSide() override { return moveList_; }
  const MoveListWiring& MoveListSide() const override { return moveList_; }

  // "Animate Moves": off by default; BoardView::SetAnimateMoves.
  void SetAnimateMoves(bool animate) override;
  bool AnimateMoves() const override;

  // "Board Look": Stone by default; BoardView::SetBoardLook. Moves the menu's mark.
  void SetBoardLook(BoardLook look) override;
  BoardLook Look() const override;
  // "Announce Moves" (MoveAnnouncer.h): on by default while a screen reader listens, then as
  // the player sets it; the choice, none while unmade, is what Remember Settings keeps.
  void SetAnnounceMoves(bool announce) override;
  bool AnnounceMoves() const override;

  // The player's statistics (StatisticsRecorder): `path` is their file
  // (settings::StatisticsFile), read once; its line about a damaged file, if any, goes to
  // standard error. Without one, as by default, the tally lasts as long as the window.
  void UseStatisticsFile(const QString& path);
  const StatisticsRecorder& Statistics() const { return statistics_; }
  // Game > Statistics…: the box, modal; returns when it is closed.
  void ShowStatistics() override;

  // Keeps what the next start takes up, the settings (Remembered) and the game under way
  // (Kept), as quitting and closing the window do; also for the desktop session's end.
  void KeepForNextStart();

  // "Show Move Values" (ui/MoveValuesCoach.h): off by default. On, Master's value of each
  // legal square is shown on it while a person is to move, from a search of its own.
  void SetShowMoveValues(bool show) override;
  bool ShowMoveValues() const override;
  MoveValuesCoach& MoveValues() const { return *moveValues_; }

  // "Hint": rings the square the game suggests to the person to move, for two seconds.
  void ShowHint() override;

  // "Review Game" (GameWindowReview.cpp): the game on the board reviewed in a modal box,
  // the Move List opened for its marks and graph; the review, once complete, is kept with
  // the game and saved with it.
  void ReviewGame() override;
  GameReviews* Reviews() const { return reviews_; }

  // engine::GameView.
  void ShowFeedback(const std::string& text) override;
  void Beep() override;
  void DrawDisc(char colour, int16_t row, int16_t col) override;
  void RepaintBoard() override;
  void RepaintStatus() override;
  void ShowScore(engine::Player p, const std::string& caption) override;
  void RefreshMenus() override;
  void SetTimerEnabled(bool enabled) override;
  void PlayCue(const std::string& name) override;
  void ShowResult(const std::string& text, const std::string& title) override;

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private slots:
  void ComputerReplyTimerFired();

 private:
  void BuildControls();
  // Places and sizes every control, and sets every font, for the current scale and place
  // of the panel.
  void LayOutControls();
  // A place or rectangle of the panel's controls, given in twips as they stand below the
  // board, in pixels wherever the panel stands now.
  QPoint PanelPoint(int left, int top) const;
  QRect PanelRect(int left, int top, int width, int height) const;
  ScoreRoom ScoreRoomOf(engine::Player p) const;
  QFont ScoreFont() const;
  // The headings' and the captions' fonts: their own, or smaller where a translation's text
  // would run into the caption to its right or past the panel's border (ui/TextFit.h).
  void FitCaptions();
  // The strip's font: its own, or smaller where a translation's text would not fit its
  // lines.
  void FitStripText();
  // Runs one row's command, then puts every check mark back as the game has it: a checkable
  // action flips its own mark when triggered, and only the game may decide it.
  void RunMenuCommand(const MenuRow& row);
  void SetUpReviews();
  // The Move List and, while a review shows, the board's ring for the turn shown.
  void RefreshMoveList();

  std::unique_ptr<sound::CuePlayer> cues_;
  BeepFunction beep_;
  engine::ClockRandom random_;
  // Before the match, which borrows it: it goes after the match, joining any search.
  ThreadedMoveSource moveSource_{ThreadedMoveSource::DefaultLimits(), &random_};
  engine::Match match_;
  // Listens to the match for its lifetime and draws through this window.
  engine::Presenter presenter_;
  WindowSizing sizing_;
  SavedGameCommands savedGames_;
  KeptGame keptGame_;
  MoveListWiring moveList_;
  // Reads the match: it goes (its search joined) before the match does.
  std::unique_ptr<MoveValuesCoach> moveValues_;
  StatisticsRecorder statistics_;
  // Made once the board and the announcer it binds exist.
  std::unique_ptr<SettingsBinding> remembered_;

  std::unique_ptr<GameMenus> menus_;
  QTimer* computerReplyTimer_ = nullptr;
  FormSurface* surface_ = nullptr;
  QLabel* scorePanel_ = nullptr;
  QLabel* player2Caption_ = nullptr;
  QLabel* player1Score_ = nullptr;
  QLabel* player2Score_ = nullptr;
  QLabel* feedbackStrip_ = nullptr;
  StatusPanel* statusPanel_ = nullptr;
  MoveAnnouncer* announcer_ = nullptr;
  BoardView* board_ = nullptr;
  GameReviews* reviews_ = nullptr;
};

}  // namespace ui
