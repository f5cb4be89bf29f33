// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a file's whole new content so that a write cut short leaves the older file intact.
#include "ui/settings/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <cerrno>
#include <cstring>

namespace settings {

namespace {

// A longer chain is taken for a loop, as the kernel takes one (ELOOP after 40 links).
constexpr int MostLinks = 40;
// A save takes milliseconds: another Tavolen's is waited for this long at most, and a save
// lock older than StaleLockMs is one whose holder is stuck (QLockFile also gives up at once
// the lock of a process that is gone).
constexpr int LockWaitMs = 1000;
constexpr int StaleLockMs = 30000;

QString ErrnoText(int error) {
  return QString::fromLocal8Bit(std::strerror(error));
}

QString SaveLockPath(const QFileInfo& file) {
  return file.absolutePath() + QLatin1String("/.") + file.fileName() + QLatin1String(".lock");
}

// A new save file beside the file, made exclusively with the mode of any new file (0666
// less the umask). -1 with errno set when none could be made.
int CreateSaveFile(const QFileInfo& file, QString& savePath) {
  static constexpr char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  for (int attempt = 0; attempt < 100; ++attempt) {
    QString suffix;
    for (int i = 0; i < 6; ++i) {
      suffix += QLatin1Char(Letters[QRandomGenerator::global()->bounded(52)]);
    }
    savePath =
        file.absolutePath() + QLatin1String("/.") + file.fileName() + QLatin1Char('.') + suffix;
    const int fd = ::open(QFile::encodeName(savePath).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// Every byte, or false with errno set: a write cut short shows as a short count, then as
// the error that stopped it.
bool WriteAll(int fd, const QByteArray& bytes) {
  const char* next = bytes.constData();
  auto left = static_cast<size_t>(bytes.size());
  while (left > 0) {
    const ssize_t written = ::write(fd, next, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    next += written;
    left -= static_cast<size_t>(written);
  }
  return true;
}

// The folder's entry for the renamed file reaches the disk too.
void SyncFolder(const QString& folder) {
  const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Writes into a new save file and renames it over `real`; the save file is gone either way.
bool ReplaceWithSaveFile(const QFileInfo& real, const QByteArray& bytes, QString& cause) {
  QString savePath;
  const int fd = CreateSaveFile(real, savePath);
  if (fd < 0) {
    cause = ErrnoText(errno);
    return false;
  }
  // The file keeps the permissions it has (a private file stays private).
  struct stat old {};
  bool good = ::stat(QFile::encodeName(real.absoluteFilePath()).constData(), &old) != 0 ||
              ::fchmod(fd, old.st_mode & 07777) == 0;
  good = good && WriteAll(fd, bytes) && ::fsync(fd) == 0;
  int error = errno;
  if (::close(fd) != 0 && good) {
    good = false;
    error = errno;
  }
  if (good && ::rename(QFile::encodeName(savePath).constData(),
                       QFile::encodeName(real.absoluteFilePath()).constData()) != 0) {
    good = false;
    error = errno;
  }
  if (!good) {
    ::unlink(QFile::encodeName(savePath).constData());
    cause = ErrnoText(error);
    return false;
  }
  SyncFolder(real.absolutePath());
  return true;
}

}  // namespace

QString RealFilePath(const QString& path) {
  QFileInfo info(path);
  if (!info.isSymLink()) return path;
  // Followed link by link (each symLinkTarget is one step), as canonicalFilePath() is empty
  // for a dangling chain and gives a link of a loop back as if it were the file.
  for (int i = 0; i < MostLinks && info.isSymLink(); ++i) info.setFile(info.symLinkTarget());
  return info.isSymLink() ? QString() : info.absoluteFilePath();
}

bool ReplaceFileWhole(const QString& path, const QByteArray& bytes, QString& cause) {
  const QString realPath = RealFilePath(path);
  if (realPath.isEmpty()) {
    cause = QStringLiteral("its symbolic links go round in a loop");
    return false;
  }
  const QFileInfo real(realPath);
  if (!QDir().mkpath(real.absolutePath())) {
    cause = QStringLiteral("its folder cannot be made");
    return false;
  }
  QLockFile lock(SaveLockPath(real));
  lock.setStaleLockTime(StaleLockMs);
  if (!lock.tryLock(LockWaitMs) && lock.error() == QLockFile::LockFailedError) {
    cause = QStringLiteral("another Tavolen is saving it");
    return false;
  }
  // Any other failure of the lock (a full disk, no right to write) is the write's too, and
  // the write says which.
  return ReplaceWithSaveFile(real, bytes, cause);
}

bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString& problem) {
  QString cause;
  if (ReplaceFileWhole(path, bytes, cause)) return true;
  problem = QStringLiteral("%1 cannot be written (%2)").arg(path, cause);
  return false;
}

QStringList RemoveInterruptedSaves(const QString& path) {
  const QString realPath = RealFilePath(path);
  if (realPath.isEmpty()) return {};
  const QFileInfo real(realPath);
  const QDir folder(real.absolutePath());
  if (!folder.exists()) return {};
  // While the lock is held here no other Tavolen is saving into the folder, so every save
  // file of ours there was left by a save that never finished.
  QLockFile lock(SaveLockPath(real));
  lock.setStaleLockTime(StaleLockMs);
  if (!lock.tryLock(0)) return {};

  // ".NAME.XXXXXX" are ReplaceFileWhole's and the earlier versions' save files; those versions
  // wrote them through QSettings, which added ".NAME.XXXXXX.lock" and ".NAME.XXXXXX.YYYYYY".
  const QRegularExpression leftover(
      QLatin1String("^\\.") + QRegularExpression::escape(real.fileName()) +
      QLatin1String("\\.([A-Za-z0-9]{6})(\\.lock|\\.[A-Za-z0-9]{6})?$"));
  const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
  const auto ours = [&](const QString& name) {
    return QFileInfo(folder.filePath(name)).ownerId() == ::geteuid();
  };
  QStringList removed;
  // A QSettings lock still held by a live process keeps its save files.
  QSet<QString> held;
  for (const QString& name : names) {
    const QRegularExpressionMatch match = leftover.match(name);
    if (!match.hasMatch() || match.captured(2) != QLatin1String(".lock") || !ours(name)) continue;
    QLockFile old(folder.filePath(name));
    old.setStaleLockTime(StaleLockMs);
    if (old.tryLock(0)) {
      old.unlock();  // it was stale: taken over, and removed with the unlock
      removed << name;
    } else {
      held.insert(match.captured(1));
    }
  }
  for (const QString& name : names) {
    const QRegularExpressionMatch match = leftover.match(name);
    if (!match.hasMatch() || match.captured(2) == QLatin1String(".lock") ||
        held.contains(match.captured(1)) || !ours(name)) {
      continue;
    }
    if (QFile::remove(folder.filePath(name))) removed << name;
  }
  return removed;
}

}  // namespace settings
