#include "SingleInstance.h"

#include "platform/Registry.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>

namespace {

constexpr int kWaitMs = 1000;
const QByteArray kActivate = QByteArrayLiteral("activate\n");

} // namespace

SingleInstance::SingleInstance(QString key, QObject* parent) : QObject(parent), m_key(std::move(key)) {}

SingleInstance::~SingleInstance() = default;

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

bool SingleInstance::anotherInstanceRunning() const {
    QLocalSocket s;
    s.connectToServer(m_key);
    const bool up = s.waitForConnected(kWaitMs);
    s.abort();
    return up;
}

bool SingleInstance::activatePrevInstance() const {
    QLocalSocket s;
    s.connectToServer(m_key);
    if (!s.waitForConnected(kWaitMs)) return false;
    s.write(kActivate);
    const bool sent = s.waitForBytesWritten(kWaitMs);
    s.disconnectFromServer();
    return sent;
}

bool SingleInstance::listen() {
    if (m_server) return true;
    if (anotherInstanceRunning()) return false;
    auto* server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(m_key)) {
        // Nobody answers, so the socket file is left over from an instance that did not end cleanly.
        QLocalServer::removeServer(m_key);
        if (!server->listen(m_key)) {
            delete server;
            return false;
        }
    }
    connect(server, &QLocalServer::newConnection, this, [this, server] {
        while (QLocalSocket* c = server->nextPendingConnection()) {
            connect(c, &QLocalSocket::disconnected, c, &QObject::deleteLater);
            connect(c, &QLocalSocket::readyRead, this, [this, c] {
                // Only the request itself: the running check connects and leaves without a word.
                if (c->readAll().contains(kActivate.trimmed())) emit activationRequested();
            });
        }
    });
    m_server = server;
    return true;
}
