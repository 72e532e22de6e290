/*
 * Registers the account_images resource once, however often initAccountResources is called.
 */
#include "account/QXAccountResources.h"

#include <QtGlobal>

static void registerAccountImages()
{
    Q_INIT_RESOURCE(account_images);
}

void initAccountResources()
{
    static const bool registered = (registerAccountImages(), true);
    Q_UNUSED(registered);
}
