// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers for tests of files on disk: writing bytes, reading them, and writes made to fail.
#pragma once

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <csignal>
#include <ostream>
#include <stdexcept>

// Names in a failure's message as text.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace settings_test {

inline void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
    throw std::runtime_error("cannot write the test's file");
  }
}

inline QByteArray ReadBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

// A symbolic link at `link` holding `target` as written (a relative one stays relative).
inline void MakeLink(const QString& target, const QString& link) {
  if (symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()) != 0) {
    throw std::runtime_error("cannot make the test's link");
  }
}

// What the link at `path` holds, as written.
inline QByteArray LinkText(const QString& path) {
  char text[4096];
  const ssize_t length = readlink(QFile::encodeName(path).constData(), text, sizeof text);
  return length < 0 ? QByteArray() : QByteArray(text, length);
}

// The file's inode number: a file replaced whole through a save file has a new one.
inline ino_t FileId(const QString& path) {
  struct stat status {};
  if (stat(QFile::encodeName(path).constData(), &status) != 0) {
    throw std::runtime_error("no file to stat");
  }
  return status.st_ino;
}

// While alive, no file of this process may grow past `bytes`: a write beyond fails as on
// a full disk, part-way, whatever the user's rights (root's included).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &old_);
    rlimit limited = old_;
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
  void (*oldHandler_)(int) = nullptr;
};

// Whether file permissions stop this process (they do not stop root).
inline bool PermissionsApply() {
  return geteuid() != 0;
}

}  // namespace settings_test
