// SPDX-License-Identifier: GPL-3.0-or-later
// Remembering the settings between runs in the desktop's settings file, safely against bad files.
#include "ui/settings/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QVariant>
#include <filesystem>
#include <system_error>
#include <utility>

#include "ui/settings/SettingsFields.h"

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
// else there (a list, a rectangle, a serialized value).
struct Found {
  bool present = false;
  bool plain = false;
  QString text;
};
Found TextAt(const QSettings& file, const char* key) {
  const QVariant value = file.value(QLatin1String(key));
  if (!value.isValid()) return {};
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
  for (size_t i = 0; i < 4; ++i) {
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

}  // namespace

QString LoadedSettings::StderrLine() const {
  if (problems.isEmpty()) return {};
  return QStringLiteral("tavolen: settings file %1: %2; the defaults are used instead\n")
      .arg(Shown(filePath, 4096), problems.join(QStringLiteral("; ")));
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
    loaded.problems << *read.problem;
    return loaded;
  }
  // QSettings parses a private copy: it keeps every file it has opened in a cache of the
  // process, with changes it has not yet written, and the store must see the disk.
  QTemporaryFile copy;
  if (!copy.open() || copy.write(read.bytes) != read.bytes.size() || !copy.flush()) {
    loaded.problems << QStringLiteral("it cannot be read (%1)").arg(copy.errorString());
    return loaded;
  }
  copy.close();
  const QSettings file(copy.fileName(), QSettings::IniFormat);
  if (file.status() != QSettings::NoError) {
    loaded.problems << (file.status() == QSettings::FormatError
                            ? QStringLiteral("it is not a settings file")
                            : QStringLiteral("it cannot be read"));
    return loaded;
  }

  Settings& s = loaded.settings;
  const Found remember = TextAt(file, RememberKey);
  if (!remember.present) return loaded;
  if (!remember.plain || !ReadSwitch(remember.text, s.remember)) {
    loaded.problems
        << (remember.plain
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

SaveOutcome SettingsStore::Write(const Settings& s, bool everything) const {
  const auto failed = [this](const QString& why) {
    return SaveOutcome{SaveStatus::Failed,
                       QStringLiteral("tavolen: the settings could not be saved in %1: %2\n")
                           .arg(Shown(path_, 4096), why)};
  };
  // A file kept elsewhere behind a link stays there, the link in place.
  const QFileInfo link(path_);
  const QFileInfo target(link.isSymLink() ? link.symLinkTarget() : path_);
  const QString folder = target.absolutePath();
  if (!QDir().mkpath(folder)) return failed(QStringLiteral("its folder cannot be made"));

  // The new file is written whole beside the old one (QSettings writes it through a save
  // file of its own, and reports a write cut short) and renamed over it only then, so the
  // old file is never written into.
  QTemporaryFile temporary(folder + QLatin1String("/.") + target.fileName() +
                           QLatin1String(".XXXXXX"));
  if (!temporary.open()) return failed(temporary.errorString());
  const QString temporaryPath = temporary.fileName();
  temporary.close();
  {
    QSettings out(temporaryPath, QSettings::IniFormat);
    out.setValue(QLatin1String(RememberKey), SwitchText(s.remember));
    if (everything) {
      for (const SettingsField& field : SettingsFields()) {
        out.setValue(QLatin1String(field.key), field.write(s));
      }
      if (s.geometry) {
        const std::array<int, 4> numbers{s.geometry->x(), s.geometry->y(), s.geometry->width(),
                                         s.geometry->height()};
        for (size_t i = 0; i < 4; ++i) {
          out.setValue(QLatin1String(GeometryKeys[i]), QString::number(numbers[i]));
        }
      }
    }
    out.sync();
    if (out.status() != QSettings::NoError) return failed(QStringLiteral("the write failed"));
  }
  std::error_code error;
  std::filesystem::rename(QFile::encodeName(temporaryPath).toStdString(),
                          QFile::encodeName(target.absoluteFilePath()).toStdString(), error);
  if (error) return failed(QString::fromStdString(error.message()));
  return {SaveStatus::Written, {}};
}

}  // namespace settings
