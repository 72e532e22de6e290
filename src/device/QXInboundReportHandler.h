#pragma once

#include <QByteArray>

#include <functional>

// Receives every kept input report of a receiver with key-settings support.
// `complete`, when given, is called with the command and status bytes of a
// framed report once it has been handled. The inbound dispatcher registers
// itself at start-up; until then QXNullInboundReportHandler drops the reports.
class QXInboundReportHandler {
public:
    using Completion = std::function<void(qint64 command, qint64 status)>;

    virtual ~QXInboundReportHandler() = default;
    virtual void eventTypeConvertDataToHexStr(const QByteArray &report, Completion complete) = 0;
};

class QXNullInboundReportHandler final : public QXInboundReportHandler {
public:
    void eventTypeConvertDataToHexStr(const QByteArray &, Completion) override {}
};
