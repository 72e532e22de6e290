/*
 * Runs the volume keys: start() replaces any running timer with a repeating scheduler timer. Each
 * tick steps the default output volume through ISSoundAdditions and shows the new volume as a tip.
 * stop() cancels the timer, and the destructor calls it too.
 */
#include "device/QXVolumeStepper.h"

#include "device/QXTipService.h"
#include "foundation/ISSoundAdditions.h"
#include "foundation/ROZLocalizedString.h"
#include "platform/AudioDevices.h"
#include "platform/Service.h"

QXVolumeStepper::QXVolumeStepper(Scheduler &scheduler, std::function<QXTipService &()> tips)
    : m_scheduler(scheduler), m_tips(std::move(tips))
{
}

QXVolumeStepper::~QXVolumeStepper()
{
    stop();
}

void QXVolumeStepper::start(bool up)
{
    // Cancelling first means a second press never leaves two timers stepping at once.
    stop();
    m_up = up;
    m_timer = m_scheduler.every(kStepMs, [this] { step(); });
}

void QXVolumeStepper::stop()
{
    m_scheduler.cancel(m_timer);
    m_timer = 0;
}

void QXVolumeStepper::step()
{
    if (!Service<AudioDevices>::isInstalled())
        return;
    if (m_up)
        ISSoundAdditions::increaseSystemVolumeBy(kStep);
    else
        ISSoundAdditions::decreaseSystemVolumeBy(kStep);
    QString text = rozAppLocalizedString(QStringLiteral("当前音量 %ld"));
    // systemVolume() runs from 0.0 to 1.0, so a reading of 0.7 fills the "%ld" placeholder with
    // 70.
    text.replace(QLatin1String("%ld"), QString::number(qRound(ISSoundAdditions::systemVolume() * 100)));
    m_tips().showTipMessage(text, m_up ? QStringLiteral("laserPen_icon-10") : QStringLiteral("laserPen_icon-11"));
}
