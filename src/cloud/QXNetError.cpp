/*
 * Builds the localized system error and moves QXNetError values in and out of the QVariant a cloud
 * callback carries.
 */
#include "cloud/QXNetError.h"

#include "foundation/ROZLocalizedString.h"

QXNetError QXNetError::system(int code)
{
    return {rozAppLocalizedString(QStringLiteral("系统错误")), code};
}

QXNetError QXNetError::fromResult(const QVariant &result)
{
    // The type must match exactly; a result holding anything else yields an empty domain and code
    // 0.
    return result.metaType() == QMetaType::fromType<QXNetError>() ? result.value<QXNetError>() : QXNetError{};
}

QVariant QXNetError::toVariant() const
{
    return QVariant::fromValue(*this);
}
