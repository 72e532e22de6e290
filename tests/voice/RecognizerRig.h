/*
 * Builds the websocket recognizer over a loopback recognition service. It points the server URL
 * setting at the peer, makes a fresh user info and a command manager over two recording targets
 * and virtual time, and hands them to the service with the popup, capture and language manager.
 * build must run before asr or facade are used. tearDown destroys the service before it resets the
 * shared user info.
 */
#pragma once

#include "VoiceTestRig.h"
#include "peers/WebSocketAsrPeer.h"

#include "device/QXMouseCommandManager.h"
#include "foundation/QXLanguageManager.h"
#include "foundation/QXUserInfoData.h"
#include "mmkit/Scheduler.h"
#include "mmkit/UserDefaults.h"
#include "voice/QXWebApiAsrService.h"

#include <memory>

// The websocket recognizer over a loopback recognition service, virtual
// time, a device that streams nothing by itself and a recording popup.
struct RecognizerRig {
    void build()
    {
        // Set first, so the loopback peer's address is in place before any object below can read
        // it.
        UserDefaults::standard().setValue(QStringLiteral("QX_AsrServerURL_Key"), peer.url());
        QXUserInfoData::resetSharedInstanceForTesting();
        info = std::make_unique<QXUserInfoData>();
        facade = std::make_unique<QXMouseCommandManager>(*info, usb, ble, scheduler);
        QXWebApiAsrService::Collaborators c;
        c.info = info.get();
        c.languages = &QXLanguageManager::sharedInstance();
        c.scheduler = &scheduler;
        c.popup = &popup;
        c.capture = &capture;
        c.facade = facade.get();
        // Nothing is silenced here; the rig only counts the calls in silenced.
        c.silenceOutput = [this] { ++silenced; };
        asr = std::make_unique<QXWebApiAsrService>(c);
    }
    void tearDown()
    {
        // The service goes first because it holds raw pointers into info, facade and the rig's
        // other members.
        asr.reset();
        QXUserInfoData::resetSharedInstanceForTesting();
    }

    TestFolders folders;
    VirtualScheduler scheduler;
    WebSocketAsrPeer peer;
    std::unique_ptr<QXUserInfoData> info;
    RecordingPopup popup;
    FakeCapture capture;
    RecordingTarget usb;
    RecordingTarget ble;
    std::unique_ptr<QXMouseCommandManager> facade;
    std::unique_ptr<QXWebApiAsrService> asr;
    int silenced = 0;
};
