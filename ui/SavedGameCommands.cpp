// SPDX-License-Identifier: GPL-3.0-or-later
// The window's saved games: the game written to a file, a file checked whole and taken up.
#include "ui/SavedGameCommands.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <filesystem>
#include <optional>

#include "match/record/MoveList.h"
#include "match/record/RecordText.h"
#include "match/record/SavedGameFormat.h"
#include "review/ReviewText.h"
#include "ui/GameReviews.h"
#include "ui/SavedGames.h"
#include "ui/settings/WholeFile.h"

namespace ui {

namespace {

// The file dialogs' filters, in the player's language; each keeps its "(*.txt)" as it is.
QString GameFilter() {
  //: A file dialog's filter; keep "(*.txt)" as it stands.
  return QCoreApplication::translate("ui::GameWindow", "Tavolen games (*.txt)");
}
QString MoveListFilter() {
  //: A file dialog's filter: files of squares only, as other Reversi programs write them;
  //: keep "(*.txt)" as it stands.
  return QCoreApplication::translate("ui::GameWindow", "Move lists of 8x8 games (*.txt)");
}
QString AllFilesFilter() {
  //: A file dialog's filter; keep "(*)" as it stands.
  return QCoreApplication::translate("ui::GameWindow", "All files (*)");
}

// The window's other texts about saved games, in the player's language.
QString Tr(const char* text) {
  return QCoreApplication::translate("ui::GameWindow", text);
}

// A move list is one line of squares, a letter and its row's digits each, blanks allowed
// between them; a saved game's first line is words. A line of squares off the board is
// still taken for a move list, so that its reader names the square at fault.
bool LooksLikeMoveList(QByteArray bytes) {
  const QByteArray mark = QByteArray::fromStdString(std::string(record::ByteOrderMark));
  if (bytes.startsWith(mark)) bytes.remove(0, mark.size());
  static const QRegularExpression squares(
      QStringLiteral("^[ \\t]*([A-Za-z][0-9]+[ \\t]*)+(\\r?\\n)?$"));
  return squares.match(QString::fromLatin1(bytes)).hasMatch();
}

// The start of the file at `path`, enough to hold any move list and one byte more; none,
// with `problem` set, when it cannot be opened or read.
std::optional<QByteArray> FileStart(const QString& path, QString& problem) {
  QFile file(path);
  if (!QFileInfo(path).isFile()) {
    //: Why a file could not be opened: %1 could not be opened: it is not a file.
    problem = Tr(QT_TRANSLATE_NOOP("ui::GameWindow", "it is not a file"));
    return std::nullopt;
  }
  if (!file.open(QIODevice::ReadOnly)) {
    problem = file.errorString();
    return std::nullopt;
  }
  const QByteArray start = file.read(static_cast<qint64>(record::MaxMoveListBytes) + 1);
  if (file.error() != QFileDevice::NoError) {
    //: Why a file could not be opened; %1 is the system's reason.
    problem = Tr(QT_TRANSLATE_NOOP("ui::GameWindow", "the file could not be read (%1)"))
                  .arg(file.errorString());
    return std::nullopt;
  }
  return start;
}

// A warning whose text is shown as it stands: a file's name or its lines may hold anything,
// "<h1>" included, and a box left to guess would render them as rich text.
void WarnPlainly(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

// The suffix a filter names for its files, "txt" for "Tavolen games (*.txt)"; none for "*".
QString SuffixOf(const QString& filter) {
  static const QRegularExpression pattern(QStringLiteral("\\(\\*\\.([A-Za-z0-9]+)[ )]"));
  const QRegularExpressionMatch match = pattern.match(filter);
  return match.hasMatch() ? match.captured(1) : QString();
}

// A name typed in Qt's own dialog pops up a list of the files it may complete to. Should
// the player choose with the list still up (Return on the name), the dialog would close
// under the list's hold on the keyboard, and Qt would never learn that the window has the
// keyboard back: the game would still take keys, but tell a screen reader nothing more of
// its focus. So the list closes first, as the choice is made.
void CloseCompletionListOnChoice(QFileDialog& dialog) {
  QObject::connect(&dialog, &QFileDialog::fileSelected, &dialog, [&dialog] {
    for (QCompleter* completer : dialog.findChildren<QCompleter*>()) {
      QAbstractItemView* list = completer->popup();
      if (list != nullptr && list->isVisible()) list->hide();
    }
  });
}

}  // namespace

SavedGameCommands::SavedGameCommands(engine::Match& match, QWidget& window,
                                     std::function<void()> gameTaken)
    : match_(match), window_(window), gameTaken_(std::move(gameTaken)) {}

bool SavedGameCommands::SaveGameTo(const QString& path, QString& problem,
                                   SavedGameForm form) const {
  const record::GameRecord game = RecordOf(match_);
  record::Checked<std::string> text = form == SavedGameForm::MoveList ? record::WriteMoveList(game)
                                      : reviews_ != nullptr           ? reviews_->SavedText(game)
                                                                      : record::WriteGame(game);
  if (!text) {
    problem = QString::fromStdString(text.Error().Text());
    return false;
  }
  QByteArray bytes = QByteArray::fromStdString(text.Value());
  if (form == SavedGameForm::MoveList) bytes += '\n';
  return settings::WriteWholeFile(path, bytes, problem);
}

bool SavedGameCommands::OpenGameFrom(const QString& path) {
  // The whole file is read and every turn checked against the rules before the game on
  // the board is touched.
  QString unreadable;
  const std::optional<QByteArray> start = FileStart(path, unreadable);
  if (!start) {
    //: %1 is the file's path, %2 why it could not be opened.
    WarnPlainly(&window_, Tr(QT_TRANSLATE_NOOP("ui::GameWindow", "Open Game")),
                Tr(QT_TRANSLATE_NOOP("ui::GameWindow", "%1 could not be opened:\n%2"))
                    .arg(path, unreadable));
    return false;
  }
  const bool moveList = start->size() <= static_cast<qsizetype>(record::MaxMoveListBytes) &&
                        LooksLikeMoveList(*start);
  record::Checked<record::GameRecord> game = record::RecordError{};
  std::optional<review::GameReview> review;
  if (moveList) {
    record::GameSettings settings = RecordOf(match_).settings;
    settings.boardSize = 8;
    settings.opening = record::Opening::Modern;
    settings.centre = record::ModernCentre;
    game = record::ReadMoveList(start->toStdString(), settings);
  } else {
    // The game's checks and messages, then those of a review kept with it.
    record::Checked<review::ReviewedGame> reviewed =
        review::ReadReviewedGameFile(std::filesystem::path(path.toStdString()));
    if (reviewed) {
      game = reviewed.Value().game;
      review = reviewed.Value().review;
    } else {
      game = reviewed.Error();
    }
  }
  if (!game) {
    const record::RecordError& error = game.Error();
    const QString reason = QString::fromStdString(error.Text());
    // A saved game's fault without a line is the file's: it is too long, or cannot be read.
    QString text;
    if (!moveList && error.line == 0) {
      text =
          Tr(QT_TRANSLATE_NOOP("ui::GameWindow", "%1 could not be opened:\n%2")).arg(path, reason);
    } else if (moveList) {
      //: %1 is the file's path, %2 the fault found in it.
      text = Tr(QT_TRANSLATE_NOOP("ui::GameWindow", "%1 is not a move list Tavolen can open:\n%2"))
                 .arg(path, reason);
    } else {
      //: %1 is the file's path, %2 the fault found in it.
      text = Tr(QT_TRANSLATE_NOOP("ui::GameWindow", "%1 is not a game Tavolen can open:\n%2"))
                 .arg(path, reason);
    }
    WarnPlainly(&window_, Tr(QT_TRANSLATE_NOOP("ui::GameWindow", "Open Game")), text);
    return false;
  }
  if (!PlayRecord(game.Value())) return false;
  if (reviews_ != nullptr) reviews_->Keep(game.Value(), std::move(review));
  return true;
}

bool SavedGameCommands::PlayRecord(const record::GameRecord& game) {
  // The match takes the turns as its history, as if they had been played here, so that undo,
  // redo and the Move List go back and forth in them as in any game.
  const bool taken = match_.LoadGame(GameToLoadOf(game));
  gameTaken_();
  return taken;
}

QString SavedGameCommands::SavedGamesFolder() const {
  if (!savedGamesFolder_.isEmpty() && QFileInfo(savedGamesFolder_).isDir()) {
    return savedGamesFolder_;
  }
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
  return QDir::homePath();
}

void SavedGameCommands::ChooseFileAndSave() {
  // The move-list form is offered for the boards it knows.
  const bool eightByEight = RecordOf(match_).settings.boardSize == 8;
  QFileDialog dialog(&window_, Tr(QT_TRANSLATE_NOOP("ui::GameWindow", "Save Game")),
                     SavedGamesFolder());
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // Qt's own dialog adds the suffix to a name typed without one before it asks whether to
  // replace a file of that name; a desktop's dialog asks about the name as typed, and the
  // suffix added after its answer could replace another file without a word.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setNameFilters(eightByEight ? QStringList{GameFilter(), MoveListFilter(), AllFilesFilter()}
                                     : QStringList{GameFilter(), AllFilesFilter()});
  dialog.selectNameFilter(GameFilter());
  dialog.setDefaultSuffix(SuffixOf(GameFilter()));
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                   [&dialog](const QString& filter) { dialog.setDefaultSuffix(SuffixOf(filter)); });
  CloseCompletionListOnChoice(dialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const QString path = dialog.selectedFiles().constFirst();
  savedGamesFolder_ = QFileInfo(path).absolutePath();
  QString problem;
  const SavedGameForm form = dialog.selectedNameFilter() == MoveListFilter()
                                 ? SavedGameForm::MoveList
                                 : SavedGameForm::GameFile;
  if (!SaveGameTo(path, problem, form)) {
    //: %1 is why the file could not be written.
    WarnPlainly(
        &window_, Tr(QT_TRANSLATE_NOOP("ui::GameWindow", "Save Game")),
        Tr(QT_TRANSLATE_NOOP("ui::GameWindow", "The game could not be saved:\n%1")).arg(problem));
  }
}

void SavedGameCommands::ChooseFileAndOpen() {
  const QString filters =
      QStringList{GameFilter(), MoveListFilter(), AllFilesFilter()}.join(QStringLiteral(";;"));
  QFileDialog dialog(&window_, Tr(QT_TRANSLATE_NOOP("ui::GameWindow", "Open Game")),
                     SavedGamesFolder(), filters);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  CloseCompletionListOnChoice(dialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const QString path = dialog.selectedFiles().constFirst();
  if (path.isEmpty()) return;
  savedGamesFolder_ = QFileInfo(path).absolutePath();
  OpenGameFrom(path);
}

}  // namespace ui
