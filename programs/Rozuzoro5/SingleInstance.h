#pragma once
// One running workstation program per user. The first start claims the instance before anything
// else: an flock on "<key>.lock" held for the life of the process (the kernel drops it when the
// process dies, so a crash leaves nothing to clean up), then a local socket on which it answers
// later starts. A start that cannot take the claim asks the holder to come to the front and ends,
// also while the holder is still starting up.
#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;

namespace platform {
class SharedFileLock;
}

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // key: the socket's name; the default is per user and per settings folder.
    explicit SingleInstance(QString key = DefaultKey(), QObject* parent = nullptr);
    ~SingleInstance() override;

    static QString DefaultKey();

    // Takes the instance for this process and starts answering later starts. False when another
    // running instance holds it. Claiming again is a no-op.
    bool claim();
    bool claimed() const;
    // Asks the running instance to bring its main window to the front; false when none answered
    // within a few seconds.
    bool activatePrevInstance() const;

signals:
    // Another start asked this instance to come to the front.
    void activationRequested();

private:
    void listen();

    QString m_key;
    std::unique_ptr<platform::SharedFileLock> m_claim;
    QLocalServer* m_server = nullptr;
};
