#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Where outbound USB frames go: the receiver link, which sends them one at a
// time. The completion gets (success, message).
class QXHidCommandSink {
public:
    using Completion = std::function<void(bool ok, const QString &message)>;

    virtual ~QXHidCommandSink() = default;
    virtual void hidRequestSendCommand(const QByteArray &frame, Completion callback) = 0;
};
