// Fuzz target for the property-list reader behind the dictionary extensions'
// dictionaryWithPlistData (binary "bplist00" and XML forms). Whatever it
// reads must write back and read again to the same value.
#include "mmkit/MMDictionary.h"
#include "mmkit/MMPropertyList.h"

#include <QByteArray>

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

bool hasNaN(const QVariant &v)
{
    if (v.typeId() == QMetaType::Double)
        return std::isnan(v.toDouble());
    if (v.typeId() == QMetaType::QVariantList) {
        for (const QVariant &item : v.toList())
            if (hasNaN(item))
                return true;
    }
    if (v.typeId() == QMetaType::QVariantMap) {
        const QVariantMap map = v.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            if (hasNaN(it.value()))
                return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<QVariant> value = MMPropertyList::read(bytes);
    (void)MMDictionary::dictionaryWithPlistData(bytes);
    if (!value || hasNaN(*value))
        return 0;
    const QByteArray binary = MMPropertyList::writeBinary(*value);
    if (binary.isNull())
        __builtin_trap(); // everything read can be written
    const std::optional<QVariant> again = MMPropertyList::readBinary(binary);
    if (!again || *again != *value)
        __builtin_trap();
    return 0;
}
