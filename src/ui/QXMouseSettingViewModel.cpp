/*
 * Gives out the one shared instance, built on first call.
 */
#include "ui/QXMouseSettingViewModel.h"

QXMouseSettingViewModel &QXMouseSettingViewModel::sharedInstance()
{
    static QXMouseSettingViewModel instance;
    return instance;
}
