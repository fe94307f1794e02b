/*
 * Gives each test a temporary root folder and points ROZUZORO_CONFIG_DIR at its "config" subfolder
 * while the object lives. It also provides helpers to write and read files by path relative to
 * that root.
 */
#include "TempTree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace testsupport {

TempTree::TempTree() {
    // Whether the variable is set is kept separately, because qgetenv returns an empty array both
    // when it is unset and when it is set empty.
    m_hadConfig = qEnvironmentVariableIsSet("ROZUZORO_CONFIG_DIR");
    m_oldConfig = qgetenv("ROZUZORO_CONFIG_DIR");
    QDir().mkpath(configDir());
    qputenv("ROZUZORO_CONFIG_DIR", configDir().toUtf8());
}

TempTree::~TempTree() {
    if (m_hadConfig)
        qputenv("ROZUZORO_CONFIG_DIR", m_oldConfig);
    else
        qunsetenv("ROZUZORO_CONFIG_DIR");
}

QString TempTree::path(const QString& relative) const { return m_dir.path() + QLatin1Char('/') + relative; }

QString TempTree::write(const QString& relative, const QByteArray& content) const {
    const QString full = path(relative);
    QDir().mkpath(QFileInfo(full).absolutePath());
    QFile f(full);
    // If opening fails, nothing is written but the path is still returned.
    if (f.open(QIODevice::WriteOnly)) f.write(content);
    return full;
}

QByteArray TempTree::read(const QString& relative) const {
    QFile f(path(relative));
    // A missing or unreadable file yields an empty array, just like an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace testsupport
