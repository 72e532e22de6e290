#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QLocalServer;

// One running application per user: the first launch listens on a local
// socket named for the user; a later launch finds it there, asks it to
// bring its window forward and ends.
class QXSingleInstance : public QObject {
    Q_OBJECT
  public:
    // name: the socket's name; empty picks "quellix-<user id>".
    explicit QXSingleInstance(QString name = {});
    ~QXSingleInstance() override;

    // True when this process is the one running: it now listens and calls
    // onReopen whenever a later launch knocks. False when another process
    // answered (and was asked to come forward).
    bool becomePrimary(std::function<void()> onReopen);

    QString name() const { return m_name; }

    static QString defaultName();

  private:
    bool askRunningInstance();

    QString m_name;
    std::unique_ptr<QLocalServer> m_server;
    std::function<void()> m_onReopen;
};
