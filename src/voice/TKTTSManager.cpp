/*
 * Keeps one speech engine for the process, made from the factory on first use, and turns start,
 * stop, pause and continue requests into engine calls, reporting status numbers (1 speaking, 2
 * paused, 3 resumed, 4 ended or cancelled) to the complete block. startSpeak works as a toggle: it
 * starts the text last set, or stops whatever is speaking or waiting. After an utterance ends on
 * its own, a quiet gap delays the next start, so a start can sit on a scheduler timer. pauseSpeak
 * and continueSpeak hold and release that waiting start as well as a running one.
 */
#include "voice/TKTTSManager.h"

#include "mmkit/NotificationCenter.h"
#include "platform/Service.h"

#include <optional>

namespace {

// Boundary numbers from callers: 0 acts at once, 1 at the next word; any other value gives no
// boundary, so stopSpeak and pauseSpeak return false for it.
std::optional<SpeechSynthesizer::Boundary> boundaryOf(qint64 value)
{
    if (value == 0)
        return SpeechSynthesizer::Boundary::Immediate;
    if (value == 1)
        return SpeechSynthesizer::Boundary::Word;
    return std::nullopt;
}

} // namespace

TKTTSManager::TKTTSManager(SynthesizerFactory factory, NotificationCenter &center, Scheduler &scheduler)
    : m_factory(std::move(factory)), m_center(center), m_scheduler(&scheduler),
      m_schedulerWasMain(&scheduler == &Scheduler::main())
{
}

TKTTSManager::~TKTTSManager()
{
    Scheduler::cancelUnlessReplaced(m_scheduler, m_startTimer, m_schedulerWasMain);
    if (m_synthesizer)
        m_synthesizer->setEventHandler(nullptr);
}

TKTTSManager &TKTTSManager::sharedInstance()
{
    // Kept for the whole process: the engine must not be torn down after
    // the application object at exit.
    static TKTTSManager *instance = new TKTTSManager(
        []() -> std::unique_ptr<SpeechSynthesizer> {
            if (!Service<AudioMedia>::isInstalled())
                return nullptr;
            return Service<AudioMedia>::get().createSpeechSynthesizer();
        },
        NotificationCenter::defaultCenter());
    return *instance;
}

SpeechSynthesizer *TKTTSManager::synthesizer()
{
    if (!m_synthesizer && m_factory) {
        m_synthesizer = m_factory();
        // Cleared even when the factory returned null, so later calls return null without trying
        // to build an engine again.
        m_factory = nullptr; // one engine per process, even when none could be made
        if (m_synthesizer)
            m_synthesizer->setEventHandler([this](SpeechSynthesizer::Event e) { onEvent(e); });
    }
    return m_synthesizer.get();
}

void TKTTSManager::setSpeakString(const QString &text)
{
    m_speakString = text;
    // startSpeak speaks m_utteranceText, so whichever setter ran last decides the text.
    m_utteranceText = text;
}

void TKTTSManager::setSpeakAttributedString(const MMAttributedString &text)
{
    m_speakAttributedString = text;
    m_utteranceText = text.string();
}

void TKTTSManager::speakNow(const QString &text)
{
    // Cleared so that the Ended event of this new utterance counts as a natural finish.
    m_stopRequested = false;
    SpeechSynthesizer::Voice voice;
    voice.language = m_language;
    m_synthesizer->speak(text, voice);
}

// waitMs is what remains of the quiet gap: quiet until 5000 ms and now 4700 ms waits 300 ms; at
// 5200 ms it is -200 and speech starts at once.
void TKTTSManager::holdStart(qint64 waitMs)
{
    if (waitMs <= 0) {
        speakNow(m_pendingText);
        return;
    }
    // The text is read when the timer fires, from m_pendingText rather than the current utterance
    // text.
    m_startTimer = m_scheduler->after(waitMs, [this] {
        m_startTimer = 0;
        speakNow(m_pendingText);
    });
}

void TKTTSManager::dropPendingStart()
{
    m_scheduler->cancel(m_startTimer);
    m_startTimer = 0;
    m_startHeld = false;
    // As the engine reports a cancelled utterance.
    m_currentStatus = 4;
    report();
}

void TKTTSManager::startSpeak()
{
    m_currentStatus = 1;
    SpeechSynthesizer *engine = synthesizer();
    if (!engine)
        return;
    if (startPending()) {
        dropPendingStart();
        return;
    }
    if (!engine->isSpeaking() && !engine->isPaused()) {
        m_pendingText = m_utteranceText;
        // An idle engine starts the latest text once the quiet gap after the last finished
        // utterance is over.
        holdStart(m_quietUntilMs - m_scheduler->nowMs());
        return;
    }
    // Flagged before stopping, so the Ended event this stop causes neither posts the completion
    // notice nor starts a quiet gap.
    m_stopRequested = true;
    engine->stop(SpeechSynthesizer::Boundary::Immediate);
}

bool TKTTSManager::stopSpeak(qint64 boundary)
{
    const std::optional<SpeechSynthesizer::Boundary> b = boundaryOf(boundary);
    // Nothing was ever spoken when there is no engine yet: nothing to stop.
    if (!b || !m_synthesizer)
        return false;
    if (startPending()) {
        dropPendingStart();
        return true;
    }
    m_stopRequested = true;
    if (!m_synthesizer->stop(*b)) {
        // The engine refused, so no Ended event will follow and the next end must still count as a
        // finish.
        m_stopRequested = false;
        return false;
    }
    m_currentStatus = 4;
    return true;
}

bool TKTTSManager::pauseSpeak(qint64 boundary)
{
    const std::optional<SpeechSynthesizer::Boundary> b = boundaryOf(boundary);
    if (!b || !m_synthesizer)
        return false;
    // A start still waiting on its timer is paused here; no engine event will come, so the status
    // is reported directly.
    if (m_startTimer != 0) {
        // The waiting utterance stays held until it is continued.
        m_scheduler->cancel(m_startTimer);
        m_startTimer = 0;
        m_startHeld = true;
        m_currentStatus = 2;
        report();
        return true;
    }
    // A start already held cannot be paused a second time.
    if (m_startHeld || !m_synthesizer->pause(*b))
        return false;
    m_currentStatus = 2;
    return true;
}

void TKTTSManager::continueSpeak()
{
    m_currentStatus = 3;
    if (m_startHeld) {
        m_startHeld = false;
        report();
        // The wait is computed again from now, so only what is left of the gap is waited, and
        // nothing if it has passed.
        holdStart(m_quietUntilMs - m_scheduler->nowMs());
        return;
    }
    if (m_synthesizer)
        m_synthesizer->resume();
}

void TKTTSManager::onEvent(SpeechSynthesizer::Event event)
{
    switch (event) {
    case SpeechSynthesizer::Event::Started:
        m_currentStatus = 1;
        break;
    case SpeechSynthesizer::Event::Paused:
        m_currentStatus = 2;
        break;
    case SpeechSynthesizer::Event::Resumed:
        m_currentStatus = 3;
        break;
    case SpeechSynthesizer::Event::Ended: {
        m_currentStatus = 4;
        const bool finished = !m_stopRequested;
        m_stopRequested = false;
        if (finished) {
            // Only a natural finish opens the quiet gap that delays the next startSpeak.
            m_quietUntilMs = m_scheduler->nowMs() + kPostUtteranceDelayMs;
            m_center.post(TTSPlayCompleteNoti);
        }
        break;
    }
    }
    report();
}

void TKTTSManager::report()
{
    // A copy: the block may replace or clear itself.
    if (CompleteBlock block = m_completeBlock)
        block(m_currentStatus);
}
