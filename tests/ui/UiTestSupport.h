#pragma once

#include "common/TestFolders.h"
#include "foundation/QXUserInfoData.h"
#include "mmkit/Scheduler.h"
#include "ui/NSAnimateImageView.h"
#include "ui/QXUiServices.h"
#include "ui/QXVoiceSessionLink.h"
#include "ui/WindowMM.h"

#include <QCoreApplication>
#include <QList>
#include <QRect>

#include <gtest/gtest.h>

// A voice session the popup can be pointed at; it records what it is asked.
struct FakeVoiceSession : QXVoiceSessionLink {
    bool started = false;
    int cancels = 0;
    QList<qint64> lastPressTypes;

    bool hadStart() const override { return started; }
    void cancelAsr() override { ++cancels; }
    void setLastPressType(qint64 type) override { lastPressTypes << type; }
};

// Installs a session for the life of the object.
struct ScopedVoiceSession {
    explicit ScopedVoiceSession(QXVoiceSessionLink *session) { QXUiServices::setVoiceSession(session); }
    ~ScopedVoiceSession() { QXUiServices::setVoiceSession(nullptr); }
};

// Delivers queued main-thread work (including work posted from other threads).
inline void drainMainQueue()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// The bottom edge of the main screen in global coordinates (one past its last row).
inline int screenBottom()
{
    const QRect s = WindowMM::mainScreenFrame();
    return s.y() + s.height();
}

// What the floating-window tests share: private folders, virtual time, a
// fake voice session, and the shared settings record and animation pace put
// back before and after.
struct FloatingWindowTest : ::testing::Test {
    TestFolders folders;
    VirtualScheduler scheduler;
    FakeVoiceSession session;
    ScopedVoiceSession installed{&session};

    FloatingWindowTest()
    {
        QXUserInfoData::resetSharedInstanceForTesting();
        NSAnimateImageView::resetSharedState();
    }
    ~FloatingWindowTest() override
    {
        NSAnimateImageView::resetSharedState();
        QXUserInfoData::resetSharedInstanceForTesting();
    }
};
