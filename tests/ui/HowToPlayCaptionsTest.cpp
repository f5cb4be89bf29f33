// SPDX-License-Identifier: GPL-3.0-or-later
// Tests that How to Play names the menus' items as the menus do, in every language: each
// caption the page sets in bold is a caption of that language's menus.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextDocumentFragment>
#include <QTranslator>

#include "ui/Language.h"
#include "ui/MenuTable.h"

namespace {

// A caption as the menu shows it: without its accelerator, "&Game" or "ゲーム(&G)" as
// "Game" and "ゲーム".
QString WithoutAccelerator(QString caption) {
  caption.remove(QRegularExpression(QStringLiteral("\\(&[^)]\\)")));
  return caption.remove(QLatin1Char('&')).trimmed();
}

// The menu captions of a language: every row of the table, through its translation ("" for
// English, the table's own words).
QSet<QString> CaptionsIn(const QString& language) {
  QTranslator translator;
  if (!language.isEmpty()) {
    EXPECT_TRUE(translator.load(QStringLiteral(":/i18n/tavolen_%1.qm").arg(language)));
  }
  QSet<QString> captions;
  for (const ui::MenuRow& row : ui::GameMenuTable()) {
    if (row.kind == ui::MenuRow::Kind::Separator) continue;
    const QString translated = language.isEmpty() ? QString::fromUtf8(row.caption)
                                                  : translator.translate("ui::Menu", row.caption);
    EXPECT_FALSE(translated.isEmpty()) << language.toStdString() << ": " << row.caption;
    captions.insert(WithoutAccelerator(translated));
  }
  return captions;
}

// The texts the page sets in bold, as a reader sees them (entities decoded, blanks joined).
QStringList BoldTexts(const QString& language) {
  QFile page(language.isEmpty()
                 ? QStringLiteral(":/tavolen/help/how-to-play.html")
                 : QStringLiteral(":/tavolen/help/how-to-play.%1.html").arg(language));
  EXPECT_TRUE(page.open(QIODevice::ReadOnly)) << page.fileName().toStdString();
  const QString html = QString::fromUtf8(page.readAll());
  QStringList texts;
  static const QRegularExpression bold(QStringLiteral("<b>(.*?)</b>"),
                                       QRegularExpression::DotMatchesEverythingOption);
  for (auto match = bold.globalMatch(html); match.hasNext();) {
    texts.append(
        QTextDocumentFragment::fromHtml(match.next().captured(1)).toPlainText().simplified());
  }
  return texts;
}

// The keys the pages name in bold, in their languages' words; a key with a modifier
// ("Ctrl+Z", "Strg+Umschalt+Z") is a key by its '+'.
const QSet<QString> KeyNames{
    "Alt", "Arrow keys", "End", "Enter", "Escape", "Esc", "F1", "Home", "Return", "Space",
    // de
    "Eingabe", "Ende", "Leertaste", "Pfeiltasten", "Pos1",
    // es, fr, it, pt_BR
    "Espacio", "Fin", "Flechas", "Inicio", "Intro", "Retorno", "Début", "Entrée", "Espace",
    "Flèches", "Retour", "Échap", "A capo", "Fine", "Frecce", "Invio", "Spazio", "Espaço", "Setas",
    // nl, pl, ru
    "Pijltoetsen", "Spatie", "Spacja", "Strzałki", "Пробел", "Стрелки",
    // ja, zh_CN, ar
    "矢印キー", "方向键", "空格", "مفاتيح الأسهم"};

TEST(HowToPlayCaptions, EveryCaptionThePageNamesIsACaptionOfThatLanguagesMenus) {
  QStringList languages{QString()};
  languages.append(ui::TranslatedLanguages());
  ASSERT_EQ(languages.size(), 12);
  for (const QString& language : languages) {
    SCOPED_TRACE(language.isEmpty() ? std::string("English") : language.toStdString());
    const QSet<QString> captions = CaptionsIn(language);
    const QStringList bold = BoldTexts(language);
    int named = 0;
    for (const QString& text : bold) {
      if (text.contains(QLatin1Char('+')) || KeyNames.contains(text)) continue;
      EXPECT_TRUE(captions.contains(text)) << text.toStdString();
      ++named;
    }
    // Every page names the menus' items: the aids, the skills, the sizes and the rest.
    EXPECT_GE(named, 15);
  }
}

}  // namespace
