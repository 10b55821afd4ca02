// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Which script the windows speak, 简体 or 繁體, and the translators that make Qt speak it: the
// program's own words for 繁體 and Qt's own words for both.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "engine/engine.h"

namespace qingwu::ui {

// The script for the system's user-interface languages, most preferred first, as
// QLocale::system().uiLanguages() lists them: 繁體 when the first is Chinese written in traditional
// characters (zh-TW, zh-HK, zh-MO, zh-Hant, in any case, with - or _), else 简体.
Script default_script(const QStringList& ui_languages);

// The script of a value of --script ("simplified", "traditional"), or nothing for any other.
std::optional<Script> script_named(const QString& value);

// Puts the translators of `script` in place of those in use: for 繁體 the program's own and Qt's
// zh_TW, for 简体 Qt's zh_CN alone (the program's words are written in 简体). Qt then tells every
// widget of the change (QEvent::LanguageChange). Needs a QCoreApplication; call it again for a new
// one, whose list of translators starts empty.
void use_script(Script script);

// The script of the last use_script(); 简体 before any.
Script script_in_use();

// The program's name in the script in use: 青梧卦历, 青梧卦曆.
QString program_name();

// The menu's name of a script, written in that script whichever is in use, as a list of
// languages names each in its own words: 简体, 繁體.
QString script_choice_name(Script script);

}  // namespace qingwu::ui
