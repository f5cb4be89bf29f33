// SPDX-License-Identifier: GPL-3.0-or-later
// How to Play in every language it is written in: the page chosen for a locale, and each
// page the same page as the English one, section by section.
#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QTextDocument>

#include "ui/help/HowToPlay.h"

namespace {

QString Read(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

QStringList All(const QString& page, const QString& pattern) {
  QStringList found;
  auto matches = QRegularExpression(pattern).globalMatch(page);
  while (matches.hasNext()) found << matches.next().captured(1);
  return found;
}

const QString English = QStringLiteral(":/tavolen/help/how-to-play.html");

QString PageOf(const char* language) {
  return QStringLiteral(":/tavolen/help/how-to-play.%1.html").arg(QLatin1String(language));
}

TEST(HowToPlayLanguages, ThePageForALocaleIsItsLanguagesOrEnglish) {
  struct Case {
    QStringList uiLanguages;
    QString page;
  };
  const std::vector<Case> cases{
      {QLocale(QStringLiteral("de_DE")).uiLanguages(), PageOf("de")},
      {QLocale(QStringLiteral("de_AT")).uiLanguages(), PageOf("de")},
      {QLocale(QStringLiteral("fr_CA")).uiLanguages(), PageOf("fr")},
      {QLocale(QStringLiteral("pt_BR")).uiLanguages(), PageOf("pt_BR")},
      {QLocale(QStringLiteral("zh_CN")).uiLanguages(), PageOf("zh_CN")},
      {QLocale(QStringLiteral("ja_JP")).uiLanguages(), PageOf("ja")},
      {QLocale(QStringLiteral("ar_EG")).uiLanguages(), PageOf("ar")},
      {{QStringLiteral("nl")}, PageOf("nl")},
      {{QStringLiteral("ru-RU")}, PageOf("ru")},
      // Portugal's Portuguese is not Brazil's: English rather than the wrong page.
      {{QStringLiteral("pt-PT"), QStringLiteral("pt")}, English},
      {QLocale(QStringLiteral("en_US")).uiLanguages(), English},
      {QLocale::c().uiLanguages(), English},
      // The first language the desktop names decides, English included.
      {{QStringLiteral("en-GB"), QStringLiteral("de")}, English},
      {{QStringLiteral("sv-SE"), QStringLiteral("it-IT")}, PageOf("it")},
      {{QStringLiteral("sv-SE")}, English},
      {{}, English},
  };
  for (const Case& c : cases)
    EXPECT_EQ(help::HowToPlayPagePath(c.uiLanguages), c.page)
        << c.uiLanguages.join(u',').toStdString();
}

TEST(HowToPlayLanguages, EveryPageHasTheEnglishPagesSectionsItemsAndKeys) {
  const QString english = Read(English);
  ASSERT_FALSE(english.isEmpty());
  const QString sections = QStringLiteral("<h3 id=\"([a-z]+)\"");
  const QString keys = QStringLiteral("<tr><td><b[^>]*>([^<]+)</b>");
  for (const QString& language : help::HowToPlayLanguages()) {
    SCOPED_TRACE(language.toStdString());
    const QString page = Read(PageOf(language.toLatin1().constData()));
    ASSERT_FALSE(page.isEmpty()) << "no page in the resources";
    EXPECT_EQ(All(page, sections), All(english, sections));
    EXPECT_EQ(page.count(QStringLiteral("<li>")), english.count(QStringLiteral("<li>")));
    EXPECT_EQ(page.count(QStringLiteral("<tr>")), english.count(QStringLiteral("<tr>")));
    EXPECT_EQ(page.count(QStringLiteral("href=\"#")), english.count(QStringLiteral("href=\"#")));
    // The page says which language it is in (screen readers choose their voice by it), and
    // a right-to-left page runs right to left.
    const QString lang = language.section(u'_', 0, 0);
    EXPECT_TRUE(page.contains(QStringLiteral("<html lang=\"%1").arg(lang))) << "no lang attribute";
    EXPECT_EQ(page.contains(QStringLiteral("dir=\"rtl\"")), language == QLatin1String("ar"));
    // Translated through and through: none of the English headings is left.
    for (const char* heading : {"The rules", "The skills", "The aids", "The keys"})
      EXPECT_FALSE(page.contains(QLatin1String(heading))) << heading;
    // Read as Qt's rich text reads it: the title names the game, and no entity is left
    // unread (a misspelt one shows as itself).
    QTextDocument document;
    document.setHtml(page);
    EXPECT_TRUE(document.toPlainText().startsWith(u"Tavolen") ||
                document.toPlainText().contains(u" Tavolen"));
    EXPECT_FALSE(document.toPlainText().contains(QRegularExpression(QStringLiteral("&[a-z]+;"))));
  }
}

TEST(HowToPlayLanguages, TheWindowShowsThePageOfTheGamesLanguage) {
  const QLocale before;
  QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
  EXPECT_TRUE(help::HowToPlayPage().contains(QStringLiteral("Die Regeln")));
  QLocale::setDefault(QLocale(QStringLiteral("en_US")));
  EXPECT_TRUE(help::HowToPlayPage().contains(QStringLiteral("The rules")));
  QLocale::setDefault(before);
}

}  // namespace
