// SPDX-License-Identifier: GPL-3.0-or-later
// GameWindow's controls: their places in twips, stacking order, colours and fonts.
#include <QCoreApplication>
#include <QLabel>
#include <QTimer>
#include <algorithm>
#include <array>
#include <climits>
#include <vector>

#include "ui/Accessibility.h"
#include "ui/BoardView.h"
#include "ui/ClassicFont.h"
#include "ui/FormSurface.h"
#include "ui/GameWindow.h"
#include "ui/MoveAnnouncer.h"
#include "ui/MoveValuesCoach.h"
#include "ui/ReadableLabel.h"
#include "ui/StatusPanel.h"
#include "ui/TextFit.h"

namespace ui {

namespace {

const QColor Cyan(0, 255, 255);
const QColor Yellow(255, 255, 0);
const QColor StripBackground(255, 255, 192);
const QColor StripText(192, 0, 0);

// The captions on the black panel: each sizes itself to its text from its top-left corner.
struct CaptionPlace {
  const char* name;
  int left;
  int top;
  double points;
  bool bold;
};
constexpr double ScorePoints = 24;
constexpr std::array<CaptionPlace, 6> CaptionPlaces{{
    {"player2Caption", 2040, 3945, 8.25, false},
    {"player1Caption", 315, 3945, 8.25, false},
    {"player1Score", 1095, 3645, ScorePoints, true},
    {"player2Score", 2865, 3645, ScorePoints, true},
    {"player1Heading", 165, 3705, 9.75, true},
    {"player2Heading", 1905, 3705, 9.75, true},
}};

const CaptionPlace& PlaceOf(const char* name) {
  for (const CaptionPlace& place : CaptionPlaces) {
    if (qstrcmp(place.name, name) == 0) return place;
  }
  Q_UNREACHABLE();
}

// A transparent label, as every caption on the black panel is; LayOutControls places it.
// `spoken` is what a screen reader calls it; it reads the text as the label's value.
QLabel* AddCaption(QWidget* parent, const char* name, const QString& text, const QColor& colour,
                   const char* spoken) {
  auto* label = new ReadableLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setAccessibleName(QCoreApplication::translate("ui::Spoken", spoken));
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
  return label;
}

// An opaque label with a one-pixel sunken border.
QLabel* AddPanelLabel(QWidget* parent, const char* name, const QString& text,
                      const QColor& background, const QColor& foreground, const char* spoken) {
  auto* label = new ReadableLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setAccessibleName(QCoreApplication::translate("ui::Spoken", spoken));
  label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  label->setLineWidth(1);
  label->setAutoFillBackground(true);
  QPalette palette = label->palette();
  palette.setColor(QPalette::Window, background);
  palette.setColor(QPalette::WindowText, foreground);
  label->setPalette(palette);
  return label;
}

}  // namespace

void GameWindow::BuildControls() {
  computerReplyTimer_ = new QTimer(this);
  computerReplyTimer_->setObjectName(QStringLiteral("computerReplyTimer"));
  computerReplyTimer_->setInterval(100);
  connect(computerReplyTimer_, &QTimer::timeout, this, &GameWindow::ComputerReplyTimerFired);

  surface_ = new FormSurface(this);
  surface_->setObjectName(QStringLiteral("windowSurface"));
  //: What a screen reader calls the window's area: the game.
  surface_->setAccessibleName(QCoreApplication::translate("ui::Spoken", "Game"));
  setCentralWidget(surface_);

  // The black panel behind the scores, the status panel and the feedback strip is made
  // first, so that it lies under every other control. Its caption is black on black.
  scorePanel_ = AddPanelLabel(surface_, "scorePanel", QString(), Qt::black, Qt::black,
                              QT_TRANSLATE_NOOP("ui::Spoken", "Scores"));

  player2Caption_ = AddCaption(surface_, "player2Caption",
                               QCoreApplication::translate("engine::Captions", "(Computer)"),
                               Yellow, QT_TRANSLATE_NOOP("ui::Spoken", "Player 2 is"));
  AddCaption(surface_, "player1Caption", QCoreApplication::translate("engine::Captions", "(Human)"),
             Cyan, QT_TRANSLATE_NOOP("ui::Spoken", "Player 1 is"));
  player1Score_ = AddCaption(surface_, "player1Score", QStringLiteral("0"), Cyan,
                             QT_TRANSLATE_NOOP("ui::Spoken", "Player 1 score"));
  player2Score_ = AddCaption(surface_, "player2Score", QStringLiteral("0"), Yellow,
                             QT_TRANSLATE_NOOP("ui::Spoken", "Player 2 score"));
  //: The heading over Player 1's score and who plays that side.
  AddCaption(surface_, "player1Heading", tr("Player 1:"), Cyan,
             QT_TRANSLATE_NOOP("ui::Spoken", "Player 1"));
  //: The heading over Player 2's score and who plays that side.
  AddCaption(surface_, "player2Heading", tr("Player 2:"), Yellow,
             QT_TRANSLATE_NOOP("ui::Spoken", "Player 2"));

  feedbackStrip_ = AddPanelLabel(surface_, "feedbackStrip", QStringLiteral(" "), StripBackground,
                                 StripText, QT_TRANSLATE_NOOP("ui::Spoken", "Message"));
  feedbackStrip_->setAlignment(Qt::AlignCenter);
  feedbackStrip_->setTextFormat(Qt::PlainText);
  feedbackStrip_->setWordWrap(true);

  // The status panel and the board are drawn surfaces that sit above every label: the
  // status panel covers the top edge of the feedback strip where they meet.
  statusPanel_ = new StatusPanel(presenter_, surface_);
  statusPanel_->setObjectName(QStringLiteral("statusPanel"));
  statusPanel_->setAccessibleName(QCoreApplication::translate("ui::Spoken", "Status"));
  connect(statusPanel_, &StatusPanel::Repainted, this,
          [this] { presenter_.StatusPanelRepainted(); });
  announcer_ = new MoveAnnouncer(match_, statusPanel_);

  board_ = new BoardView(match_, presenter_, surface_);
  board_->setObjectName(QStringLiteral("Board"));
  board_->setAccessibleName(QCoreApplication::translate("ui::Spoken", "Board"));
  board_->setAccessibleDescription(QCoreApplication::translate(
      "ui::Spoken", "Arrow keys, Home and End choose a square; Enter or Space plays it"));
  moveValues_ = std::make_unique<MoveValuesCoach>(
      match_,
      [this](bool settled) {
        board_->update();
        // Refinements are read from the cells when asked; a reader is told of new values.
        if (settled) AnnounceBoardChange(board_);
      },
      nullptr);
  board_->SetMoveValues(moveValues_.get());

  LayOutControls();
}

void GameWindow::LayOutControls() {
  const WindowScale& s = sizing_.Scale();
  if (!s.IsFitted()) surface_->setFixedSize(s.Extent(3750, 5520));
  scorePanel_->setGeometry(PanelRect(45, 3660, 3660, 1830));
  std::vector<QLabel*> captions;
  for (const CaptionPlace& place : CaptionPlaces) {
    auto* label = surface_->findChild<QLabel*>(QString::fromLatin1(place.name));
    if (label == player1Score_ || label == player2Score_) continue;
    label->setFont(ClassicFont(place.points, place.bold, s));
    label->move(PanelPoint(place.left, place.top));
    label->adjustSize();
    captions.push_back(label);
  }
  // The headings keep CaptionGap clear rows below the panel's border, as they do at the
  // three fixed sizes; a fitted layout smaller than Normal moves them and the captions under
  // them down as one.
  const int firstRow = scorePanel_->geometry().top() + scorePanel_->frameWidth() + CaptionGap;
  int drop = 0;
  for (QLabel* label : captions) drop = std::max(drop, firstRow - TextInk(*label).top());
  if (drop > 0) {
    for (QLabel* label : captions) label->move(label->pos() + QPoint(0, drop));
  }
  FitCaptions();
  for (engine::Player p : {engine::Player1, engine::Player2}) {
    QLabel* score = p == engine::Player1 ? player1Score_ : player2Score_;
    ShowScoreInRoom(*score, score->text(), ScoreFont(), ScoreRoomOf(p));
  }

  feedbackStrip_->setGeometry(PanelRect(90, 5010, 3555, 435));
  FitStripText();
  statusPanel_->setGeometry(PanelRect(105, 4155, 3510, 885));
  statusPanel_->setFont(ClassicFont(8.25, false, s));
  board_->setGeometry(s.Rect(45, 30, 3660, 3600));
  board_->SetScale(s);
  // The move list's text grows with the window's.
  moveList_.SetScale(s.Factor());
}

QPoint GameWindow::PanelPoint(int left, int top) const {
  const QPoint shift = PanelShiftTwips(sizing_.PanelPlacement());
  return sizing_.Scale().Point(left + shift.x(), top + shift.y());
}

QRect GameWindow::PanelRect(int left, int top, int width, int height) const {
  return {PanelPoint(left, top), sizing_.Scale().Extent(width, height)};
}

ScoreRoom GameWindow::ScoreRoomOf(engine::Player p) const {
  // Each score's text keeps clear of the captions' texts left of it; Player 1's stops short
  // of "Player 2:" and the caption under it, Player 2's short of the black panel's border;
  // and both keep below the border's top.
  const auto inkOf = [this](const char* name) {
    return TextInk(*surface_->findChild<QLabel*>(QString::fromLatin1(name)));
  };
  const QRect inside = PanelRect(45, 3660, 3660, 1830)
                           .adjusted(scorePanel_->frameWidth(), scorePanel_->frameWidth(),
                                     -scorePanel_->frameWidth(), -scorePanel_->frameWidth());
  if (p == engine::Player1) {
    return RoomBetween(PanelPoint(PlaceOf("player1Score").left, PlaceOf("player1Score").top),
                       {inkOf("player1Heading"), inkOf("player1Caption")},
                       std::min(inkOf("player2Heading").left(), inkOf("player2Caption").left()),
                       inside.top());
  }
  return RoomBetween(PanelPoint(PlaceOf("player2Score").left, PlaceOf("player2Score").top),
                     {inkOf("player2Heading"), inkOf("player2Caption")}, inside.right() + 1,
                     inside.top());
}

void GameWindow::FitCaptions() {
  const auto label = [this](const char* name) {
    return surface_->findChild<QLabel*>(QString::fromLatin1(name));
  };
  const int insideRight = scorePanel_->geometry().right() - scorePanel_->frameWidth();
  // Player 1's texts stop short of Player 2's, and Player 2's of the border; a heading keeps
  // a clear row above the caption under it. The captions are fitted before the headings
  // over them, and Player 2's before Player 1's, whose room ends where theirs begin.
  struct Fitted {
    const char* name;
    bool player2;
    const char* below;  // the caption under a heading
  };
  const std::array<Fitted, 4> order{{
      {"player2Caption", true, nullptr},
      {"player2Heading", true, "player2Caption"},
      {"player1Caption", false, nullptr},
      {"player1Heading", false, "player1Caption"},
  }};
  for (const Fitted& fitted : order) {
    QLabel* caption = label(fitted.name);
    const CaptionPlace& place = PlaceOf(fitted.name);
    const QFont base = ClassicFont(place.points, place.bold, sizing_.Scale());
    const int right = (fitted.player2 ? insideRight
                                      : std::min(TextInk(*label("player2Heading")).left(),
                                                 TextInk(*label("player2Caption")).left()) -
                                            1) -
                      CaptionGap;
    const int textLeft = caption->x() + caption->contentsRect().left();
    const int belowTop = fitted.below != nullptr ? TextInk(*label(fitted.below)).top() : INT_MAX;
    const QString text = caption->text();
    const QFont font = ShrunkToFit(base, [&](const QFont& candidate) {
      caption->setFont(candidate);
      caption->adjustSize();
      return textLeft + QFontMetrics(candidate).horizontalAdvance(text) - 1 <= right &&
             TextInk(*caption).bottom() + 1 < belowTop;
    });
    caption->setFont(font);
    caption->adjustSize();
  }
}

void GameWindow::FitStripText() {
  const QFont base = ClassicFont(8.25, true, sizing_.Scale());
  const QRect room = feedbackStrip_->contentsRect();
  const QString text = feedbackStrip_->text();
  const QFont fitted = ShrunkToFit(base, [&](const QFont& font) {
    return room.contains(
        QFontMetrics(font).boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, text));
  });
  if (fitted != feedbackStrip_->font()) feedbackStrip_->setFont(fitted);
}

QFont GameWindow::ScoreFont() const {
  return ClassicFont(ScorePoints, true, sizing_.Scale());
}

}  // namespace ui
