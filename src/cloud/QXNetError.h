#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>

#include <functional>

// The failure half of a cloud callback. `domain` is the text a caller shows to
// the user (the server's message for a refused request), `code` the server's
// code or one of the transport codes below.
struct QXNetError {
    QString domain;
    int code = 0;

    // Codes of failures found on this side of the wire.
    enum Code {
        SystemError = -2,       // the reply carried nothing to read
        UnexpectedReply = -3,   // JSON of another shape than the reply mode reads
        NetworkFailure = -1000, // refused, reset, closed without a reply, ...
        BadURL = -1002,         // the request could not be built
        TimedOut = -1001,       // no complete reply within the scene's time-out
        BadStatus = -1011,      // HTTP status outside 200 to 299
        BadContentType = -1016, // a content type the reply mode does not accept
        NotJSON = 3840,         // the body does not parse as a JSON object or array
    };

    static QXNetError system(int code = SystemError);

    bool operator==(const QXNetError &other) const { return domain == other.domain && code == other.code; }

    // The error a callback's result holds, or a default error when it holds none.
    static QXNetError fromResult(const QVariant &result);
    QVariant toVariant() const;
};

Q_DECLARE_METATYPE(QXNetError)

// Every cloud callback: ok, and either the useful part of the reply or a
// QXNetError (on failure).
using QXNetCallback = std::function<void(bool ok, const QVariant &result)>;
