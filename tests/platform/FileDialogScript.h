#pragma once

#include <QApplication>
#include <QFileDialog>

#include <gtest/gtest.h>

#include <functional>

// Runs `act` on the modal file dialog once its event loop is running, as
// the user would act on it.
inline void whenTheDialogIsUp(std::function<void(QFileDialog &)> act)
{
    QMetaObject::invokeMethod(
        qApp,
        [act = std::move(act)] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            act(*dialog);
        },
        Qt::QueuedConnection);
}
