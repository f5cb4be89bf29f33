// SPDX-License-Identifier: GPL-3.0-or-later
// Window test helpers: a game window with recorded cues and beeps, board pixels, modal boxes.
#include "WindowTestSupport.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "sound/CuePlayer.h"

namespace window_tests {

namespace {

// Builds a real game window for tests, drives it through its named child objects, and reads back
// both its logical state and its drawn pixels. Sounds end up in a log and a counter that the
// harness and the window's callbacks own jointly. A test shows the window first, then clicks or
// triggers actions; Observe copies the match and presenter state for comparison, while
// CompareDiscs and InkOf judge captured images. ModalCloser works beside this on a timer, because
// a modal window blocks the test code that opened it.
class RecordingCuePlayer final : public sound::CuePlayer {
 public:
  explicit RecordingCuePlayer(std::shared_ptr<std::vector<std::string>> log)
      : log_(std::move(log)) {}
  void Play(const std::string& name) override { log_->push_back(name); }

 private:
  std::shared_ptr<std::vector<std::string>> log_;
};

// Searches the whole tree of children below root, not just the direct ones. A missing name or a
// child of another type throws, so the harness lookups built on this never return null.
template <class T>
T* FindNamed(const QObject& root, const char* name) {
  T* found = root.findChild<T*>(QString::fromLatin1(name));
  if (found == nullptr) throw std::runtime_error(std::string("no child named ") + name);
  return found;
}

}  // namespace

// Each size times its square side gives the same board width of 3600 units, for example 8 * 450
// and 20 * 180. Any other size throws.
int SquareUnits(int boardSize) {
  switch (boardSize) {
    case 8:
      return 450;
    case 10:
      return 360;
    case 16:
      return 225;
    case 20:
      return 180;
    default:
      throw std::invalid_argument("no such board size");
  }
}

WindowHarness::WindowHarness()
    : cues_(std::make_shared<std::vector<std::string>>()), beeps_(std::make_shared<int>(0)) {
  // The lambda holds its own shared pointer to the counter, not the harness, so a beep stays valid
  // for as long as the window keeps the callback. Both records must exist before this line runs.
  window_ = std::make_unique<ui::GameWindow>(std::make_unique<RecordingCuePlayer>(cues_),
                                             [beeps = beeps_] { ++*beeps; });
}

void WindowHarness::Show() {
  window_->show();
  // Exposure is awaited with a time limit; running out of time throws here rather than letting
  // later clicks or screen grabs fail obscurely.
  if (!QTest::qWaitForWindowExposed(window_.get())) throw std::runtime_error("window not exposed");
  Settle();
}

QAction* WindowHarness::Action(const char* name) const {
  return FindNamed<QAction>(*window_, name);
}
QMenu* WindowHarness::Menu(const char* name) const {
  return FindNamed<QMenu>(*window_, name);
}
QLabel* WindowHarness::Label(const char* name) const {
  return FindNamed<QLabel>(*window_, name);
}
ui::BoardView* WindowHarness::Board() const {
  return FindNamed<ui::BoardView>(*window_, "Board");
}
QWidget* WindowHarness::Control(const char* name) const {
  return FindNamed<QWidget>(*window_, name);
}
QTimer* WindowHarness::ComputerReplyTimer() const {
  return FindNamed<QTimer>(*window_, "computerReplyTimer");
}

void WindowHarness::Trigger(const char* actionName) {
  Action(actionName)->trigger();
}

void WindowHarness::OpenMenu(const char* menuName) {
  QMenu* menu = Menu(menuName);
  // popup() returns at once, unlike exec(), so the menu can be hidden on the next line without a
  // nested event loop. Its aboutToShow signal has been emitted by then.
  menu->popup(window_->mapToGlobal(QPoint(10, 10)));
  menu->hide();
}

QPoint WindowHarness::SquareCentre(int row, int col) const {
  const QPointF pixel = Board()->ToPixels(engine::SquareCentre(row, col, Match().BoardSize()));
  // Rounds down to the pixel that contains the point, so 45.7 becomes 45; a plain cast would round
  // negative values the other way.
  return {static_cast<int>(std::floor(pixel.x())), static_cast<int>(std::floor(pixel.y()))};
}

void WindowHarness::ClickBoard(QPoint pixel, Qt::MouseButton button) {
  QTest::mousePress(Board(), button, Qt::NoModifier, pixel);
  QTest::mouseRelease(Board(), button, Qt::NoModifier, pixel);
}

QImage WindowHarness::RenderBoard() const {
  return Board()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage WindowHarness::OnScreen(QWidget* control) {
  Settle();
  // grabWindow() takes its offsets relative to the window whose id it gets, so the control's
  // origin is translated into window coordinates, however deeply the control is nested. The window
  // needs its native handle by now, so call Show() first.
  const QPoint origin = control->mapTo(window_.get(), QPoint(0, 0));
  QScreen* screen = window_->windowHandle()->screen();
  return screen
      ->grabWindow(window_->winId(), origin.x(), origin.y(), control->width(), control->height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

void WindowHarness::Settle() {
  // Delivers what is already queued, such as repaint requests, before the event loop handles
  // window system events and timers that are due.
  QApplication::sendPostedEvents();
  QApplication::processEvents();
}

ObservedMatch Observe(const WindowHarness& harness) {
  const engine::Match& match = harness.Match();
  const engine::Presenter& presenter = harness.Presenter();
  // A snapshot to compare before and after an action. Equality covers every field, so a field
  // added to the struct must also be filled here, or it keeps its default and hides differences.
  ObservedMatch seen;
  seen.position = match.Now();
  seen.settings = match.Settings();
  seen.turnNumber = match.TurnNumber();
  seen.over = match.Over();
  seen.lastMove = match.LastMove();
  seen.colourChangeable = match.ColourChangeable();
  seen.history = match.History();
  seen.undoDepth = match.UndoDepth();
  seen.redoDepth = match.RedoDepth();
  seen.turnsMade = match.TurnsMade();
  seen.replyTimerRunning = match.ReplyTimerRunning();
  seen.replyTicks = match.ReplyTicks();
  seen.computerThinking = match.ComputerThinking();
  seen.feedbackText = presenter.FeedbackText();
  seen.menus = presenter.Menus();
  seen.statusLines = presenter.StatusLines();
  seen.legalMoveMarks = presenter.LegalMoveMarks();
  seen.lastMoveMark = presenter.LastMoveMark();
  return seen;
}

namespace {

void PrintSquare(engine::Square square, std::ostream& out) {
  out << "(" << square.row << ", " << square.col << ")";
}

void PrintPosition(const engine::Position& position, std::ostream& out) {
  for (const std::string& row : position.Cells().Rows()) out << "    " << row << "\n";
  out << "    " << position.Mover() << " to move after " << position.Passes() << " passes\n";
}

}  // namespace

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the same
// namespace as ObservedMatch.
void PrintTo(const ObservedMatch& seen, std::ostream* out) {
  std::ostream& o = *out;
  o << "\n  position:\n";
  PrintPosition(seen.position, o);
  const engine::MatchSettings& s = seen.settings;
  o << "  settings: size " << s.boardSize << ", modern " << s.modernOpening << ", first "
    << s.firstPlayer << ", Player 1 '" << s.Player1Mark() << "', skill "
    << static_cast<int>(s.skill) << ", two-person " << s.twoPerson << ", legal moves "
    << s.showLegalMoves << ", last move " << s.markLastMove << ", sound " << s.sound << "\n";
  o << "  turn " << seen.turnNumber << ", over " << seen.over << ", last move ";
  PrintSquare(seen.lastMove, o);
  o << ", colours changeable " << seen.colourChangeable << "\n";
  o << "  history of " << seen.history.size() << ", undo depth " << seen.undoDepth
    << ", redo depth " << seen.redoDepth << ", turns made " << seen.turnsMade.size() << ":";
  for (const engine::TurnMade& t : seen.turnsMade) {
    if (t.pass) {
      o << " " << t.disc << "-pass";
    } else {
      o << " " << t.disc << "(" << t.row << "," << t.col << ")";
    }
  }
  // The tick count is an 8-bit integer, which a stream would print as a character: 65 would come
  // out as "A". The cast makes it a number.
  o << "\n  reply timer running " << seen.replyTimerRunning << ", ticks "
    << static_cast<int>(seen.replyTicks) << ", thinking " << seen.computerThinking << "\n";
  o << "  strip \"" << seen.feedbackText << "\"\n  status:";
  for (const std::string& line : seen.statusLines) o << " \"" << line << "\"";
  o << "\n  legal-move marks:";
  for (const engine::Square& square : seen.legalMoveMarks) {
    o << " ";
    PrintSquare(square, o);
  }
  o << "\n  last-move mark ";
  PrintSquare(seen.lastMoveMark, o);
  o << "\n  menus (checked/enabled), Player 2's caption \"" << seen.menus.Player2Label << "\":";
  // Walks the ids by number, which relies on the MenuId values running from 0 to MenuIdCount - 1
  // without gaps.
  for (size_t i = 0; i < engine::MenuIdCount; ++i) {
    const auto id = static_cast<engine::MenuId>(i);
    o << " " << engine::MenuIdName(id) << " " << seen.menus[id].Checked << "/"
      << seen.menus[id].Enabled;
  }
  o << "\n";
}

char DiscAt(const QImage& board, QPoint pixel) {
  // The mask drops the alpha byte, so opaque black 0xFF000000 compares equal to 0. The match is
  // exact: even a nearly black pixel counts as no disc.
  const QRgb colour = board.pixel(pixel) & 0xFFFFFF;
  if (colour == 0x000000) return engine::BlackMark;
  if (colour == 0xFFFFFF) return engine::WhiteMark;
  return engine::EmptyMark;
}

// Rows and columns count from 1 and are scanned row by row. The image must cover the whole board
// widget at its own pixel scale, as SquareCentre yields widget coordinates.
std::string CompareDiscs(const WindowHarness& harness, const QImage& board) {
  const engine::Match& match = harness.Match();
  for (int row = 1; row <= match.BoardSize(); ++row) {
    for (int col = 1; col <= match.BoardSize(); ++col) {
      const char expected = match.Cells()(row, col);
      const char drawn = DiscAt(board, harness.SquareCentre(row, col));
      if (drawn != expected) {
        return "square (" + std::to_string(row) + ", " + std::to_string(col) + ") holds '" +
               std::string(1, expected) + "' but shows '" + std::string(1, drawn) + "'";
      }
    }
  }
  return "";
}

StatusInk InkOf(const QImage& image, const QWidget* panel, int lines) {
  const int lineHeight = QFontMetrics(panel->font()).height();
  StatusInk ink;
  ink.linesInked.assign(static_cast<size_t>(lines), false);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor colour(image.pixel(x, y));
      // Only clearly green pixels count as ink. Dimmer green from smoothed glyph edges, such as
      // (0, 80, 0), is neither ink nor stray, since the stray test needs green to be no greater
      // than red.
      if (colour.green() > 100 && colour.red() < 60 && colour.blue() < 60) {
        const int line = y / lineHeight;
        if (line < lines) ink.linesInked[static_cast<size_t>(line)] = true;
        ink.rightmost = std::max(ink.rightmost, x);
      } else if (colour != QColor(Qt::black) && colour.green() <= colour.red()) {
        ++ink.strayPixels;
      }
    }
  }
  return ink;
}

ModalCloser::ModalCloser(std::function<void(const Box&)> onBox,
                         std::function<void(QWidget*)> onOther)
    : onBox_(std::move(onBox)), onOther_(std::move(onOther)) {
  // A zero-interval timer also fires inside a modal window's own event loop.
  timer_.setInterval(0);
  // The lambda captures this, which is why the class cannot be copied; the connection ends when
  // timer_ is destroyed with the object.
  QObject::connect(&timer_, &QTimer::timeout, [this] { Look(); });
  timer_.start();
}

void ModalCloser::Look() {
  QWidget* modal = QApplication::activeModalWidget();
  // With nothing to close yet, the repeating timer simply looks again on its next tick.
  if (modal == nullptr || !modal->isVisible()) return;
  if (auto* box = qobject_cast<QMessageBox*>(modal)) {
    // Copies the details while the box is still open, so they outlive it.
    const Box seen{box->windowTitle(), box->text(), static_cast<int>(box->icon()),
                   static_cast<int>(box->standardButtons()), box->width()};
    boxes_.push_back(seen);
    // Stop looking while the handler runs its own event loops inside the box.
    timer_.stop();
    if (onBox_) onBox_(seen);
    timer_.start();
    // Ends the box with the Ok result code whatever buttons it offers, without clicking one. The
    // handler must leave the box alive for this call.
    box->done(QMessageBox::Ok);
    return;
  }
  otherModals_.push_back(modal->objectName());
  if (onOther_) {
    timer_.stop();
    onOther_(modal);
    timer_.start();
  }
  // Unlike done(), close() sends a close event that the window may refuse; it is then found,
  // recorded and handled again on the next tick. onOther must not delete the window.
  modal->close();
}

}  // namespace window_tests
