/*
 * Converts text between the program's UTF-8 standard strings and Qt's UTF-16 strings, copying it
 * both ways.
 */
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace sprintys::ui {

inline QString toQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string fromQt(const QString& text) {
    return text.toStdString();
}

} // namespace sprintys::ui
