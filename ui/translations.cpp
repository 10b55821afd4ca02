// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The translators are loaded once from the program's resources, where the build put them: the
// program reads no file at run time.
#include "ui/translations.h"

#include <QCoreApplication>
#include <QTranslator>

namespace qingwu::ui {
namespace {

class Program {
  Q_DECLARE_TR_FUNCTIONS(Program)
};

struct Translators {
  QTranslator program;         // the program's own words in 繁體
  QTranslator qt_simplified;   // Qt's words in 简体
  QTranslator qt_traditional;  // Qt's words in 繁體
  Script in_use = Script::simplified;
};

// Installs a translator, loaded from the resources the first time it is needed, so that a start in
// 简体 reads only Qt's zh_CN words. The build embeds them all: a failure to load is a broken build.
void install(QTranslator& translator, const char* resource) {
  if (translator.isEmpty() && !translator.load(QString::fromLatin1(resource)))
    qFatal("%s is missing from the program's resources", resource);
  QCoreApplication::installTranslator(&translator);
}

Translators& translators() {
  static Translators instance;
  return instance;
}

}  // namespace

Script default_script(const QStringList& ui_languages) {
  if (ui_languages.isEmpty()) return Script::simplified;
  // "zh_TW.UTF-8" as an environment names it, "zh-Hant-HK" as Qt does.
  QString first = ui_languages.first().toLower();
  first = first.left(first.indexOf(u'.')).left(first.indexOf(u'@')).replace(u'_', u'-');
  const QStringList parts = first.split(u'-');
  if (parts.first() != QLatin1String("zh")) return Script::simplified;
  // A script named outright decides; else the region: Taiwan, Hong Kong and Macau write 繁體.
  if (parts.contains(QLatin1String("hant"))) return Script::traditional;
  if (parts.contains(QLatin1String("hans"))) return Script::simplified;
  for (const char* region : {"tw", "hk", "mo"})
    if (parts.contains(QLatin1String(region))) return Script::traditional;
  return Script::simplified;
}

std::optional<Script> script_named(const QString& value) {
  if (value == QLatin1String("simplified")) return Script::simplified;
  if (value == QLatin1String("traditional")) return Script::traditional;
  return std::nullopt;
}

void use_script(Script script) {
  Translators& t = translators();
  for (QTranslator* translator : {&t.program, &t.qt_simplified, &t.qt_traditional})
    QCoreApplication::removeTranslator(translator);
  if (script == Script::traditional) {
    install(t.qt_traditional, ":/i18n/qtbase_zh_TW.qm");
    install(t.program, ":/i18n/qingwu-guali_zh_TW.qm");
  } else {
    install(t.qt_simplified, ":/i18n/qtbase_zh_CN.qm");
  }
  t.in_use = script;
}

Script script_in_use() { return translators().in_use; }

QString program_name() { return Program::tr("青梧卦历"); }

QString script_choice_name(Script script) {
  return script == Script::traditional ? QStringLiteral("繁體") : QStringLiteral("简体");
}

}  // namespace qingwu::ui
