#pragma once

#include <QList>
#include <QString>

// One row of the main window's left menu.
struct QXLeftMenuRow {
    QString name; // already localised
    QString icon;
    QString selectIcon;
    qint64 viewTag = 0;
};

// The rows the connected device gets, top to bottom, and the view tag of the
// page selected after each rebuild.
struct QXLeftMenuLayout {
    QList<QXLeftMenuRow> rows;
    qint64 selectIndex = 0;
};

// Which pages the left menu offers for a device: a pointer gets the pointer
// settings page instead of the device settings page, a keyboard-type
// receiver (device type 3) gets neither, mouse models 56 and 72 get the
// preferences page at the end.
namespace QXLeftMenu {

// View tags of the eight pages.
enum ViewTag : qint64 {
    TagMouseSetting = 0,
    TagSmartSetting = 1,
    TagSoftwareManager = 2,
    TagPersonalitySetting = 3,
    TagMine = 4,
    TagSmartDetection = 5,
    TagPreferences = 6,
    TagLaserPenSetting = 7,
};
constexpr int kPageCount = 8;

bool isPointer(quint64 mouseType, quint64 deviceType, bool isLaser);
// The row of a view tag, its name looked up in the current UI language.
QXLeftMenuRow rowForTag(qint64 viewTag);
QXLeftMenuLayout layoutFor(quint64 mouseType, quint64 deviceType, bool isLaser);

} // namespace QXLeftMenu
