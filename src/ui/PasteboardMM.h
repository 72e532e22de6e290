#pragma once

#include <QString>

namespace PasteboardMM {

// Empties the clipboard, then puts text on it as plain text when it is not
// empty. Answers whether the text was written.
bool mm_generalPasteboardSetString(const QString &text);

} // namespace PasteboardMM
