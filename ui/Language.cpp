// SPDX-License-Identifier: GPL-3.0-or-later
// The language the game speaks: the desktop's, where the game is translated into it.
#include "ui/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>
#include <memory>

#include "text/TextCatalog.h"

namespace ui {

namespace {

const QString TranslationsFolder = QStringLiteral(":/i18n");

// Qt reads the direction of a layout from this text of every translation: "RTL" in a
// right-to-left language, "LTR" in the others.
//: Write "RTL" for a language written right to left, "LTR" for the others.
[[maybe_unused]] const char* const LayoutDirectionKey =
    QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

// The presenter's texts, asked of the translations installed in the application.
class TranslatedTextCatalog final : public engine::TextCatalog {
 public:
  std::string Translate(const char* context, const char* source, const char* disambiguation,
                        int n) const override {
    return QCoreApplication::translate(context, source, disambiguation, n).toStdString();
  }
};

// An entry of LANGUAGE or LANG without its codeset and modifier: "de_AT.UTF-8@euro" is
// "de_AT".
QString LocaleName(QString entry) {
  const qsizetype cut = entry.indexOf(QRegularExpression(QStringLiteral("[.@]")));
  if (cut >= 0) entry.truncate(cut);
  return entry.replace(QLatin1Char('-'), QLatin1Char('_'));
}

bool IsCLocale(const QString& name) {
  return name.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX");
}

// The translations installed now, removed when another language comes.
struct Installed {
  std::unique_ptr<QTranslator> game;
  std::unique_ptr<QTranslator> qt;
};

Installed& InstalledTranslations() {
  static Installed installed;
  return installed;
}

void RemoveInstalled() {
  Installed& installed = InstalledTranslations();
  if (installed.game) QCoreApplication::removeTranslator(installed.game.get());
  if (installed.qt) QCoreApplication::removeTranslator(installed.qt.get());
  installed.game.reset();
  installed.qt.reset();
}

}  // namespace

QStringList TranslatedLanguages() {
  QStringList languages;
  const QStringList files =
      QDir(TranslationsFolder).entryList({QStringLiteral("tavolen_*.qm")}, QDir::Files);
  for (const QString& file : files) {
    languages.append(file.mid(8, file.size() - 8 - 3));
  }
  return languages;
}

QStringList DesktopLanguages(const std::function<QString(const char*)>& environment) {
  QString locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    locale = environment(name);
    if (!locale.isEmpty()) break;
  }
  QStringList wanted;
  // As gettext does: in the C locale the program speaks its own texts, whatever LANGUAGE
  // says. "C.UTF-8" is not that locale: a desktop set to it still reads LANGUAGE.
  if (!IsCLocale(locale)) {
    for (const QString& entry : environment("LANGUAGE").split(QLatin1Char(':'))) {
      if (!entry.isEmpty()) wanted.append(entry);
    }
  }
  if (!locale.isEmpty()) wanted.append(locale);
  return wanted;
}

QString ChosenLanguage(const QStringList& wanted, const QStringList& translated) {
  for (const QString& entry : wanted) {
    const QString name = LocaleName(entry);
    if (IsCLocale(name)) return {};
    const QString language = name.section(QLatin1Char('_'), 0, 0).toLower();
    if (language == QLatin1String("en")) return {};
    if (translated.contains(name)) return name;
    if (translated.contains(language)) return language;
    // The one Portuguese and the one Chinese the game has; Traditional Chinese is not it.
    const QString region = name.section(QLatin1Char('_'), 1, 1).toUpper();
    if (language == QLatin1String("pt") && translated.contains(QLatin1String("pt_BR"))) {
      return QStringLiteral("pt_BR");
    }
    if (language == QLatin1String("zh") && region != QLatin1String("TW") &&
        region != QLatin1String("HK") && translated.contains(QLatin1String("zh_CN"))) {
      return QStringLiteral("zh_CN");
    }
  }
  return {};
}

bool UseTranslationFile(const QString& file, const QString& language) {
  static const TranslatedTextCatalog catalog;
  RemoveInstalled();
  engine::UseTextCatalog(&catalog);
  bool found = false;
  if (!file.isEmpty()) {
    Installed& installed = InstalledTranslations();
    auto game = std::make_unique<QTranslator>();
    if (game->load(file)) {
      QCoreApplication::installTranslator(game.get());
      installed.game = std::move(game);
      found = true;
      // Qt's own dialogs (the file dialog, the message boxes' buttons) in the same language.
      auto qt = std::make_unique<QTranslator>();
      if (qt->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        installed.qt = std::move(qt);
      }
    }
  }
  // How to Play follows the default locale; English is the game's own.
  QLocale::setDefault(found ? QLocale(language) : QLocale(QLocale::English, QLocale::UnitedStates));
  const bool rightToLeft =
      QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION") == QLatin1String("RTL");
  QGuiApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
  return found || file.isEmpty();
}

bool UseLanguage(const QString& language) {
  if (language.isEmpty()) return UseTranslationFile(QString(), QString());
  return UseTranslationFile(TranslationsFolder + QStringLiteral("/tavolen_%1.qm").arg(language),
                            language);
}

QString UseDesktopLanguage() {
  const QStringList wanted =
      DesktopLanguages([](const char* name) { return QString::fromLocal8Bit(qgetenv(name)); });
  const QString language = ChosenLanguage(wanted, TranslatedLanguages());
  UseLanguage(language);
  return language;
}

}  // namespace ui
