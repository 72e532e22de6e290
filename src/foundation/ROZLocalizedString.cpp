#include "foundation/ROZLocalizedString.h"

QString rozAppLocalizedString(const QString &key)
{
    return key;
}
