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
// session link). The offline engine's model is not loaded then: it loads
// when a device connects while that engine is the chosen one, so an idle
// start without a device does not hold it.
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

    // Loads the offline engine's model in the background when a device is
    // connected and the settings pick the offline engine for voice sessions
    // (long voice mode off, US English). install() calls it whenever a
    // device connects; whatever changes that choice may call it too.
    void preloadOfflineEngineIfChosen();

    ~QXVoiceServices();

  private:
    QXVoiceServices();
    struct Parts;
    std::unique_ptr<Parts> d;
};
