// SPDX-License-Identifier: GPL-3.0-or-later
// The About box's behaviour: loading, the link hover effect, opening links and closing.
#include "ui/about/AboutBox.h"

#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <utility>

#include "ui/Twips.h"
#include "ui/about/DesktopLinkOpener.h"
#include "ui/about/LinkLabel.h"
#include "ui/about/StandInFont.h"
#include "ui/about/VersionLine.h"
#include "ui/about/WrittenPageIcon.h"

namespace ui {

namespace {

constexpr int kClientWidthTwips = 5025;
constexpr int kClientHeightTwips = 5145;

}  // namespace

AboutBox::AboutBox(LinkOpener opener, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      opener_(opener ? std::move(opener) : LinkOpener(OpenLinkOnDesktop)) {
  setObjectName(QStringLiteral("aboutBox"));
  setWindowTitle(tr("Tavolen, by the Tavolen developers"));
  setFont(StandInFont(QStringLiteral("Tahoma"), 8.25, false));
  setFixedSize(twips::Size(kClientWidthTwips, kClientHeightTwips));
  setBackgroundRole(QPalette::Base);
  setAutoFillBackground(true);
  setWindowIcon(QIcon(SharedWrittenPageIcon()));
  // Without tracking, moves with no button held would never reach the hover handlers.
  setMouseTracking(true);

  CreateControls();
  for (int index = 0; index < kLinkCount; ++index) {
    connect(links_[index], &LinkLabel::Hovered, this, [this, index] { UnderlineLink(index); });
    connect(links_[index], &LinkLabel::Clicked, this, [this, index] { OpenLink(index); });
  }
  for (QLabel* credit : credits_) credit->installEventFilter(this);
  connect(okButton_, &QPushButton::clicked, this, &AboutBox::CloseBox);

  FillContents();
}

void AboutBox::FillContents() {
  // Centred on the client size: the frame is unknown until the window manager decorates the box.
  const QScreen* screen =
      parentWidget() != nullptr ? parentWidget()->screen() : QGuiApplication::primaryScreen();
  if (screen != nullptr) {
    const QRect area = screen->geometry();
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
  }

  icon_->setPixmap(windowIcon().pixmap(QSize(kWrittenPageIconSize, kWrittenPageIconSize)));
  versionLine_->setText(FormatVersionLine(QStringLiteral(TAVOLEN_PROGRAM_TITLE),
                                          TAVOLEN_VERSION_MAJOR, TAVOLEN_VERSION_MINOR,
                                          TAVOLEN_VERSION_PATCH));
  // The picture now lives in aboutIcon; the caption bar of a tool window goes without one.
  setWindowIcon(QIcon());
}

bool AboutBox::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) RestoreArrowPointer();
  return QDialog::event(event);
}

void AboutBox::RestoreArrowPointer() {
  // Whoever opened the box may have left a busy pointer set; over the box it is the arrow.
  while (QGuiApplication::overrideCursor() != nullptr) QGuiApplication::restoreOverrideCursor();
}

bool AboutBox::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove) {
    for (int index = 0; index < kCreditCount; ++index) {
      if (watched == credits_[index]) {
        OnMouseOverCredit(index);
        return true;
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

void AboutBox::mouseMoveEvent(QMouseEvent* event) {
  OnMouseOverBackground();
  event->accept();
}

void AboutBox::OnMouseOverBackground() {
  RemoveLinkUnderlines();
}

void AboutBox::OnMouseOverCredit(int /*index*/) {
  RemoveLinkUnderlines();
}

void AboutBox::UnderlineLink(int index) {
  links_[index]->SetUnderlined(true);
}

void AboutBox::RemoveLinkUnderlines() {
  for (LinkLabel* link : links_) link->SetUnderlined(false);
}

void AboutBox::CloseBox() {
  accept();
}

void AboutBox::OpenLink(int index) {
  const LinkOpenResult result = opener_(LinkOpenRequest{links_[index]->Target(), this, true});

  QString failure;
  if (result.error.has_value()) {
    failure = QStringLiteral("%1 (%2)").arg(result.error->description).arg(result.error->number);
  } else if (IsOpenFailureCode(result.code)) {
    failure = tr("Unable to open document (%1)").arg(result.code);
  }
  if (!failure.isEmpty()) {
    // The message box runs its own event loop, in which the box may be taken down with its owner.
    const QPointer<AboutBox> alive(this);
    QMessageBox::critical(this, tr("Web Access"), failure);
    if (alive.isNull()) return;
  }
  RemoveLinkUnderlines();
}

}  // namespace ui
