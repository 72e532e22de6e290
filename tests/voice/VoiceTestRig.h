#pragma once

#include "common/TestFolders.h"
#include "device/QXKeyPressService.h"
#include "device/fake/RecordingDeviceCommandTarget.h"
#include "voice/QXAsrRecognizer.h"
#include "voice/QXAudioCapture.h"
#include "voice/QXSpeechManagerRecognitionStatusChangeProtocol.h"
#include "voice/QXTextDeliveryService.h"
#include "voice/QXVoicePopup.h"

#include <QList>
#include <QStringList>

// The voice popup as a list of calls ("show <type> <text>", "yi <text>",
// "dismiss", "dismiss after <s>", "tip <image> <text>"), with its on-screen
// and last-result flags kept as the real popup keeps them.
struct RecordingPopup : QXVoicePopup {
    QStringList calls;
    bool shown = false;
    bool last = false;

    void showSpeechView(const QString &text, qint64 type) override
    {
        calls << QStringLiteral("show %1 %2").arg(type).arg(text);
        shown = true;
    }
    void showYiText(const QString &text) override { calls << QStringLiteral("yi ") + text; }
    void dismissSpeechView() override
    {
        calls << QStringLiteral("dismiss");
        shown = false;
    }
    void dismissSpeechView(double delay) override { calls << QStringLiteral("dismiss after %1").arg(delay); }
    void showTipMessage(const QString &text, const QString &image) override
    {
        calls << QStringLiteral("tip %1 %2").arg(image, text);
    }
    bool isShow() const override { return shown; }
    bool isLast() const override { return last; }
    void setIsLast(bool isLast) override { last = isLast; }

    QStringList take()
    {
        QStringList out = calls;
        calls.clear();
        return out;
    }
};

// A recognizer the test answers for.
struct FakeRecognizer : QXAsrRecognizer {
    int begins = 0;
    int ends = 0;
    int cancels = 0;
    bool socketOpen = true;
    bool engineFinishing = false; // what isOfflineEngineFinishing answers
    AudioResultBlock block;
    QList<QXSpeechManagerRecognitionStatusChangeProtocol *> listeners;

    void beginAsrIsTransferAudio(bool, AudioResultBlock callback) override
    {
        ++begins;
        block = std::move(callback);
    }
    void endAsr() override { ++ends; }
    void cancelAsr() override { ++cancels; }
    void addStatusListener(QXSpeechManagerRecognitionStatusChangeProtocol *l) override
    {
        if (!listeners.contains(l))
            listeners << l;
    }
    void removeStatusListener(QXSpeechManagerRecognitionStatusChangeProtocol *l) override { listeners.removeAll(l); }
    bool isWebSocketOpen() const override { return socketOpen; }
    bool isOfflineEngineFinishing() const override { return engineFinishing; }

    // A result as the websocket service reports it: listeners first, then the block.
    void reply(const QString &allText, const QString &newText, qint64 status)
    {
        for (auto *l : listeners)
            l->speechManagerRecognitionStatusChangeRecognizingAsr(allText, newText, status);
        if (block)
            block(true, allText, status == 2);
    }
};

struct RecordingDelivery : QXTextDeliveryService {
    QStringList texts;
    void copyAndPasteResult(const QString &text) override { texts << text; }
};

struct RecordingKeyPress : QXKeyPressService {
    QList<QPair<qint64, qint64>> events;
    QList<qint64> lastPressTypes;
    qint64 lastPressType() const override { return lastPressTypes.isEmpty() ? 0 : lastPressTypes.last(); }
    void handlePressKeyEvent(qint64 kind, qint64 key) override { events.append({kind, key}); }
    void setLastPressType(qint64 type) override { lastPressTypes << type; }
};

// The device commands the voice feature sends, as text: "getMouseInfo",
// "openMic", "closeMic", "key 00 28" (modifier, usage).
struct RecordingTarget : RecordingDeviceCommandTarget {
    RecordingTarget() : RecordingDeviceCommandTarget(Notation::Short) {}
    bool typesKeys = true; // what canTypeKeyCommand answers
    bool canTypeKeyCommand() const override { return typesKeys; }
};

// A microphone the test feeds: deliver() hands a block on; stopRecord() hands
// on the one closing block, and a start while recording stops first, as the
// real capture does. A failing one reports why at every start.
struct FakeCapture : QXAudioCapture {
    Block block;
    bool recording = false;
    int starts = 0;
    int stops = 0;
    QString failure; // set: every start fails with this reason

    void startRecordWithBlock(Block b) override
    {
        if (recording)
            stopRecord();
        ++starts;
        block = std::move(b);
        recording = true;
        if (!failure.isEmpty())
            reportFailure(failure);
    }
    void stopRecord() override
    {
        if (!recording)
            return;
        ++stops;
        recording = false;
        if (block)
            block(QByteArray(kBlockBytes, '\0'));
    }
    bool isRecording() const override { return recording; }
    void deliver(const QByteArray &pcm)
    {
        if (block)
            block(pcm);
    }
};

// Reads a file of the test data folder.
QByteArray voiceTestData(const QString &name);
// Today's app log.
QString appLogText();
