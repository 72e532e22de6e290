#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

// Switches the application's login item on and off and tells whether it is
// on. `enabled` holds the outcome of the last switch (whether it succeeded)
// or of the last reading (whether the item was found on). The change signals
// fire only where the operations below say, never on a plain field write.
class StartAtLoginController : public QObject {
    Q_OBJECT
public:
    // What the login item starts: its identifier and the program's location.
    struct Bundle {
        QString identifier;
        QUrl url;
    };
    // This application: its desktop file name (or application name) and
    // its executable.
    static Bundle mainBundle();

    explicit StartAtLoginController(QObject *parent = nullptr);
    // Takes the bundle and reads the login item's state once.
    explicit StartAtLoginController(const Bundle &bundle, QObject *parent = nullptr);

    void setBundle(const Bundle &bundle);

    // Whether the login item is on; false without an identifier. Stores the
    // answer in `enabled`, signalling when it changed.
    bool startAtLogin();
    // Switches the login item; nothing happens without an identifier or a url.
    void setStartAtLogin(bool flag);
    void setEnabled(bool flag) { setStartAtLogin(flag); }

    QString identifier() const { return m_identifier; }
    void setIdentifier(const QString &identifier) { m_identifier = identifier; }
    QUrl url() const { return m_url; }
    void setUrl(const QUrl &url) { m_url = url; }
    bool enabled() const { return m_enabled; }

signals:
    // Around a switch of the login item: before it is asked, after
    // `enabled` took its outcome.
    void startAtLoginWillChange();
    void startAtLoginChanged();
    void enabledChanged(bool enabled);

private:
    void storeEnabled(bool value);

    QString m_identifier;
    QUrl m_url;
    bool m_enabled = false;
};
