// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// What the window tests share: the moment of the worked example, the readings as Qt text, and
// finding a control by its name.
#pragma once

#include <QDateTime>
#include <QString>
#include <QWidget>

#include "judgements/judgements.h"

namespace qingwu::ui::testing {

// 10 June 2009 at 14:05: lunar day (5, 18), the double-hour 未时.
inline const QDateTime k10June14h(QDate(2009, 6, 10), QTime(14, 5));

inline QString reading(int code) {
  const auto text = yaoci(code);
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// The named control of a window; a test cannot go on without it.
template <typename T>
T* control(const QWidget* window, const char* name) {
  auto* c = window->findChild<T*>(QLatin1String(name));
  if (!c) qFatal("no control %s", name);
  return c;
}

}  // namespace qingwu::ui::testing
