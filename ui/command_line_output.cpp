// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the command line's answer goes: the standard streams, or a message box on Windows when
// nobody would see them.
#include <QtGlobal>
#include <cstdio>

#include "ui/command_line.h"
#include "ui/translations.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace qingwu::ui {
namespace detail {

// QCommandLineParser's own rule: a console, or handles handed over by the starting program (a
// pipe, a file), take the text; a program started from the desktop has neither.
bool needs_message_box() {
#ifdef Q_OS_WIN
  if (GetConsoleWindow()) return false;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  GetStartupInfoW(&startup);
  return !(startup.dwFlags & STARTF_USESTDHANDLES);
#else
  return false;
#endif
}

}  // namespace detail

void show_command_line_output(const CommandLine& command_line) {
  const bool error = command_line.action == CommandLine::Action::error;
  const QString text = command_line.output.trimmed();
#ifdef Q_OS_WIN
  if (detail::needs_message_box()) {
    // Titled with the program's name in the script in use: 青梧卦曆 in 繁體. It was taken while the
    // command line was read, as the translators go with the application that read it.
    const QString& caption = command_line.caption;
    MessageBoxW(
        nullptr, reinterpret_cast<const wchar_t*>(text.utf16()),
        reinterpret_cast<const wchar_t*>(caption.utf16()),
        MB_OK | MB_TOPMOST | MB_SETFOREGROUND | (error ? MB_ICONERROR : MB_ICONINFORMATION));
    return;
  }
#endif
  if (error)
    std::fputs(("qingwu-guali: " + text + u'\n').toUtf8().constData(), stderr);
  else
    std::fputs((text + u'\n').toUtf8().constData(), stdout);
}

}  // namespace qingwu::ui
