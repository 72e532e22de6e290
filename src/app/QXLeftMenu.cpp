/*
 * Decides which left-menu pages a device gets from its model number, device type and laser flag.
 * It also maps each view tag to its localised name and two icons. layoutFor builds the rows
 * through rowForTag and picks the page that is selected after a rebuild.
 */
#include "app/QXLeftMenu.h"

#include "foundation/ROZLocalizedString.h"

namespace QXLeftMenu {

namespace {
constexpr quint64 kPointerMouseType = 202;
constexpr quint64 kPointerDeviceType = 2;
constexpr quint64 kKeyboardDeviceType = 3;
} // namespace

bool isPointer(quint64 mouseType, quint64 deviceType, bool isLaser)
{
    // Any one of the three signs makes the device a pointer.
    return mouseType == kPointerMouseType || deviceType == kPointerDeviceType || isLaser;
}

QXLeftMenuRow rowForTag(qint64 viewTag)
{
    switch (viewTag) {
    case TagMouseSetting:
        return {rozAppLocalizedString("设备设置"), "mouseSetting_icon", "mouseSetting_icon_td", viewTag};
    case TagSmartSetting:
        return {rozAppLocalizedString("智能设置"), "smartSetting_icon", "smartSetting_icon_td", viewTag};
    case TagSoftwareManager:
        return {rozAppLocalizedString("软件管理"), "softwareManager_icon", "softwareManager_icon_td", viewTag};
    case TagPersonalitySetting:
        return {rozAppLocalizedString("个性化设置"), "personalitySetting_icon", "personalitySetting_icon_td", viewTag};
    case TagPreferences:
        return {rozAppLocalizedString("偏好设置"), "preferences_icon", "preferences_icon_td", viewTag};
    case TagLaserPenSetting:
        return {rozAppLocalizedString("智笔设置"), "laserPenSetting_icon", "laserPenSetting_icon_td", viewTag};
    default:
        // Tags without a menu row of their own, such as Mine and smart detection, get empty names
        // and icons.
        return {{}, {}, {}, viewTag};
    }
}

QXLeftMenuLayout layoutFor(quint64 mouseType, quint64 deviceType, bool isLaser)
{
    QXLeftMenuLayout layout;
    layout.rows = {rowForTag(TagSmartSetting), rowForTag(TagSoftwareManager), rowForTag(TagPersonalitySetting)};
    const bool pointer = isPointer(mouseType, deviceType, isLaser);
    // Example: device type 2 gives laser pen, smart, software and personality, with laser pen
    // selected.
    layout.rows.prepend(rowForTag(pointer ? TagLaserPenSetting : TagMouseSetting));
    if (deviceType == kKeyboardDeviceType) {
        // A keyboard loses the settings row just prepended, so smart settings becomes the selected
        // page.
        layout.rows.removeFirst();
        layout.selectIndex = TagSmartSetting;
    } else {
        layout.selectIndex = pointer ? TagLaserPenSetting : TagMouseSetting;
    }
    // This check runs after the keyboard case, so these models get preferences as the last row
    // either way.
    if (mouseType == 56 || mouseType == 72)
        layout.rows.append(rowForTag(TagPreferences));
    return layout;
}

} // namespace QXLeftMenu
