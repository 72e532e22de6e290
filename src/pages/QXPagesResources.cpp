/*
 * Registers the pages' compiled-in picture resources once per process, however often initialize()
 * is called.
 */
#include "pages/QXPagesResources.h"

#include <QtGlobal>

static void initPagesImages()
{
    Q_INIT_RESOURCE(pages_images);
}

namespace QXPagesResources {

void initialize()
{
    static const bool registered = (initPagesImages(), true);
    Q_UNUSED(registered);
}

} // namespace QXPagesResources
