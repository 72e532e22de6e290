#include "platform/LazyLibrary.h"

#include <dlfcn.h>

namespace LazyLibrary {

QString resolve(const char *soname, std::initializer_list<Symbol> symbols)
{
    // Local: the library's names do not take part in later symbol lookups
    // of other libraries. It stays open for the life of the process.
    void *handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return QStringLiteral("%1 could not be loaded: %2")
            .arg(QString::fromUtf8(soname), QString::fromUtf8(dlerror()));
    for (const Symbol &symbol : symbols) {
        *symbol.slot = dlsym(handle, symbol.name);
        if (!*symbol.slot) {
            for (const Symbol &each : symbols)
                *each.slot = nullptr;
            return QStringLiteral("%1 has no function %2")
                .arg(QString::fromUtf8(soname), QString::fromUtf8(symbol.name));
        }
    }
    return {};
}

} // namespace LazyLibrary
