#pragma once

#include <QString>

// A failure handed back to the caller: the domain the code belongs to, the
// code, and the text to show the user (already in the UI language).
struct QXError {
    QString domain;
    int code = 0;
    QString localizedDescription;

    friend bool operator==(const QXError &, const QXError &) = default;
};
