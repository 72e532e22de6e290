#include "app/QXStatusItemClickFilter.h"

namespace {
bool within(qint64 now, qint64 then, qint64 span)
{
    return then >= 0 && now >= then && now - then <= span;
}
} // namespace

QXStatusItemClickFilter::QXStatusItemClickFilter(std::function<QRect()> itemGeometry, std::function<qint64()> nowMs)
    : m_itemGeometry(std::move(itemGeometry)), m_nowMs(std::move(nowMs))
{
}

bool QXStatusItemClickFilter::isClickOutside(const QPointF &screenLocation)
{
    const QRect item = m_itemGeometry ? m_itemGeometry() : QRect();
    // The monitor's position trails the press a little; the icon is small,
    // so a pixel of slack on each side.
    if (!item.isEmpty())
        return !QRectF(item).adjusted(-1, -1, 1, 1).contains(screenLocation);
    const qint64 now = m_nowMs();
    if (within(now, m_lastItemClickMs, kSameClickMs))
        return false; // the item's activation came first
    m_lastOutsideMs = now;
    return true;
}

void QXStatusItemClickFilter::outsideClickClosed()
{
    m_lastOutsideCloseMs = m_lastOutsideMs;
}

bool QXStatusItemClickFilter::shouldHandleItemClick()
{
    const qint64 now = m_nowMs();
    m_lastItemClickMs = now;
    if (within(now, m_lastOutsideCloseMs, kSameClickMs)) {
        m_lastOutsideCloseMs = -1;
        return false;
    }
    return true;
}
