/*
 * Registers the ai and ai_images resource bundles on the first initialize() call only, through a
 * function-local static.
 */
#include "ai/QXAIResources.h"

#include <QtGlobal>

static void initAIResources()
{
    Q_INIT_RESOURCE(ai);
    Q_INIT_RESOURCE(ai_images);
}

namespace QXAIResources {

void initialize()
{
    static const bool registered = (initAIResources(), true);
    Q_UNUSED(registered);
}

} // namespace QXAIResources
