// GameWindow's controls: their places in twips, stacking order, colours and fonts.
#include <QLabel>
#include <QTimer>

#include "ui/BoardView.h"
#include "ui/ClassicFont.h"
#include "ui/FormSurface.h"
#include "ui/GameWindow.h"
#include "ui/StatusPanel.h"
#include "ui/Twips.h"

namespace ui {

namespace {

const QColor Cyan(0, 255, 255);
const QColor Yellow(255, 255, 0);
const QColor StripBackground(255, 255, 192);
const QColor StripText(192, 0, 0);

// A transparent label that sizes itself to its text, as every caption on the black panel
// does; callers size it again whenever its text changes.
QLabel* AddCaption(QWidget* parent, const char* name, const QString& text, const QColor& colour,
                   const QFont& font, QPoint position) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
  label->setFont(font);
  label->move(position);
  label->adjustSize();
  return label;
}

// An opaque label with a one-pixel sunken border.
QLabel* AddPanelLabel(QWidget* parent, const char* name, const QString& text,
                      const QColor& background, const QColor& foreground, QRect geometry) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  label->setLineWidth(1);
  label->setAutoFillBackground(true);
  QPalette palette = label->palette();
  palette.setColor(QPalette::Window, background);
  palette.setColor(QPalette::WindowText, foreground);
  label->setPalette(palette);
  label->setGeometry(geometry);
  return label;
}

}  // namespace

void GameWindow::BuildControls() {
  timer_ = new QTimer(this);
  timer_->setObjectName(QStringLiteral("Timer1"));
  timer_->setInterval(100);
  connect(timer_, &QTimer::timeout, this, &GameWindow::OnTimerTick);

  surface_ = new FormSurface(this);
  surface_->setObjectName(QStringLiteral("Form"));
  surface_->setFixedSize(twips::Size(3750, 5520));
  setCentralWidget(surface_);

  // The black panel behind the scores, the status panel and the feedback strip is made
  // first, so that it lies under every other control. Its caption is black on black.
  AddPanelLabel(surface_, "Label3", QString(), Qt::black, Qt::black,
                twips::Rect(45, 3660, 3660, 1830));

  const QFont small = ClassicFont(8.25);
  player2Label_ = AddCaption(surface_, "Label4_1", QStringLiteral("(Computer)"), Yellow, small,
                             twips::Point(2040, 3945));
  AddCaption(surface_, "Label4_0", QStringLiteral("(Human)"), Cyan, small, twips::Point(315, 3945));
  const QFont score = ClassicFont(24, true);
  humanScore_ = AddCaption(surface_, "HumanScore", QStringLiteral("0"), Cyan, score,
                           twips::Point(1095, 3645));
  computerScore_ = AddCaption(surface_, "ComputerScore", QStringLiteral("0"), Yellow, score,
                              twips::Point(2865, 3645));
  const QFont heading = ClassicFont(9.75, true);
  AddCaption(surface_, "Label2", QStringLiteral("Player 1:"), Cyan, heading,
             twips::Point(165, 3705));
  AddCaption(surface_, "Label1", QStringLiteral("Player 2:"), Yellow, heading,
             twips::Point(1905, 3705));

  feedbackStrip_ = AddPanelLabel(surface_, "FeedbackMsg", QStringLiteral(" "), StripBackground,
                                 StripText, twips::Rect(90, 5010, 3555, 435));
  feedbackStrip_->setFont(ClassicFont(8.25, true));
  feedbackStrip_->setAlignment(Qt::AlignCenter);
  feedbackStrip_->setTextFormat(Qt::PlainText);
  feedbackStrip_->setWordWrap(true);

  // The status panel and the board are drawn surfaces that sit above every label: the
  // status panel covers the top edge of the feedback strip where they meet.
  statusPanel_ = new StatusPanel(game_, surface_);
  statusPanel_->setObjectName(QStringLiteral("MoveMsg"));
  statusPanel_->setGeometry(twips::Rect(105, 4155, 3510, 885));

  board_ = new BoardView(game_, surface_);
  board_->setObjectName(QStringLiteral("Board"));
  board_->setGeometry(twips::Rect(45, 30, 3660, 3600));
}

}  // namespace ui
