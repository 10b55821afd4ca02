// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A helper of check_windows.sh, built for Windows and run under wine: waits up to 30 s for a
// message box with the title given, then prints the text of its static controls in UTF-8, one
// control a line, and ends with 0; 1 when no such box showed.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::wstring texts;

BOOL CALLBACK add_static_text(HWND control, LPARAM) {
  wchar_t class_name[16];
  if (GetClassNameW(control, class_name, 16) && lstrcmpiW(class_name, L"Static") == 0) {
    wchar_t text[4096];
    const int length = GetWindowTextW(control, text, 4096);
    if (length > 0) texts.append(text, length).append(L"\n");
  }
  return TRUE;
}

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
  if (argc != 2) {
    std::fputs("usage: message_box_text TITLE\n", stderr);
    return 2;
  }
  HWND box = nullptr;
  // #32770 is the class of dialog boxes, which message boxes are.
  for (int tries = 0; tries < 300 && !box; ++tries) {
    box = FindWindowW(L"#32770", argv[1]);
    if (!box) Sleep(100);
  }
  if (!box) return 1;
  EnumChildWindows(box, add_static_text, 0);
  const int size = WideCharToMultiByte(CP_UTF8, 0, texts.data(), static_cast<int>(texts.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string utf8(size, '\0');
  WideCharToMultiByte(CP_UTF8, 0, texts.data(), static_cast<int>(texts.size()), utf8.data(), size,
                      nullptr, nullptr);
  std::fwrite(utf8.data(), 1, utf8.size(), stdout);
  return 0;
}
