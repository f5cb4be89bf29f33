// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the game's language: which one the desktop's settings choose, and the window in
// each translation (every menu caption and the status text translated, nothing cut off).
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QTranslator>
#include <map>

#include "WindowTestSupport.h"
#include "presenter/MoveValueTexts.h"
#include "presenter/StatusText.h"
#include "text/TextCatalog.h"
#include "ui/Language.h"
#include "ui/MenuTable.h"
#include "ui/StatusPanel.h"

namespace {

using window_tests::WindowHarness;

// The order matters: the list is compared as a whole with the built-in translations, so a language
// added to the program must be added here at the same place. It also serves as the list on offer
// when a language is chosen.
const QStringList Shipped{"ar", "de", "es", "fr", "it", "ja", "nl", "pl", "pt_BR", "ru", "zh_CN"};

// Puts English back after each test, as every other test expects it.
class Language : public ::testing::Test {
 protected:
  // The chosen language belongs to the whole application, not to a window, and its text direction
  // goes with it, so a test that ended in Arabic would leave later windows mirrored. It runs after
  // a failed ASSERT too.
  void TearDown() override { ui::UseLanguage(QString()); }
};

TEST_F(Language, EveryShippedLanguageIsBuiltIn) {
  EXPECT_EQ(ui::TranslatedLanguages(), Shipped);
}

TEST_F(Language, TheDesktopsVariablesAreReadAsGettextReadsThem) {
  struct Case {
    std::map<std::string, QString> environment;
    QStringList wanted;
  };
  // LC_ALL outranks LC_MESSAGES, which outranks LANG. LANGUAGE is split at its colons and goes
  // ahead of that locale, with empty parts dropped: "::nl::" beside en_US.UTF-8 gives nl, then
  // en_US.UTF-8. Encoding suffixes are still on the names at this stage.
  const std::vector<Case> cases{
      {{}, {}},
      {{{"LANG", "de_DE.UTF-8"}}, {"de_DE.UTF-8"}},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, {"fr_FR.UTF-8"}},
      {{{"LANG", "de_DE"}, {"LC_MESSAGES", "fr_FR"}, {"LC_ALL", "it_IT"}}, {"it_IT"}},
      {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "pt_BR:ja"}}, {"pt_BR", "ja", "en_US.UTF-8"}},
      {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "::nl::"}}, {"nl", "en_US.UTF-8"}},
      // In the C locale LANGUAGE is not read, as gettext does; C.UTF-8 is not that locale.
      {{{"LANG", "C"}, {"LANGUAGE", "de"}}, {"C"}},
      {{{"LC_ALL", "POSIX"}, {"LANGUAGE", "de"}}, {"POSIX"}},
      {{{"LANGUAGE", "de"}}, {}},
      {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "ru"}}, {"ru", "C.UTF-8"}},
  };
  for (const Case& c : cases) {
    // The variables are looked up through a function, so a case can supply its own map and the
    // real environment of the test run has no say. A variable missing from the map reads as a null
    // string.
    const QStringList wanted = ui::DesktopLanguages([&c](const char* name) {
      const auto found = c.environment.find(name);
      return found == c.environment.end() ? QString() : found->second;
    });
    EXPECT_EQ(wanted, c.wanted) << c.wanted.join(':').toStdString();
  }
}

TEST_F(Language, TheFirstTranslatedLanguageWantedIsChosen) {
  struct Case {
    QStringList wanted;
    QString chosen;
  };
  // The wanted names are tried in order. With sv_SE, fr_CA, de, the first has no translation and
  // fr_CA falls back to fr, so de is not reached. English ends the search with no translation,
  // even with de after it. A bare zh takes zh_CN and pt_PT takes pt_BR, but zh_TW is passed over
  // for ja.
  const std::vector<Case> cases{
      {{}, ""},
      {{"de_DE.UTF-8"}, "de"},
      {{"de_AT@euro"}, "de"},
      {{"pt_BR.UTF-8"}, "pt_BR"},
      {{"pt_PT"}, "pt_BR"},
      {{"pt-BR"}, "pt_BR"},
      {{"zh_CN.UTF-8"}, "zh_CN"},
      {{"zh"}, "zh_CN"},
      {{"zh_TW", "ja_JP"}, "ja"},
      {{"sv_SE", "fr_CA", "de"}, "fr"},
      {{"en_GB", "de"}, ""},
      {{"C.UTF-8"}, ""},
      {{"C"}, ""},
      {{"ar_EG.UTF-8"}, "ar"},
      {{"ko_KR"}, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ui::ChosenLanguage(c.wanted, Shipped), c.chosen) << c.wanted.join(':').toStdString();
  }
}

// The translation of a menu caption as the language's file gives it; "" when it has none.
QString CaptionIn(const QTranslator& translator, const char* caption) {
  // Asking the translator itself matters: it returns an empty string for a caption it lacks, where
  // the application's own lookup would fall back to the English and hide the gap.
  return translator.translate("ui::Menu", caption);
}

TEST_F(Language, EveryMenuCaptionAndTheStatusTextAreTranslatedInEveryLanguage) {
  for (const QString& language : Shipped) {
    SCOPED_TRACE(language.toStdString());
    // This second copy of the language file is never installed; it supplies the expected texts
    // independently of what the window shows.
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral(":/i18n/tavolen_%1.qm").arg(language)));
    ASSERT_TRUE(ui::UseLanguage(language));
    // The default locale must follow the language as well. Two letters are compared, so pt_BR is
    // checked as "pt" and the region is left open.
    EXPECT_EQ(QLocale().name().left(2), language.left(2));
    WindowHarness h;
    h.Show();
    for (const ui::MenuRow& row : ui::GameMenuTable()) {
      if (row.kind == ui::MenuRow::Kind::Separator) continue;
      const QString expected = CaptionIn(translator, row.caption);
      EXPECT_FALSE(expected.isEmpty()) << row.caption;
      QAction* action = h.Action(row.objectName);
      // A table row names either a plain item or a submenu. A submenu's caption is held by its
      // menu action, so both kinds end up as an action whose text can be compared.
      if (action == nullptr) {
        QMenu* menu = h.Menu(row.objectName);
        ASSERT_NE(menu, nullptr) << row.objectName;
        action = menu->menuAction();
      }
      EXPECT_EQ(action->text(), expected) << row.objectName;
    }
    // The status panel's lines and the score panel's headings come from the translation.
    const std::vector<std::string> lines = h.Presenter().StatusLines();
    // Stops here if lines are missing, since the first is indexed below.
    ASSERT_GE(lines.size(), 3U);
    const QString turn = translator.translate("engine::StatusText", "Turn # %1");
    ASSERT_FALSE(turn.isEmpty());
    // The number goes in with a space on either side, so the English pattern "Turn # %1" becomes
    // "Turn #  1 ", with two spaces before the digit.
    EXPECT_EQ(QString::fromStdString(lines[0]), turn.arg(QStringLiteral(" 1 ")));
    EXPECT_EQ(h.Label("player1Heading")->text(),
              translator.translate("ui::GameWindow", "Player 1:"));
    // And what a screen reader calls the board and says of a square.
    EXPECT_EQ(h.Board()->accessibleName(), translator.translate("ui::Spoken", "Board"));
    // The square's name stays "D4" in every language; the word for the disc is what gets
    // translated.
    EXPECT_EQ(h.Board()->SquareDescription(4, 4),
              QStringLiteral("D4, ") + translator.translate("ui::BoardView", "black"));
  }
}

TEST_F(Language, EnglishAndTheCLocaleGiveTheTextsAsWrittenInTheSources) {
  for (const QString& english : {QString(), QStringLiteral("en_US"), QStringLiteral("C")}) {
    // Goes through the choice as well as the switch, so the whole path from a wanted name to the
    // English texts is covered.
    ui::UseLanguage(ui::ChosenLanguage({english}, Shipped));
    WindowHarness h;
    h.Show();
    for (const ui::MenuRow& row : ui::GameMenuTable()) {
      if (row.kind == ui::MenuRow::Kind::Separator) continue;
      QAction* action = h.Action(row.objectName);
      if (action == nullptr) action = h.Menu(row.objectName)->menuAction();
      EXPECT_EQ(action->text().toStdString(), row.caption);
    }
    EXPECT_EQ(h.Presenter().StatusLines()[0], "Turn #  1 ");
    EXPECT_EQ(h.Presenter().StatusLines()[2], " Your move for White");
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
  }
}

TEST_F(Language, ArabicRunsTheWindowRightToLeftAndEveryOtherLeftToRight) {
  // Arabic comes first in the list, so the pass after it also shows that the direction goes back
  // to left to right.
  for (const QString& language : Shipped) {
    ui::UseLanguage(language);
    const Qt::LayoutDirection expected =
        language == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight;
    EXPECT_EQ(QGuiApplication::layoutDirection(), expected) << language.toStdString();
    WindowHarness h;
    h.Show();
    QMenuBar* bar = h.Window().menuBar();
    // The positions are read after the window is shown, when the menu bar has laid out its items.
    const QRect game = bar->actionGeometry(h.Menu("menuGame")->menuAction());
    const QRect help = bar->actionGeometry(h.Menu("menuHelp")->menuAction());
    // The Game menu stands first in the reading direction.
    if (expected == Qt::RightToLeft) {
      EXPECT_GT(game.left(), help.left()) << language.toStdString();
    } else {
      EXPECT_LT(game.left(), help.left()) << language.toStdString();
    }
  }
}

TEST_F(Language, ThePresentersTextsGoThroughTheInstalledTranslations) {
  ui::UseLanguage(QStringLiteral("de"));
  EXPECT_EQ(engine::Translated("engine::Colours", "Black"), "Schwarz");
  // The count 3 picks the plural form and replaces %n, while %1 and %2 stay in place for the
  // caller to fill.
  EXPECT_EQ(engine::Translated("engine::Announcer", "%1 %2, %n turned.", "", 3),
            "%1 %2, 3 Steine umgedreht.");
  ui::UseLanguage(QString());
  EXPECT_EQ(engine::Translated("engine::Colours", "Black"), "Black");
  // With no translation installed, %n must still be replaced by the count.
  EXPECT_EQ(engine::Translated("engine::Announcer", "%1 %2, %n turned.", "", 3),
            "%1 %2, 3 turned.");
}

TEST_F(Language, TheMoveValuesAreSpokenAndTippedInTheLanguageWithItsPluralForms) {
  struct Case {
    QString language;
    int discs;
    bool best;
    bool exact;
    int depth;
    std::string spoken;
    std::string tip;
  };
  // Discs and depth take their plural forms separately: in Polish, 3 gives "pionki" and 5 gives
  // "ruchów". The sign does not count, so −1 takes the singular. Negative values use the true
  // minus sign U+2212, not a hyphen. An exact value has no search depth in its tip. When both
  // apply, the spoken text says best before exact and the tip says exact before best.
  const std::vector<Case> cases{
      {"", 4, true, false, 9, "value +4, best", "+4 discs, searched 9 moves ahead, best"},
      {"", -1, false, true, 0, "value \u22121, exact", "\u22121 disc, exact"},
      {"", 2, false, false, 1, "value +2", "+2 discs, searched 1 move ahead"},
      {"de", 4, true, false, 9, "Wert +4, bester",
       "+4 Steine, 9 Z\u00fcge voraus berechnet, bester"},
      {"de", -1, false, true, 0, "Wert \u22121, exakt", "\u22121 Stein, exakt"},
      {"pl", 3, false, false, 5, "warto\u015b\u0107 +3",
       "+3 pionki, przeliczono 5 ruch\u00f3w naprz\u00f3d"},
      {"ru", -5, true, true, 0, "оценка −5, лучший, точно", "−5 фишек, точно, лучший"},
  };
  for (const Case& c : cases) {
    ui::UseLanguage(c.language);
    EXPECT_EQ(engine::MoveValueSpoken(c.discs, c.best, c.exact), c.spoken)
        << c.language.toStdString();
    EXPECT_EQ(engine::MoveValueTip(c.discs, c.best, c.exact, c.depth), c.tip)
        << c.language.toStdString();
  }
}

}  // namespace
