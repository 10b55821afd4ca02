// Reading the command line with QCommandLineParser; nothing here needs a window system, so that
// --help, --version and a bad value answer before any window could show.
#include "ui/command_line.h"

#include <QCommandLineParser>
#include <QRegularExpression>
#include <algorithm>

namespace qingwu::ui {
namespace detail {

QStringList without_qt_options(const QStringList& arguments) {
  // As QGuiApplication, QApplication and the X11 and Windows platforms read them, with one dash or
  // two; a session manager restarts a program with -session.
  static const QStringList kWithValue = {QStringLiteral("platform"),
                                         QStringLiteral("platformpluginpath"),
                                         QStringLiteral("platformtheme"),
                                         QStringLiteral("plugin"),
                                         QStringLiteral("qwindowgeometry"),
                                         QStringLiteral("qwindowicon"),
                                         QStringLiteral("qwindowtitle"),
                                         QStringLiteral("session"),
                                         QStringLiteral("display"),
                                         QStringLiteral("geometry"),
                                         QStringLiteral("title"),
                                         QStringLiteral("icon"),
                                         QStringLiteral("name"),
                                         QStringLiteral("style"),
                                         QStringLiteral("stylesheet"),
                                         QStringLiteral("qmljsdebugger")};
  static const QStringList kFlags = {QStringLiteral("reverse"), QStringLiteral("widgetcount"),
                                     QStringLiteral("testability"), QStringLiteral("sync")};
  static const QStringList kJoined = {QStringLiteral("style="), QStringLiteral("stylesheet="),
                                      QStringLiteral("qmljsdebugger=")};
  QStringList kept;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    QStringView name(argument);
    if (i == 0 || !name.startsWith(u'-')) {
      kept << argument;
      continue;
    }
    name = name.sliced(name.startsWith(u"--") ? 2 : 1);
    const bool joined = std::any_of(kJoined.begin(), kJoined.end(),
                                    [&](const QString& prefix) { return name.startsWith(prefix); });
    if (joined || kFlags.contains(name)) continue;
    // Qt takes a value only when one follows; a lone -platform is left for the parser to refuse.
    if (kWithValue.contains(name) && i + 1 < arguments.size()) {
      ++i;
      continue;
    }
    kept << argument;
  }
  return kept;
}

}  // namespace detail

CommandLine read_command_line(const QStringList& arguments, QDate today) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      kProgramName +
      QStringLiteral("：以姓名笔画与当前农历日期起卦，显示本年、本月、本日、本时运势。\n"
                     "不带选项时运行 2009 版，日历覆盖 2009年1月26日至2009年12月31日。"));
  const QCommandLineOption help_option({QStringLiteral("h"), QStringLiteral("help")},
                                       QStringLiteral("显示本帮助。"));
  const QCommandLineOption version_option({QStringLiteral("v"), QStringLiteral("version")},
                                          QStringLiteral("显示版本。"));
  const QCommandLineOption edition_option(
      QStringLiteral("edition"),
      QStringLiteral("运行某一年的版本：1901 至 2099 之间的年份，或 "
                     "current（本年；超出范围时取最近的一年）。"),
      QStringLiteral("年份"));
  parser.addOptions({help_option, version_option, edition_option});

  CommandLine result;
  if (!parser.parse(detail::without_qt_options(arguments))) {
    result.action = CommandLine::Action::error;
    result.output = parser.errorText();
    return result;
  }
  if (parser.isSet(help_option)) {
    result.action = CommandLine::Action::help;
    result.output = parser.helpText();
    return result;
  }
  if (parser.isSet(version_option)) {
    result.action = CommandLine::Action::version;
    result.output = kVersionLine;
    return result;
  }
  if (!parser.positionalArguments().isEmpty()) {
    result.action = CommandLine::Action::error;
    result.output = QStringLiteral("多余的参数：%1").arg(parser.positionalArguments().join(u' '));
    return result;
  }
  if (parser.isSet(edition_option)) {
    const QString value = parser.value(edition_option);
    static const QRegularExpression kYear(QStringLiteral("^[0-9]{4}$"));
    if (value == QLatin1String("current")) {
      result.edition = Edition(today.year());  // the nearest edition outside 1901..2099
    } else if (kYear.match(value).hasMatch() && value.toInt() >= Edition::kFirstYear &&
               value.toInt() <= Edition::kLastYear) {
      result.edition = Edition(value.toInt());
    } else {
      result.action = CommandLine::Action::error;
      result.output =
          QStringLiteral("无效的版本“%1”：--edition 取 %2 至 %3 之间的年份，或 current。")
              .arg(value)
              .arg(Edition::kFirstYear)
              .arg(Edition::kLastYear);
    }
  }
  return result;
}

}  // namespace qingwu::ui
