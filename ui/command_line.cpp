// Reading the command line with QCommandLineParser; nothing here needs a window system, so that
// --help, --version and a bad value answer before any window could show.
#include "ui/command_line.h"

#include <QCommandLineParser>
#include <QRegularExpression>
#include <algorithm>

#include "ui/text.h"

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

CommandLine read_command_line(const QStringList& arguments, const QDateTime& now) {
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
  const QCommandLineOption place_option(
      QStringLiteral("place"),
      QStringLiteral("“本时运势”按此地的真太阳时起卦：内置城市的中文名（简体或繁体）、英文名，"
                     "或中国城市的拼音，如 乌鲁木齐、Urumqi、Wulumuqi。"),
      QStringLiteral("地点"));
  const QCommandLineOption longitude_option(
      QStringLiteral("longitude"),
      QStringLiteral("“本时运势”按此经度的真太阳时起卦：-180 至 180 度，东经为正，"
                     "如 87.6、-74.0、87°37′、87:37、E87.6、西经74。"),
      QStringLiteral("经度"));
  parser.addOptions({help_option, version_option, edition_option, place_option, longitude_option});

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
  const auto refuse = [&](const QString& message) {
    result.action = CommandLine::Action::error;
    result.output = message;
    return result;
  };
  if (parser.isSet(place_option) && parser.isSet(longitude_option))
    return refuse(QStringLiteral("--place 与 --longitude 只能取其一。"));
  if (parser.isSet(place_option)) {
    const QString value = parser.value(place_option);
    const Place* place = find_place(to_view(value));
    if (!place) {
      return refuse(QStringLiteral("未知的地点“%1”：--place 取内置城市的中文名、英文名或拼音；"
                                   "其他地方请用 --longitude 给出经度。")
                        .arg(value));
    }
    result.place = solar_place(*place);
  }
  if (parser.isSet(longitude_option)) {
    const QString value = parser.value(longitude_option);
    const std::optional<double> longitude = read_longitude(to_view(value));
    if (!longitude) {
      return refuse(QStringLiteral("无效的经度“%1”：--longitude 取 -180 至 180 之间的度数，"
                                   "东经为正，如 87.6、-74.0、87°37′、西经74。")
                        .arg(value));
    }
    result.place = SolarPlace{{}, *longitude};
  }
  // This year as the forecast will read it: at the place's true solar time where one is given.
  const QDate today = [&] {
    const Moment moment = moment_at(now, result.place);
    return QDate(moment.year, moment.month, moment.day);
  }();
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
