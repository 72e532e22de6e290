/*
 * Installs the voice services and neighbours before the frame exists, and installs the AI window
 * tool, bound to the running services, after it.
 */
#include "app/QXApplicationWiring.h"

#include "ai/QXAIWindowTool.h"
#include "app/ApplicationServices.h"
#include "app/QXMainWindow.h"
#include "app/QXVoiceNeighbours.h"
#include "voice/QXVoiceServices.h"

namespace QXApplicationWiring {

void installBeforeFrame()
{
    QXVoiceServices::install();
    static QXVoiceNeighbours voiceNeighbours;
    QXAppNeighbours::install(&voiceNeighbours);
}

void installAfterFrame(ApplicationServices &services)
{
    // Both callbacks capture services by reference, so the services object must outlive the AI
    // window tool's use of them.
    QXAIWindowTool::install([&services] { services.openApp(); },
                            [&services](qint64 row) { services.mainWindow().manualSelectedItemWithIndex(row); });
}

} // namespace QXApplicationWiring
