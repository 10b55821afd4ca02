// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The UI Automation notification of an answer: Windows only, the one place that calls into
// UIAutomationCore.dll.
#include "ui/uia_notification.h"

#ifdef Q_OS_WIN
#include <windows.h>  // with IUnknown and the BSTR calls

// The calls found at run time are declared as 64-bit Windows makes them, where there is one calling
// convention; a 32-bit build would need WINAPI (__stdcall) on each.
static_assert(sizeof(void*) == 8, "UiaCalls are declared for 64-bit Windows only");
#endif

namespace qingwu::ui {
namespace detail {

UiaCalls& uia_calls() {
  static UiaCalls calls = [] {
    UiaCalls found;
#ifdef Q_OS_WIN
    // Loaded, not linked: older Windows and Wine 8 lack the notification call, and then the
    // program simply raises none. Only from the system folder: the program's own folder, which
    // Windows would search first, may be Downloads or a shared stick.
    if (HMODULE core = LoadLibraryExW(kUiaCoreLibrary, nullptr, kUiaCoreSearch)) {
      found.host_provider_from_hwnd = reinterpret_cast<decltype(found.host_provider_from_hwnd)>(
          reinterpret_cast<void*>(GetProcAddress(core, "UiaHostProviderFromHwnd")));
      found.raise_notification_event = reinterpret_cast<decltype(found.raise_notification_event)>(
          reinterpret_cast<void*>(GetProcAddress(core, "UiaRaiseNotificationEvent")));
    }
#endif
    return found;
  }();
  return calls;
}

}  // namespace detail

void raise_uia_notification([[maybe_unused]] QWidget* window,
                            [[maybe_unused]] const QString& text) {
#ifdef Q_OS_WIN
  const detail::UiaCalls& calls = detail::uia_calls();
  if (!calls.host_provider_from_hwnd || !calls.raise_notification_event || !window) return;
  void* provider = nullptr;
  const auto hwnd = reinterpret_cast<void*>(window->window()->winId());
  if (FAILED(calls.host_provider_from_hwnd(hwnd, &provider)) || !provider) return;
  constexpr int kActionCompleted = 2;  // NotificationKind_ActionCompleted
  constexpr int kMostRecent = 3;       // NotificationProcessing_MostRecent
  BSTR display = SysAllocStringLen(reinterpret_cast<const OLECHAR*>(text.utf16()), text.size());
  BSTR activity = SysAllocStringLen(reinterpret_cast<const OLECHAR*>(kUiaActivityId.utf16()),
                                    kUiaActivityId.size());
  calls.raise_notification_event(provider, kActionCompleted, kMostRecent, display, activity);
  SysFreeString(display);
  SysFreeString(activity);
  static_cast<IUnknown*>(provider)->Release();
#endif
}

}  // namespace qingwu::ui
