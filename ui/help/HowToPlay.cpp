// SPDX-License-Identifier: GPL-3.0-or-later
// The How to Play window: the rules, the skills, the aids and the keys, beside the game.
#include "ui/help/HowToPlay.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "ui/help/BesideWindow.h"

namespace help {

namespace {

const QString WindowName = QStringLiteral("howToPlayWindow");

QDialog* MakeWindow(QWidget* owner) {
  auto* window = new QDialog(owner);
  window->setObjectName(WindowName);
  window->setWindowTitle(QString::fromLatin1(HowToPlayTitle));
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setModal(false);

  auto* text = new QTextBrowser(window);
  text->setObjectName(QStringLiteral("howToPlayText"));
  text->setAccessibleName(QString::fromLatin1(HowToPlayTitle));
  // The page links only to its own sections; nothing leaves the window.
  text->setOpenLinks(true);
  text->setOpenExternalLinks(false);
  text->setHtml(HowToPlayPage());

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, window);
  buttons->setObjectName(QStringLiteral("howToPlayButtons"));
  buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("howToPlayClose"));
  QObject::connect(buttons, &QDialogButtonBox::rejected, window, &QDialog::close);

  auto* layout = new QVBoxLayout(window);
  layout->addWidget(text);
  layout->addWidget(buttons);
  // Wide enough for the key table's lines, tall enough for a section at a time.
  const int line = text->fontMetrics().height();
  window->resize(36 * line, 34 * line);
  return window;
}

// What the window system's frame adds around `window`; none before it has been framed.
QMargins FrameOf(const QWidget& window) {
  const QRect inner = window.geometry();
  const QRect outer = window.frameGeometry();
  return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
          outer.bottom() - inner.bottom()};
}

// Puts a new window beside its owner, as far as the owner's screen allows. The new window is
// not framed yet: its frame is taken to be the owner's, which the same window system drew.
void PlaceByOwner(QWidget& window, const QWidget& owner) {
  const QScreen* screen = owner.screen();
  if (screen == nullptr) return;
  const QMargins frame = FrameOf(owner);
  const QSize outer = window.size().grownBy(frame);
  window.move(PlaceBeside(owner.frameGeometry(), outer, screen->availableGeometry()));
}

}  // namespace

QStringList HowToPlayLanguages() {
  return {QStringLiteral("ar"), QStringLiteral("de"),   QStringLiteral("es"),
          QStringLiteral("fr"), QStringLiteral("it"),   QStringLiteral("ja"),
          QStringLiteral("nl"), QStringLiteral("pl"),   QStringLiteral("pt_BR"),
          QStringLiteral("ru"), QStringLiteral("zh_CN")};
}

QString HowToPlayPagePath(const QStringList& uiLanguages) {
  const QStringList written = HowToPlayLanguages();
  for (QString language : uiLanguages) {
    language.replace(QLatin1Char('-'), QLatin1Char('_'));
    // English is the page without a language in its name, and no other may stand for it.
    if (language == QLatin1String("C") || language.startsWith(QLatin1String("en"))) break;
    const QString alone = language.section(QLatin1Char('_'), 0, 0);
    for (const QString& candidate : {language, alone}) {
      for (const QString& page : written) {
        if (page.compare(candidate, Qt::CaseInsensitive) == 0)
          return QStringLiteral(":/tavolen/help/how-to-play.%1.html").arg(page);
      }
    }
  }
  return QStringLiteral(":/tavolen/help/how-to-play.html");
}

QString HowToPlayPage() {
  QFile page(HowToPlayPagePath(QLocale().uiLanguages()));
  if (!page.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(page.readAll());
}

QWidget* ShowHowToPlay(QWidget* parent) {
  QWidget* owner = parent == nullptr ? nullptr : parent->window();
  QDialog* window = owner == nullptr ? nullptr : owner->findChild<QDialog*>(WindowName);
  if (window == nullptr) {
    window = MakeWindow(owner);
    if (owner != nullptr) PlaceByOwner(*window, *owner);
  }
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

}  // namespace help
