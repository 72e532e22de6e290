#pragma once

#include "platform/HidBackend.h"

#include <QHash>
#include <QList>

#include <memory>

class UdevMonitor;
struct UdevEvent;

// The HID manager over hidapi's hidraw backend. Arrival and removal come from
// a libudev monitor of the hidraw subsystem, read on the main thread. Each
// open node gets its own reader thread that waits for input reports and hands
// each one to the main thread; at most kMaxPendingReports per node wait there
// at once (more are dropped), so a stalled main thread cannot make the
// backlog grow without bound.
class HidapiBackend : public HidBackend {
public:
    static constexpr int kMaxPendingReports = 256;
    static constexpr int kMaxReportLength = 65535;

    HidapiBackend();
    ~HidapiBackend() override;

    bool startWatching(const QList<HidDeviceIds> &ids, InterfaceHandler arrived, InterfaceHandler removed) override;
    void stopWatching() override;
    QList<HidInterfaceInfo> enumerate(quint16 vendorId, quint16 productId) override;
    bool open(const QString &path, ReportHandler onReport) override;
    void close(const QString &path) override;
    bool isOpen(const QString &path) const override;
    int write(const QString &path, const QByteArray &report) override;
    int getFeatureReport(const QString &path, quint8 reportId, int maxLength, QByteArray &out) override;

private:
    struct OpenDevice;

    bool wanted(quint16 vendorId, quint16 productId) const;
    void onUdevEvent(const UdevEvent &event);
    void announce(const HidInterfaceInfo &info);

    QList<HidDeviceIds> m_ids;
    InterfaceHandler m_arrived;
    InterfaceHandler m_removed;
    quint64 m_watchGeneration = 0;
    std::unique_ptr<UdevMonitor> m_monitor;
    QHash<QString, QList<HidInterfaceInfo>> m_known; // by node path
    QHash<QString, std::shared_ptr<OpenDevice>> m_open;
};
