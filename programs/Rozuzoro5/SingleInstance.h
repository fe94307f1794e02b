#pragma once
// One running workstation program per user: the first instance answers on a local socket in the
// user's runtime folder; a second one finds it there, asks it to come to the front and ends.
#include <QObject>
#include <QString>

class QLocalServer;

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // key: the socket's name; the default is per user and per settings folder.
    explicit SingleInstance(QString key = DefaultKey(), QObject* parent = nullptr);
    ~SingleInstance() override;

    static QString DefaultKey();

    // True when a running instance answers.
    bool anotherInstanceRunning() const;
    // Asks the running instance to bring its main window to the front; false when none answered.
    bool activatePrevInstance() const;
    // Starts answering for this instance. False when another live instance answers already (a
    // second instance that was allowed to run) or the socket cannot be made.
    bool listen();

signals:
    // Another start asked this instance to come to the front.
    void activationRequested();

private:
    QString m_key;
    QLocalServer* m_server = nullptr;
};
