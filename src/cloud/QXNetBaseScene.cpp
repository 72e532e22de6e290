/*
 * Supplies the defaults every endpoint shares: the API base URL, a fixed content-type header and
 * the device's common parameters. A value set by a caller through the setters replaces each
 * default. Helpers fill URL templates with escaped values and read the device serial from the
 * shared settings.
 */
#include "cloud/QXNetBaseScene.h"

#include "cloud/QXCloudCodec.h"
#include "cloud/QXCloudURLs.h"
#include "foundation/QXUserInfoData.h"

#include <QCoreApplication>

QString QXNetBaseScene::requestURL()
{
    return QXCloudURLs::apiBaseURL();
}

QXStringMap QXNetBaseScene::requestHeader() const
{
    // A header set through setMyRequestHeader replaces the default as a whole, so it must carry
    // its own Content-Type.
    if (m_myHeaderParam)
        return *m_myHeaderParam;
    return {{QStringLiteral("Content-Type"), QStringLiteral("text/html;charset=utf-8")}};
}

QXStringMap QXNetBaseScene::requestParameters() const
{
    // Caller parameters replace the common ones instead of merging with them; without them, the
    // common set is rebuilt on every call.
    return m_myParam ? *m_myParam : commonParameters();
}

QXStringMap QXNetBaseScene::commonParameters()
{
    QXMouseInfoItem &device = QXUserInfoData::sharedInstance().mouseInfoItem();
    return {
        {QStringLiteral("vid"), QString::number(device.vid())},
        {QStringLiteral("pid"), QString::number(device.pid())},
        {QStringLiteral("sn"), device.sn()},
        {QStringLiteral("channelName"), QStringLiteral("QX")},
        {QStringLiteral("macAddr"), QXCloudCodec::macAddressText()},
        {QStringLiteral("clientversion"), QCoreApplication::applicationVersion()},
    };
}

QString QXNetBaseScene::fillTemplate(const QString &urlTemplate, const QStringList &values)
{
    static const QString slot = QStringLiteral("%@");
    QString out;
    qsizetype from = 0;
    qsizetype next = 0;
    // Scanning resumes in the template just after each slot, so text already inserted is never
    // searched. With "/a?x=%@&y=%@" and one value, x gets that value escaped, y stays empty and
    // any surplus values are dropped.
    for (qsizetype at = urlTemplate.indexOf(slot); at >= 0; at = urlTemplate.indexOf(slot, from)) {
        out += QStringView(urlTemplate).mid(from, at - from);
        if (next < values.size())
            out += QXCloudCodec::queryEscaped(values.at(next));
        ++next;
        from = at + slot.size();
    }
    out += QStringView(urlTemplate).mid(from);
    return out;
}

QString QXNetBaseScene::deviceSerial()
{
    return QXUserInfoData::sharedInstance().mouseInfoItem().sn();
}
