/*
 * Registers the pointer pictures' compiled resources once, however often initialize() runs.
 */
#include "pointer/QXPointerResources.h"

#include <QtGlobal>

static void initPointerImages()
{
    Q_INIT_RESOURCE(pointer_images);
}

namespace QXPointerResources {

void initialize()
{
    static const bool registered = (initPointerImages(), true);
    Q_UNUSED(registered);
}

} // namespace QXPointerResources
