// SPDX-License-Identifier: GPL-3.0-or-later
// The About box's controls: where each one sits, its font, colours and text.
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QUrl>
#include <array>

#include "ui/Contrast.h"
#include "ui/Twips.h"
#include "ui/about/AboutBox.h"
#include "ui/about/AboutLinks.h"
#include "ui/about/LinkLabel.h"
#include "ui/about/StandInFont.h"

namespace ui {

namespace {

constexpr QColor kLinkBlue(0, 0, 255);

// The column to the right of the left band, where all the text goes.
constexpr int kTextLeft = 930;
constexpr int kTextWidth = 3975;

// A rectangle or rule painted in one colour of the system palette. It takes no mouse input, so
// a pointer over it counts as being over the window's background.
QWidget* CreateColourBlock(QWidget* parent, const char* name, QRect geometry,
                           QPalette::ColorRole role) {
  auto* block = new QWidget(parent);
  block->setObjectName(QLatin1String(name));
  block->setGeometry(geometry);
  block->setBackgroundRole(role);
  block->setAutoFillBackground(true);
  block->setAttribute(Qt::WA_TransparentForMouseEvents);
  return block;
}

QLabel* CreateLabel(QWidget* parent, const QString& name, const QString& text, QRect geometry) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setGeometry(geometry);
  return label;
}

// What a label's colour is: a text or a link colour of a light desktop, or one that reads on
// whatever lies behind it, as the name over its own shadow does.
enum class Ink : uint8_t { Text, Link, OverItsShadow };

// Fixes the foreground role too: on the window-coloured background a label would otherwise draw
// in the palette's Text colour and ignore this one. The colours are a light desktop's; where
// the palette's background is dark, `colour` would not read on it, and the palette's own
// text colour (or, for a link, its link colour) is taken instead.
void SetTextColour(QWidget* widget, QColor colour, Ink ink = Ink::Text) {
  QPalette palette = widget->palette();
  const QColor background = palette.color(QPalette::Base);
  const QColor text = palette.color(QPalette::Text);
  switch (ink) {
    case Ink::Text:
      colour = ReadableOn(colour, background, {text});
      break;
    case Ink::Link:
      colour = ReadableOn(colour, background, {palette.color(QPalette::Link), text});
      break;
    case Ink::OverItsShadow:
      break;
  }
  palette.setColor(QPalette::WindowText, colour);
  widget->setPalette(palette);
  widget->setForegroundRole(QPalette::WindowText);
}

// The caption a link label shows: the address without its scheme, as people write it.
QString LinkCaption(const QUrl& target) {
  if (target.scheme() == QLatin1String("mailto")) return target.path();
  QString caption = target.toString(QUrl::RemoveScheme);
  if (caption.startsWith(QLatin1String("//"))) caption.remove(0, 2);
  while (caption.endsWith(QLatin1Char('/'))) caption.chop(1);
  return caption;
}

struct CreditPlacement {
  int left;
  int top;
  int width;
  int height;
  bool wraps;
};

// aboutCredit0 to aboutCredit7 in twips. The name (1 and 2) is drawn twice, one pixel apart, the
// black copy below the white one, so the white text stands out of the page with a shadow.
constexpr std::array<CreditPlacement, AboutBox::kCreditCount> kCreditPlacements{{
    {kTextLeft, 540, kTextWidth, 225, false},
    {kTextLeft + 15, 795, kTextWidth, 360, false},
    {kTextLeft, 780, kTextWidth, 360, false},
    {kTextLeft, 1320, kTextWidth, 225, false},
    {kTextLeft, 1560, kTextWidth, 225, false},
    {kTextLeft, 1980, kTextWidth, 840, true},
    {kTextLeft, 3330, 900, 240, false},
    {kTextLeft, 3780, kTextWidth, 225, false},
}};

struct LinkPlacement {
  int left;
  int top;
  int width;
  int height;
  const char* family;
};

constexpr std::array<LinkPlacement, AboutBox::kLinkCount> kLinkPlacements{{
    {kTextLeft, 2880, kTextWidth, 240, "Verdana"},
    {kTextLeft + 900, 3330, kTextWidth - 900, 240, "Tahoma"},
    {kTextLeft, 4020, kTextWidth, 240, "Verdana"},
}};

}  // namespace

void AboutBox::CreateControls() {
  // Created first so that everything else is drawn over them.
  CreateColourBlock(this, "aboutButtonBand", twips::Rect(0, 4620, 5025, 525), QPalette::Button);
  CreateColourBlock(this, "aboutIconBand", twips::Rect(0, 0, 750, 4590), QPalette::Button);
  CreateColourBlock(this, "aboutButtonBandShadow", twips::Rect(0, 4590, 5025, 15), QPalette::Dark);
  CreateColourBlock(this, "aboutButtonBandHighlight", twips::Rect(0, 4605, 5025, 15),
                    QPalette::Light);
  CreateColourBlock(this, "aboutIconBandShadow", twips::Rect(750, 0, 15, 4590), QPalette::Dark);

  // The picture, the title and the button do not track the mouse, so Qt drops a plain move over
  // them: the links stay as they are there, while the credits and the background clear them.
  icon_ =
      CreateLabel(this, QStringLiteral("aboutIcon"), QString(), twips::Rect(135, 180, 480, 480));
  icon_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  versionLine_ =
      CreateLabel(this, QStringLiteral("aboutVersionLine"), tr("Application Name and Version"),
                  twips::Rect(930, 120, kTextWidth, 270));
  versionLine_->setFont(StandInFont(QStringLiteral("Arial"), 8.25, true));

  const std::array<QUrl, kLinkCount> targets{
      QUrl(QString::fromUtf8(kAboutWebSiteUrl)),
      QUrl(QStringLiteral("mailto:") + QString::fromUtf8(kAboutContactEmail)),
      QUrl(QString::fromUtf8(kAboutGamesPageUrl)),
  };
  for (int index = 0; index < kLinkCount; ++index) {
    const LinkPlacement& place = kLinkPlacements[index];
    auto* link = new LinkLabel(LinkCaption(targets[index]), targets[index], this);
    link->setObjectName(QStringLiteral("aboutLink%1").arg(index));
    link->setGeometry(twips::Rect(place.left, place.top, place.width, place.height));
    link->setFont(StandInFont(QLatin1String(place.family), 8.25, true));
    SetTextColour(link, kLinkBlue, Ink::Link);
    links_[index] = link;
  }

  const std::array<QString, kCreditCount> credits{
      tr("Developed by"),
      tr("The Tavolen developers"),
      tr("The Tavolen developers"),
      tr("Desktop edition, built with Qt %1").arg(QLatin1String(QT_VERSION_STR)),
      tr("Copyright \u00A9 the Tavolen developers."),
      tr("Tavolen is free software: you may share and change it under the GNU GPL, version 3 "
         "or later. It comes with no warranty. For news and updates, visit our web site:"),
      tr("Contato:"),
      tr("More games by the Tavolen developers:"),
  };
  for (int index = 0; index < kCreditCount; ++index) {
    const CreditPlacement& place = kCreditPlacements[index];
    QLabel* credit = CreateLabel(this, QStringLiteral("aboutCredit%1").arg(index), credits[index],
                                 twips::Rect(place.left, place.top, place.width, place.height));
    credit->setWordWrap(place.wraps);
    credit->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    credit->setMouseTracking(true);
    SetTextColour(credit, Qt::black);
    credits_[index] = credit;
  }
  const QFont nameFont = StandInFont(QStringLiteral("Tahoma"), 12, true);
  credits_[1]->setFont(nameFont);
  credits_[2]->setFont(nameFont);
  // The name in white over itself in black, a shadow: it reads on any background.
  SetTextColour(credits_[1], Qt::black, Ink::OverItsShadow);
  SetTextColour(credits_[2], Qt::white, Ink::OverItsShadow);

  okButton_ = new QPushButton(tr("OK"), this);
  okButton_->setObjectName(QStringLiteral("aboutOkButton"));
  okButton_->setGeometry(twips::Rect(3600, 4710, 1320, 360));
  okButton_->setFont(StandInFont(QStringLiteral("MS Sans Serif"), 8.25, true));
  okButton_->setDefault(true);
  okButton_->setAutoDefault(true);
}

}  // namespace ui
