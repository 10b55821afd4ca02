// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Speaks an answer through Windows screen readers (NVDA, Narrator, JAWS), which listen to UI
// Automation: Qt before 6.8 passes them nothing of a notification object's showing.
#pragma once

#include <QString>
#include <QWidget>

namespace qingwu::ui {

// Raises a UI Automation notification with `text` on `window`'s own window: kind "action
// completed", only the most recent one spoken, under the program's own activity id. Does nothing
// off Windows, or where the system lacks the call (before Windows 10 1709, or Wine 8).
void raise_uia_notification(QWidget* window, const QString& text);

// The program's activity id: a screen reader may treat its notifications alike.
inline const QString kUiaActivityId = QStringLiteral("cn.qingwu.guali.answer");

namespace detail {

// Where UIAutomationCore.dll is loaded from: LoadLibraryExW's flag LOAD_LIBRARY_SEARCH_SYSTEM32,
// the system folder and nowhere else.
inline constexpr wchar_t kUiaCoreLibrary[] = L"UIAutomationCore.dll";
inline constexpr unsigned long kUiaCoreSearch = 0x00000800;

// The two calls of UIAutomationCore.dll that a notification takes, as 64-bit Windows calls them
// (HRESULT is a 32-bit long there, the texts BSTRs), found at run time; null where the system
// lacks them. Tests put their own here to see what would be raised.
struct UiaCalls {
  long (*host_provider_from_hwnd)(void* hwnd, void** provider) = nullptr;
  long (*raise_notification_event)(void* provider, int kind, int processing, wchar_t* text,
                                   wchar_t* activity_id) = nullptr;
};
UiaCalls& uia_calls();

}  // namespace detail
}  // namespace qingwu::ui
