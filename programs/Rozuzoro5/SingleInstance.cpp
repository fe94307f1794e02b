#include "SingleInstance.h"

#include "platform/Registry.h"
#include "platform/SharedFileLock.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

namespace {

constexpr int kWaitMs = 1000;
// The holder claims first and listens right after; a start this close behind it waits that long.
constexpr int kActivateWithinMs = 3000;
const QByteArray kActivate = QByteArrayLiteral("activate\n");

} // namespace

SingleInstance::SingleInstance(QString key, QObject* parent) : QObject(parent), m_key(std::move(key)) {}

SingleInstance::~SingleInstance() {
    if (m_server) m_server->close();
}

QString SingleInstance::DefaultKey() {
    // The settings folder tells users (and test runs) apart; a hash keeps the socket path short.
    const QByteArray id = QCryptographicHash::hash(QDir(platform::ConfigDir()).absolutePath().toUtf8(),
                                                   QCryptographicHash::Sha256)
                              .toHex()
                              .left(16);
    // The user's own runtime folder when the session has one.
    QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::tempPath();
    return folder + QStringLiteral("/rozuzoro5-") + QString::fromLatin1(id);
}

bool SingleInstance::claimed() const {
    return m_claim && m_claim->isLocked();
}

bool SingleInstance::claim() {
    if (claimed()) return true;
    auto lock =
        std::make_unique<platform::SharedFileLock>(m_key, 0, platform::SharedFileLock::Nesting::Exclusive);
    if (!lock->isLocked()) {
        // Held by a live instance; or the lock file cannot be made at all, and then only the
        // socket tells.
        QFile probe(platform::SharedFileLock::LockPathFor(m_key));
        if (probe.exists()) return false;
        QLocalSocket s;
        s.connectToServer(m_key);
        const bool up = s.waitForConnected(kWaitMs);
        s.abort();
        if (up) return false;
        listen();
        return true;
    }
    m_claim = std::move(lock);
    listen();
    return true;
}

bool SingleInstance::activatePrevInstance() const {
    QDeadlineTimer deadline(kActivateWithinMs);
    for (;;) {
        QLocalSocket s;
        s.connectToServer(m_key);
        if (s.waitForConnected(kWaitMs)) {
            s.write(kActivate);
            const bool sent = s.waitForBytesWritten(kWaitMs);
            s.disconnectFromServer();
            return sent;
        }
        if (deadline.hasExpired()) return false;
        QThread::msleep(50);
    }
}

void SingleInstance::listen() {
    if (m_server) return;
    auto* server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(m_key)) {
        // This process holds the claim, so a socket file there is left over from an instance
        // that did not end cleanly.
        QLocalServer::removeServer(m_key);
        if (!server->listen(m_key)) {
            delete server;
            return;
        }
    }
    connect(server, &QLocalServer::newConnection, this, [this, server] {
        while (QLocalSocket* c = server->nextPendingConnection()) {
            connect(c, &QLocalSocket::disconnected, c, &QObject::deleteLater);
            connect(c, &QLocalSocket::readyRead, this, [this, c] {
                // Only the request itself: a probe connects and leaves without a word.
                if (c->readAll().contains(kActivate.trimmed())) emit activationRequested();
            });
        }
    });
    m_server = server;
}
