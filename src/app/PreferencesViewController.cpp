/*
 * Preferences page, built as a titled page with just a title.
 */
#include "app/PreferencesViewController.h"

#include "foundation/ROZLocalizedString.h"

PreferencesViewController::PreferencesViewController(QWidget *parent) : QXTitledPage(ROZ_NOOP("偏好设置"), parent) {}
