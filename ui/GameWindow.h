// SPDX-License-Identifier: GPL-3.0-or-later
// The program's main window: the game, its controls, its menus and the computer's timer.
#pragma once

#include <QMainWindow>
#include <QMargins>
#include <QSize>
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
#include "ui/FitToWindow.h"
#include "ui/GameMenus.h"
#include "ui/ScoreFit.h"
#include "ui/StatisticsRecorder.h"
#include "ui/ThreadedMoveSource.h"
#include "ui/WindowScale.h"
#include "ui/settings/GameSettings.h"

class QLabel;
class QTimer;

namespace record {
struct GameRecord;
}
namespace settings {
class SettingsKeeper;
class SettingsStore;
}  // namespace settings

namespace ui {

class BoardView;
class FormSurface;
class MoveAnnouncer;
class MoveListWindow;
class StatusPanel;

// The forms in which a game is saved: Tavolen's own file, or an 8x8 game's move list.
enum class SavedGameForm : uint8_t { GameFile, MoveList };

// Owns the match for the whole run and shows it: the window holds no rule of its own, turns
// clicks and keys into squares, and menu commands and timer ticks into calls on the match,
// and draws what the presenter tells it through GameView, reading the match's position and
// the presenter's texts and menu states. Construction runs the match's start-up, so a new
// window already shows the first game; showing it is the caller's.
//
// The controls keep stable object names that tests and tools find them by: those given in
// BuildControls (the board is "Board", the status panel "statusPanel", the timer
// "computerReplyTimer", ...) and those of the menu table.
class GameWindow final : public QMainWindow, public engine::GameView {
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

  // The one size of the whole window: the client area and the menu bar above it.
  QSize FixedWindowSize() const { return fixedSize_; }

  // Scales every control, font and picture of the window to `size`, or to the largest size
  // below it that fits the screen (SizeFitsScreen) when it does not, and fixes the window at
  // its new size, moved if it must be to lie wholly on its screen, and moves the Window Size
  // menu's mark to it. Normal is taken when no size fits. The board keeps its units, so every
  // square keeps its place in them. The game is not touched.
  void SetWindowSize(WindowSize size);
  // The size SetWindowSize(size) gives: `size` or the largest smaller one that fits.
  WindowSize LargestSizeThatFits(WindowSize size) const;
  // In "Fit to Window", the largest of the three sizes the fitted layout is not smaller than.
  WindowSize CurrentWindowSize() const { return scale_.Which(); }
  // Where the panel stands: below the board, but in a wide fitted window.
  PanelPlace PanelPlacement() const { return panel_; }

  // "Fit to Window": off by default. On, the window can be resized and maximized, but never
  // past its screen's free area, and the whole layout scales with it (FitLayout), centred
  // across the spare width or height, with the panel beside the board when the window is
  // wide enough for that to make the board larger; the menu bar keeps the desktop's size. It starts
  // at the window's present size. SetWindowSize leaves the mode, as does SetFitToWindow(false),
  // which goes back to CurrentWindowSize().
  void SetFitToWindow(bool fit);
  bool FitToWindow() const { return fit_; }
  // Whether the window fixed at `size` would lie wholly on its screen's free area at the
  // present desktop scale, its frame and menu bar included: the sizes for which this is
  // false are the ones a menu greys, the zoom keys skip and SetWindowSize steps down from.
  // Before the window system has framed the window, the frame counts as nothing; once it
  // has, a size that no longer fits is stepped down from.
  bool SizeFitsScreen(WindowSize size) const;

  // "Animate Moves": off by default; BoardView::SetAnimateMoves.
  void SetAnimateMoves(bool animate);
  bool AnimateMoves() const;

  // "Board Look": Stone by default; BoardView::SetBoardLook. Moves the menu's mark.
  void SetBoardLook(BoardLook look);
  BoardLook Look() const;

  // "Announce Moves" (MoveAnnouncer.h): on by default while a screen reader listens, then as
  // the player sets it; the choice, none while unmade, is what Remember Settings keeps.
  void SetAnnounceMoves(bool announce);
  bool AnnounceMoves() const;
  std::optional<bool> AnnounceMovesChoice() const;
  void SetAnnounceMovesChoice(std::optional<bool> choice);

  // "Remember Settings" (GameWindowSettings.cpp). Without a store, as in tests and tools
  // that make windows of their own, the switch is only a mark and nothing is read or kept.
  // UseSettingsStore reads the store once: with its switch on, every setting it holds is
  // applied through the game's own setters and the window's size, mode and place; its
  // one line about a bad file, if any, goes to standard error and is returned. From then
  // on, while the switch is on, every change of a setting and the window's place at quit
  // are kept in it (a save that failed is tried again at the next change and at quit;
  // settings::SettingsKeeper); switching it off makes the next start use the defaults. A
  // maximized Fit to Window window is kept as maximized, with the place it had before.
  QString UseSettingsStore(std::unique_ptr<settings::SettingsStore> store);
  // The game in progress kept at quit while "Remember Settings" is on
  // (GameWindowKeptGame.cpp): `path` is its file (settings::GameInProgressFile); none, as
  // by default, keeps nothing. ResumeKeptGame, called once at start after the settings,
  // offers a kept game through `ask` (true: take it up) and plays it back; either way the
  // file is then forgotten. KeepGameInProgress writes the game on the board there when it
  // is under way and forgets the file otherwise.
  using AskToResume = std::function<bool()>;
  void UseKeptGameFile(const QString& path) { keptGamePath_ = path; }
  bool ResumeKeptGame(const AskToResume& ask);
  void KeepGameInProgress();
  // Keeps what the next start takes up, the settings and the game under way, as quitting
  // and closing the window do; also for the desktop session's end.
  void KeepForNextStart();
  void SetRememberSettings(bool remember);
  // The player's statistics (StatisticsRecorder): `path` is their file
  // (settings::StatisticsFile), read once; its line about a damaged file, if any, goes to
  // standard error. Without one, as by default, the tally lasts as long as the window.
  void UseStatisticsFile(const QString& path);
  const StatisticsRecorder& Statistics() const { return statistics_; }
  // Game > Statistics…: the box, modal; returns when it is closed.
  void ShowStatistics();
  bool RememberSettings() const { return remember_; }
  // The settings as the menus and the window show them now; the place only once shown.
  settings::Settings CurrentSettings() const;
  void ApplySettings(const settings::Settings& s);

  // Saved games (GameWindowSavedGames.cpp). "Save Game…" and "Open Game…" ask for a file
  // with the desktop's dialog, then call these.
  // Writes the game on the board, every turn since its start, to `path` in the saved-game
  // format or, for an 8x8 game whose start the form knows, as a move list ("f5d6c3...";
  // docs/SAVED-GAMES.md), replacing the file whole. False with `problem` set when it could
  // not be written; a game the move-list form cannot hold leaves no file.
  bool SaveGameTo(const QString& path, QString& problem,
                  SavedGameForm form = SavedGameForm::GameFile) const;
  // Reads `path`, a saved game or a move list (told apart by their text), and checks it
  // whole against the rules; a file at fault gets a message box naming the problem, and the
  // game on the board is kept. A good saved game is played onto a new game with its
  // settings and seats; a move list onto a new 8x8 game of the modern opening, with the
  // colours, first player and seats of the game it replaces. True when the game was opened.
  bool OpenGameFrom(const QString& path);
  // Makes a checked record the game on the board, its turns the match's history
  // (engine::Match::LoadGame); false, and nothing changed, if the match refuses it.
  bool PlayRecord(const record::GameRecord& game);
  // The folder the Save and Open dialogs start in: the last one chosen in this run, else the
  // documents folder, else home.
  QString SavedGamesFolder() const;
  void ChooseFileAndSave();
  void ChooseFileAndOpen();

  // "Show Move List" (GameWindowMoveList.cpp): a side window listing the turns, the present
  // one highlighted; off at start. Closing the side window switches it off.
  void SetShowMoveList(bool show);
  bool ShowMoveList() const;
  MoveListWindow* MoveList() const { return moveList_; }
  // Goes back or forward to the position after `turnsPlayed` turns, by undo or redo: to the
  // nearest one they reach, as the undo records hold only the positions before a person's
  // moves.
  void GoToTurn(size_t turnsPlayed);

  // "Hint": rings the square the game suggests to the person to move, for two seconds.
  void ShowHint();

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
  void ApplyFixedSize();
  void KeepOnScreen();
  // Once the frame is known or has changed: the size stepped down if it no longer fits, and
  // the window put back on its screen.
  void FollowFrame();
  // Runs one row's command, then puts every check mark back as the game has it: a checkable
  // action flips its own mark when triggered, and only the game may decide it.
  void RunMenuCommand(const MenuRow& row);
  void HoldFixedSizeLater();
  void HoldFixedSize();
  // Fit to Window (GameWindowFit.cpp).
  void LeaveFitToWindow();
  void FitToSurface();
  void LimitToScreen();
  void SetWindowFlagsKeepingItShown(Qt::WindowFlags flags);
  // Remembered settings (GameWindowSettings.cpp).
  void SaveSettingsIfChanged();
  void NoteNormalPlace();
  void RefreshMoveList();

  std::unique_ptr<sound::CuePlayer> cues_;
  BeepFunction beep_;
  engine::ClockRandom random_;
  // Before the match, which borrows it: it goes after the match, joining any search.
  ThreadedMoveSource moveSource_;
  engine::Match match_;
  // Listens to the match for its lifetime and draws through this window.
  engine::Presenter presenter_;
  WindowScale scale_;
  PanelPlace panel_ = PanelPlace::Below;  // beside the board only in a wide fitted window
  QSize fixedSize_;
  // The window system's frame as last seen, to notice when it first comes or changes.
  QMargins frame_;
  bool holdPending_ = false;
  bool fit_ = false;
  std::unique_ptr<settings::SettingsKeeper> keeper_;
  bool remember_ = false;
  bool applyingSettings_ = false;
  // The window's place and size as last seen shown in its normal state (neither maximized
  // nor minimized), or as remembered before it was shown.
  std::optional<QRect> place_;
  QString keptGamePath_;
  StatisticsRecorder statistics_;
  QString savedGamesFolder_;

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
  MoveListWindow* moveList_ = nullptr;
};

}  // namespace ui
