#pragma once

#include <QString>

#include <string>

// The name of one row of a parameterised test: its index, then the label's
// ASCII letters and digits (GoogleTest allows no other characters), runs of
// anything else as one underscore, at most 40 of them: "3_zh_TW". Short,
// unique in the table and the same on every run. For the fourth argument of
// INSTANTIATE_TEST_SUITE_P:
//     [](const auto &row) { return rowName(row.index, row.param.tag); }
inline std::string rowName(size_t index, const QString &label)
{
    std::string tail;
    for (const QChar c : label) {
        if (c.unicode() < 128 && c.isLetterOrNumber())
            tail += char(c.unicode());
        else if (!tail.empty() && tail.back() != '_')
            tail += '_';
        if (tail.size() >= 40)
            break;
    }
    while (!tail.empty() && tail.back() == '_')
        tail.pop_back();
    return tail.empty() ? std::to_string(index) : std::to_string(index) + '_' + tail;
}

inline std::string rowName(size_t index, const char *label)
{
    return rowName(index, QString::fromUtf8(label));
}

inline std::string rowName(size_t index, const std::string &label)
{
    return rowName(index, QString::fromStdString(label));
}
