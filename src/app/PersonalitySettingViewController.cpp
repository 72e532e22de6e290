/*
 * Personalization page, a titled page carrying only its title text.
 */
#include "app/PersonalitySettingViewController.h"

#include "foundation/ROZLocalizedString.h"

PersonalitySettingViewController::PersonalitySettingViewController(QWidget *parent)
    : QXTitledPage(ROZ_NOOP("个性化设置"), parent)
{
}
