#pragma once

#include <memory>

class IFlyASRManager;
class PocketSphinxAsr;
class QXAudioMonitorService;
class QXAudioQueueCapture;
class QXLoopbackHook;
class QXTextDelivery;
class QXVoicePopupOnTool;
class QXWebApiAsrService;

// The voice session's real objects, wired together on first use over the
// process's settings store, language tables, scheduler, notification center,
// popup facade, device link and clipboard. The sharedInstance() of each voice
// class answers from here.
//
// At start-up, after the platform services are installed, the application
// calls install(): it builds the objects and registers the session
// controller with the receiver link, the USB and BLE command managers, the
// inbound dispatcher and the key-action runner (press types, flags, the
// recording copy of device audio), and with the UI kit (the voice popup's
// session link).
class QXVoiceServices {
  public:
    static QXVoiceServices &shared();
    static void install();

    QXAudioQueueCapture &capture();
    PocketSphinxAsr &engine();
    IFlyASRManager &sdk();
    QXWebApiAsrService &recognizer();
    QXLoopbackHook &hook();
    QXTextDelivery &delivery();
    QXVoicePopupOnTool &popup();
    QXAudioMonitorService &controller();

    ~QXVoiceServices();

  private:
    QXVoiceServices();
    struct Parts;
    std::unique_ptr<Parts> d;
};
