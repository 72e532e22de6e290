#pragma once
// A C library that start-up does not need, opened on its first use instead
// of being linked: the dynamic loader then neither maps nor relocates it (and
// what it pulls in) at every launch. Its functions are reached through a
// table the caller declares with the library's own prototypes, e.g.
//
//     struct Api { decltype(&::foo_open) foo_open; QString error; };
//     static const Api api = [] {
//         Api t{};
//         t.error = LazyLibrary::resolve(QUELLIX_FOO_SONAME, {QX_LAZY_SYMBOL(t, foo_open)});
//         return t;
//     }();
//
// (a function-local static, so the library opens once, thread-safely).
#include <QString>

#include <initializer_list>

namespace LazyLibrary {

struct Symbol {
    const char *name;
    void **slot;
};

// Opens soname and fills every slot with the function of that name. Returns
// an empty string when all were found; otherwise says which library or
// function is missing, and leaves every slot null.
QString resolve(const char *soname, std::initializer_list<Symbol> symbols);

} // namespace LazyLibrary

#define QX_LAZY_SYMBOL(table, name)                                                                                    \
    LazyLibrary::Symbol                                                                                                \
    {                                                                                                                  \
#name, reinterpret_cast < void **>(&(table).name)                                                              \
    }
