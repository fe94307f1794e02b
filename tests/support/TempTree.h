#pragma once
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

// A temporary folder for one test, with ROZUZORO_CONFIG_DIR pointed at a folder inside it so
// that no test touches the real registry stand-in or per-user store. Restores the variable.
class TempTree {
public:
    TempTree();
    ~TempTree();
    TempTree(const TempTree&) = delete;
    TempTree& operator=(const TempTree&) = delete;

    QString root() const { return m_dir.path(); }
    QString path(const QString& relative) const;       // root + "/" + relative
    QString configDir() const { return path(QStringLiteral("config")); }
    // Writes a file (creating its folders) and returns its full path.
    QString write(const QString& relative, const QByteArray& content) const;
    QByteArray read(const QString& relative) const;

private:
    QTemporaryDir m_dir;
    QByteArray m_oldConfig;
    bool m_hadConfig = false;
};

} // namespace testsupport
