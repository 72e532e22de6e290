#pragma once

#include "app/QXPermissionProbe.h"

#include <QByteArray>

// The tests of QXPermissionProbe on a Linux desktop. The roots are given so
// tests can point them at folders of their own.
class QXLinuxPermissionProbe : public QXPermissionProbe {
  public:
    // displayName: an X display such as ":1"; empty takes $DISPLAY.
    // sysRoot: where /sys/class/hidraw lives; devRoot: where the nodes are.
    explicit QXLinuxPermissionProbe(QByteArray displayName = {}, QString sysRoot = QStringLiteral("/sys"),
                                    QString devRoot = QStringLiteral("/dev"));

    State accessibility() override;
    State inputMonitoring() override;
    State screenRecording() override;
    bool isWaylandSession() override;
    bool isCompositing() override;
    QStringList receiverNodes() override;
    QStringList inaccessibleReceiverNodes() override;

    // Vendor and product id from a hidraw node's uevent text
    // ("HID_ID=0003:000025BA:000024AB"); false when there is none.
    static bool parseHidId(const QByteArray &uevent, quint16 &vendorId, quint16 &productId);

  private:
    bool hasX11Extensions(bool needInput);

    QByteArray m_displayName;
    // A display that was found to carry what the checks need keeps it for
    // the session; each check would otherwise open a connection of its own.
    bool m_displayFound = false;
    bool m_inputExtensionsFound = false;
    QString m_sysRoot;
    QString m_devRoot;
};
