// SPDX-License-Identifier: GPL-3.0-or-later
// Remembering the settings between runs in the desktop's settings file, safely against bad files.
#include "ui/settings/SettingsStore.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTemporaryFile>
#include <QThread>
#include <QVariant>
#include <atomic>
#include <cstdio>
#include <utility>
#include <vector>

#include "ui/settings/SettingsFields.h"
#include "ui/settings/WholeFile.h"

namespace settings {

namespace {

// Text from the file made safe to print: control characters (a terminal's escapes among
// them) become '?', and a long value is cut.
QString Shown(const QString& text, qsizetype longest) {
  QString shown = text.left(longest);
  for (QChar& c : shown) {
    if (!c.isPrint()) c = QLatin1Char('?');
  }
  if (text.size() > longest) shown += QStringLiteral("...");
  return shown;
}

QString Quoted(const QString& text) {
  return QLatin1Char('"') + Shown(text, 24) + QLatin1Char('"');
}

// The plain text at `key`: nothing when absent; `plain` false when the file holds something
// else there (a list, a rectangle, a serialized value, one QSettings could not rebuild).
struct Found {
  bool present = false;
  bool plain = false;
  QString text;
};
Found TextAt(const QSettings& file, const char* key) {
  if (!file.contains(QLatin1String(key))) return {};
  const QVariant value = file.value(QLatin1String(key));
  if (value.typeId() != QMetaType::QString) return {true, false, {}};
  return {true, true, value.toString()};
}

QString NotPlain(const char* key) {
  return QLatin1String(key) + QStringLiteral(" holds no plain value");
}

void ReadGeometry(const QSettings& file, Settings& s, QStringList& problems) {
  std::array<int, 4> numbers{};
  int present = 0;
  bool good = true;
  for (size_t i = 0; i < GeometryKeys.size(); ++i) {
    const Found found = TextAt(file, GeometryKeys[i]);
    if (!found.present) continue;
    ++present;
    bool isNumber = false;
    numbers[i] = found.plain ? found.text.toInt(&isNumber) : 0;
    good = good && isNumber;
  }
  if (present == 0) return;
  const auto [x, y, width, height] = numbers;
  good = good && present == 4 && x >= -MaxCoordinate && x <= MaxCoordinate && y >= -MaxCoordinate &&
         y <= MaxCoordinate && width > 0 && width <= MaxWindowSide && height > 0 &&
         height <= MaxWindowSide;
  if (!good) {
    problems << QStringLiteral(
        "window/x, window/y, window/width and window/height are not the place and size of a "
        "window");
    return;
  }
  s.geometry = QRect(x, y, width, height);
}

// The file's bytes, or why it cannot be a settings file. At most one byte past the cap is
// read, whatever the file's size.
struct FileBytes {
  QByteArray bytes;
  std::optional<QString> problem;
};
FileBytes ReadFileBytes(const QString& path) {
  if (!QFileInfo(path).isFile()) return {{}, QStringLiteral("it is not a file")};
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return {{}, QStringLiteral("it cannot be read (%1)").arg(file.errorString())};
  }
  FileBytes read{file.read(SettingsStore::MaxFileBytes + 1), std::nullopt};
  if (read.bytes.size() > SettingsStore::MaxFileBytes) {
    read.problem = QStringLiteral("it is larger than %1 bytes, too large for a settings file")
                       .arg(SettingsStore::MaxFileBytes);
  } else if (read.bytes.isEmpty()) {
    read.problem = QStringLiteral("it is empty");
  }
  return read;
}

constexpr char Utf8Mark[] = "\xef\xbb\xbf";

bool IsUtf16(const QByteArray& bytes) {
  return bytes.startsWith("\xff\xfe") || bytes.startsWith("\xfe\xff");
}

// Bytes that QSettings took but that are no UTF-8 text, which it would read as keys and
// values no one wrote.
bool IsUtf8Text(const QByteArray& bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8);
  const QString text = utf8.decode(bytes);  // decoded only once it is made a string
  return !utf8.hasError() && !bytes.contains('\0');
}

// QSettings tells of a serialized value it cannot rebuild ("@Variant(...)") through Qt's own
// log, a line that names neither file nor key; the store says it in its own line instead.
// While one thread parses, Qt's messages from that thread are held back; any other
// thread's go on to the handler there was.
std::atomic<QThread*> parsingThread{nullptr};
std::atomic<QtMessageHandler> handlerBefore{nullptr};

void HoldBackWhileParsing(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
  if (QThread::currentThread() == parsingThread.load()) return;
  if (const QtMessageHandler before = handlerBefore.load()) {
    before(type, context, message);
  } else {
    std::fputs((message + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
  }
}

class QtMessagesHeldBack {
 public:
  QtMessagesHeldBack() {
    parsingThread = QThread::currentThread();
    handlerBefore = qInstallMessageHandler(&HoldBackWhileParsing);
  }
  ~QtMessagesHeldBack() {
    qInstallMessageHandler(handlerBefore.load());
    parsingThread = nullptr;
  }
  QtMessagesHeldBack(const QtMessagesHeldBack&) = delete;
  QtMessagesHeldBack& operator=(const QtMessagesHeldBack&) = delete;
};

// The file's text as the store writes it: each group once, its keys in the order given.
QByteArray IniText(const std::vector<std::pair<QString, QString>>& keys) {
  QByteArray text;
  QString group;
  for (const auto& [key, value] : keys) {
    const qsizetype slash = key.indexOf(QLatin1Char('/'));
    const QString keyGroup = slash < 0 ? QStringLiteral("General") : key.left(slash);
    if (keyGroup != group) {
      if (!text.isEmpty()) text += '\n';
      text += '[' + keyGroup.toUtf8() + "]\n";
      group = keyGroup;
    }
    text += key.mid(slash + 1).toUtf8() + '=' + value.toUtf8() + '\n';
  }
  return text;
}

}  // namespace

void LoadedSettings::Reject(const QString& problem) {
  problems << problem;
  wholeFileRejected = true;
}

QString LoadedSettings::StderrLine() const {
  if (problems.isEmpty()) return {};
  // A fault in one key costs that key only; the file is refused whole only when it cannot be
  // read as a settings file, or its switch is at fault.
  const QString outcome = wholeFileRejected ? QStringLiteral("the defaults are used instead")
                          : problems.size() == 1
                              ? QStringLiteral("only that setting takes its default")
                              : QStringLiteral("only those settings take their defaults");
  return QStringLiteral("tavolen: settings file %1: %2; %3\n")
      .arg(Shown(filePath, 4096), problems.join(QStringLiteral("; ")), outcome);
}

// The place QSettings gives the user's settings on Unix, found without a QSettings object:
// one would read the whole file at once, however large.
SettingsStore::SettingsStore(const QString& organisation, const QString& application)
    : path_(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
            QLatin1Char('/') + organisation + QLatin1Char('/') + application +
            QLatin1String(".conf")) {}

SettingsStore::SettingsStore(QString filePath) : path_(std::move(filePath)) {}

LoadedSettings SettingsStore::Load() const {
  LoadedSettings loaded;
  loaded.filePath = path_;
  if (!QFileInfo::exists(path_)) return loaded;  // a first start: nothing to say
  const FileBytes read = ReadFileBytes(path_);
  if (read.problem) {
    loaded.Reject(*read.problem);
    return loaded;
  }
  if (IsUtf16(read.bytes)) {
    loaded.Reject(QStringLiteral("it is UTF-16 text, not UTF-8"));
    return loaded;
  }
  // The mark some editors put first is taken for a key by QSettings.
  const QByteArray bytes = read.bytes.startsWith(Utf8Mark) ? read.bytes.mid(3) : read.bytes;
  // QSettings parses a private copy: it keeps every file it has opened in a cache of the
  // process, with changes it has not yet written, and the store must see the disk.
  QTemporaryFile copy;
  if (!copy.open() || copy.write(bytes) != bytes.size() || !copy.flush()) {
    loaded.Reject(QStringLiteral("it cannot be read (%1)").arg(copy.errorString()));
    return loaded;
  }
  copy.close();
  std::optional<QSettings> parsed;
  {
    const QtMessagesHeldBack quiet;
    parsed.emplace(copy.fileName(), QSettings::IniFormat);
    (void)parsed->allKeys();  // parsed here, while Qt's messages are held back
  }
  const QSettings& file = *parsed;
  if (file.status() != QSettings::NoError) {
    loaded.Reject(file.status() == QSettings::FormatError
                      ? QStringLiteral("it is not a settings file")
                      : QStringLiteral("it cannot be read"));
    return loaded;
  }
  if (!IsUtf8Text(bytes)) {
    loaded.Reject(QStringLiteral("it is not UTF-8 text"));
    return loaded;
  }

  Settings& s = loaded.settings;
  const Found remember = TextAt(file, RememberKey);
  if (!remember.present) return loaded;
  if (!remember.plain || !ReadSwitch(remember.text, s.remember)) {
    loaded.Reject(
        remember.plain
            ? QStringLiteral("remember = %1 is not true or false").arg(Quoted(remember.text))
            : NotPlain(RememberKey));
    return loaded;
  }
  if (!s.remember) return loaded;

  for (const SettingsField& field : SettingsFields()) {
    const Found found = TextAt(file, field.key);
    if (!found.present) continue;  // a key a later version added, or one taken out by hand
    if (!found.plain) {
      loaded.problems << NotPlain(field.key);
    } else if (!field.read(found.text, s)) {
      loaded.problems << QStringLiteral("%1 = %2 is not %3")
                             .arg(QLatin1String(field.key), Quoted(found.text),
                                  QLatin1String(field.expected));
    }
  }
  ReadGeometry(file, s, loaded.problems);
  return loaded;
}

SaveOutcome SettingsStore::Save(const Settings& s) const {
  if (s.remember) return Write(s, true);
  // Switched off: only a file that still remembers needs a word, the switch off.
  if (!QFileInfo::exists(path_) || !Load().settings.remember) return {};
  return Write(s, false);
}

QStringList SettingsStore::RemoveInterruptedSaves() const {
  return settings::RemoveInterruptedSaves(path_);
}

SaveOutcome SettingsStore::Write(const Settings& s, bool everything) const {
  // Every value is a plain word or number (SettingsFields), so the text needs no quoting.
  std::vector<std::pair<QString, QString>> keys{
      {QLatin1String(RememberKey), SwitchText(s.remember)}};
  if (everything) {
    for (const SettingsField& field : SettingsFields()) {
      keys.emplace_back(QLatin1String(field.key), field.write(s));
    }
    if (s.geometry) {
      const std::array<int, 4> numbers{s.geometry->x(), s.geometry->y(), s.geometry->width(),
                                       s.geometry->height()};
      for (size_t i = 0; i < GeometryKeys.size(); ++i) {
        keys.emplace_back(QLatin1String(GeometryKeys[i]), QString::number(numbers[i]));
      }
    }
  }
  // Replaced whole through a save file renamed over it, where it lives behind any links.
  QString cause;
  if (!ReplaceFileWhole(path_, IniText(keys), cause)) {
    return {SaveStatus::Failed,
            QStringLiteral("tavolen: the settings could not be saved in %1: %2\n")
                .arg(Shown(path_, 4096), cause)};
  }
  return {SaveStatus::Written, {}};
}

}  // namespace settings
