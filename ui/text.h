// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Between Qt's strings and the engine's: both hold UTF-16, so these only change the type.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace qingwu::ui {

inline QString to_qstring(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// A view of the string's own code units, valid while it lives unchanged.
inline std::u16string_view to_view(const QString& text) {
  return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

inline std::u16string to_u16(const QString& text) { return std::u16string(to_view(text)); }

}  // namespace qingwu::ui
