// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the command line with QCommandLineParser; nothing here needs a window system, so that
// --help, --version and a bad value answer before any window could show.
#include "ui/command_line.h"

#include <QCommandLineParser>
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string_view>

#include "ui/text.h"
#include "ui/translations.h"

namespace qingwu::ui {
namespace {

// The command line's words, in the script in use.
class Words {
  Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

}  // namespace

namespace detail {

std::optional<QString> script_value(const QStringList& arguments) {
  // As QCommandLineParser reads an option with a value: "--script X" or "--script=X".
  std::optional<QString> value;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    if (arguments[i] == QLatin1String("--script") && i + 1 < arguments.size())
      value = arguments[++i];
    else if (arguments[i].startsWith(QLatin1String("--script=")))
      value = arguments[i].mid(9);
  }
  return value;
}

QString qt_platform(const QProcessEnvironment& environment) {
  // As QGuiApplication chooses before it reads the command line.
  if (const QString named = environment.value(QStringLiteral("QT_QPA_PLATFORM")); !named.isEmpty())
    return named;
#if defined(Q_OS_WIN)
  return QStringLiteral("windows");
#elif defined(Q_OS_DARWIN)
  return QStringLiteral("cocoa");
#else
  // X11's xcb, the build's own, with Wayland tried before it where a Wayland display or session
  // is named.
  QStringList order{QStringLiteral("xcb")};
  if (environment.contains(QStringLiteral("WAYLAND_DISPLAY")) ||
      environment.value(QStringLiteral("XDG_SESSION_TYPE")) == QLatin1String("wayland"))
    order.prepend(QStringLiteral("wayland"));
  return order.join(u';');
#endif
}

namespace {

// How one of Qt's readers takes an option.
enum class Takes {
  flag,   // -reverse, and -style=NAME, whose listed name ends in '='
  value,  // -style NAME: the next argument with it, when there is one
};

struct QtOption {
  std::u16string_view name;  // without its dash
  Takes takes;
};

// How the options listed take the one of that name (without its dash): nothing when none is it.
std::optional<Takes> listed(QStringView name, std::initializer_list<QtOption> options) {
  for (const QtOption& option : options) {
    const QStringView own(option.name.data(), static_cast<qsizetype>(option.name.size()));
    if (own.endsWith(u'=') ? name.startsWith(own) : name == own) return option.takes;
  }
  return std::nullopt;
}

// One of Qt's readers of the command line: how it takes an option, by the option's name without
// its dash (nothing when it leaves it), and what it does with one taken and its value.
struct Reader {
  std::function<std::optional<Takes>(QStringView)> takes;
  std::function<void(QStringView, const QString&)> took = [](QStringView, const QString&) {};
};

// What a reader leaves of the arguments: each one starting with a dash (or two) whose option it
// takes goes, and a value with it.
QStringList left_by(const Reader& reader, const QStringList& arguments) {
  QStringList kept;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (i == 0 || !argument.startsWith(u'-')) {
      kept << argument;
      continue;
    }
    const QStringView name = QStringView(argument).sliced(argument.startsWith(u"--") ? 2 : 1);
    const std::optional<Takes> takes = reader.takes(name);
    if (!takes) {
      kept << argument;
    } else if (*takes == Takes::flag) {
      reader.took(name, {});
    } else if (i + 1 < arguments.size()) {
      reader.took(name, arguments[i + 1]);
      ++i;
    } else {
      kept << argument;  // no value follows: left for the parser to refuse
    }
  }
  return kept;
}

// The first plugin the platform names, without its arguments: "wayland" of "wayland;xcb".
QString first_plugin(const QString& platform) {
  return platform.section(u';', 0, 0, QString::SectionSkipEmpty).section(u':', 0, 0);
}

}  // namespace

QStringList without_qt_options(const QStringList& arguments, const QString& platform) {
  // Qt's readers in the order QApplication's construction runs them; each reads what the one
  // before left, so that a value one takes is never an option to the next. First QGuiApplication,
  // as it chooses the platform plugin: it takes X11's -geometry, -title and -icon too while the
  // platform named so far is xcb, which a -platform before them changes.
  QString named = platform;
  QStringList kept = left_by(
      {[&](QStringView name) {
         if (const auto takes = listed(name, {{u"platformpluginpath", Takes::value},
                                              {u"platform", Takes::value},
                                              {u"platformtheme", Takes::value},
                                              {u"qwindowgeometry", Takes::value},
                                              {u"qwindowtitle", Takes::value},
                                              {u"qwindowicon", Takes::value}}))
           return takes;
         if (!named.startsWith(QLatin1String("xcb"))) return std::optional<Takes>();
         return listed(
             name,
             {{u"geometry", Takes::value}, {u"title", Takes::value}, {u"icon", Takes::value}});
       },
       [&](QStringView name, const QString& value) {
         if (name == u"platform") named = value;
       }},
      arguments);
  // The platform plugin in use: X11's takes its own; those of Windows, Wayland and the offscreen
  // screen take none from the command line.
  const bool xcb = first_plugin(named) == QLatin1String("xcb");
  kept = left_by({[&](QStringView name) {
                   if (!xcb) return std::optional<Takes>();
                   return listed(name, {{u"display", Takes::value},
                                        {u"name", Takes::value},
                                        {u"visual", Takes::value},
                                        {u"nograb", Takes::flag},
                                        {u"dograb", Takes::flag}});
                 }},
                 kept);
  // QCoreApplication.
  kept = left_by(
      {[](QStringView name) {
        return listed(name, {{u"qmljsdebugger=", Takes::flag}, {u"qmljsdebugger", Takes::value}});
      }},
      kept);
  // QGuiApplication once the plugin is in place; a session manager restarts a program with
  // -session.
  kept = left_by({[](QStringView name) {
                   return listed(name, {{u"plugin", Takes::value},
                                        {u"reverse", Takes::flag},
                                        {u"session", Takes::value},
                                        {u"testability", Takes::flag},
                                        {u"style=", Takes::flag},
                                        {u"style", Takes::value}});
                 }},
                 kept);
  // QApplication.
  return left_by({[](QStringView name) {
                   return listed(name, {{u"qdevel", Takes::flag},
                                        {u"qdebug", Takes::flag},
                                        {u"stylesheet=", Takes::flag},
                                        {u"stylesheet", Takes::value},
                                        {u"widgetcount", Takes::flag}});
                 }},
                 kept);
}

}  // namespace detail

CommandLine read_command_line(const QStringList& arguments, const QDateTime& now,
                              const QStringList& ui_languages, const QString& platform) {
  const QStringList kept = detail::without_qt_options(arguments, platform);
  const std::optional<QString> script_value = detail::script_value(kept);
  CommandLine result;
  result.script = script_value ? script_named(*script_value).value_or(default_script(ui_languages))
                               : default_script(ui_languages);
  use_script(result.script);
  result.caption = program_name();

  QCommandLineParser parser;
  parser.setApplicationDescription(
      program_name() +
      Words::tr("：以姓名笔画与当前农历日期起卦，显示本年、本月、本日、本时运势。") + u'\n' +
      Words::tr("不带选项时运行 2009 版，日历覆盖 2009年1月26日至2009年12月31日。"));
  const QCommandLineOption help_option({QStringLiteral("h"), QStringLiteral("help")},
                                       Words::tr("显示本帮助。"));
  const QCommandLineOption version_option({QStringLiteral("v"), QStringLiteral("version")},
                                          Words::tr("显示版本。"));
  const QCommandLineOption edition_option(QStringLiteral("edition"),
                                          Words::tr("运行某一年的版本：1901 至 2099 之间的年份，或 "
                                                    "current（本年；超出范围时取最近的一年）。"),
                                          Words::tr("年份"));
  const QCommandLineOption place_option(
      QStringLiteral("place"),
      Words::tr("“本时运势”按此地的真太阳时起卦：内置城市的中文名（简体或繁体）、英文名，"
                "或中国城市的拼音，如 乌鲁木齐、Urumqi、Wulumuqi。"),
      Words::tr("地点"));
  const QCommandLineOption longitude_option(
      QStringLiteral("longitude"),
      Words::tr("“本时运势”按此经度的真太阳时起卦：-180 至 180 度，东经为正，"
                "如 87.6、-74.0、87°37′、87:37、E87.6、西经74。"),
      Words::tr("经度"));
  const QCommandLineOption script_option(
      QStringLiteral("script"),
      Words::tr("文字：simplified（简体）或 traditional（繁體）。不带此项时，系统语言为繁体中文"
                "（台湾、香港、澳门）则用繁體，否则用简体。"),
      Words::tr("文字"));
  const QCommandLineOption strokes_option(
      QStringLiteral("strokes"),
      Words::tr("姓名笔画的算法：standard（规范，按所用文字的标准字形）或 kangxi（康熙字典，"
                "姓名学的算法）。不带此项时按规范。"),
      Words::tr("算法"));
  parser.addOptions({help_option, version_option, edition_option, script_option, strokes_option,
                     place_option, longitude_option});

  if (!parser.parse(kept)) {
    result.action = CommandLine::Action::error;
    result.output = parser.errorText();
    return result;
  }
  if (parser.isSet(help_option)) {
    result.action = CommandLine::Action::help;
    result.output = parser.helpText() + u'\n' +
                    Words::tr(
                        "许可：GNU 通用公共许可证第 3 版或（由您选择）任何更新的版本"
                        "（GPL-3.0-or-later），不提供任何担保。许可全文及所含组件的声明：%1")
                        .arg(kNoticesPlace);
    return result;
  }
  if (parser.isSet(version_option)) {
    result.action = CommandLine::Action::version;
    result.output = kVersionLine;
    return result;
  }
  if (!parser.positionalArguments().isEmpty()) {
    result.action = CommandLine::Action::error;
    result.output = Words::tr("多余的参数：%1").arg(parser.positionalArguments().join(u' '));
    return result;
  }
  const auto refuse = [&](const QString& message) {
    result.action = CommandLine::Action::error;
    result.output = message;
    return result;
  };
  if (script_value && !script_named(*script_value)) {
    return refuse(
        Words::tr("无效的文字“%1”：--script 取 simplified（简体）或 traditional（繁體）。")
            .arg(*script_value));
  }
  if (parser.isSet(strokes_option)) {
    const QString value = parser.value(strokes_option);
    if (value == QLatin1String("standard")) {
      result.strokes = StrokeCount::standard;
    } else if (value == QLatin1String("kangxi")) {
      result.strokes = StrokeCount::kangxi;
    } else {
      return refuse(
          Words::tr("无效的笔画算法“%1”：--strokes 取 standard（规范）或 kangxi（康熙字典）。")
              .arg(value));
    }
  }
  if (parser.isSet(place_option) && parser.isSet(longitude_option))
    return refuse(Words::tr("--place 与 --longitude 只能取其一。"));
  if (parser.isSet(place_option)) {
    const QString value = parser.value(place_option);
    const Place* place = find_place(to_view(value));
    if (!place) {
      return refuse(Words::tr("未知的地点“%1”：--place 取内置城市的中文名、英文名或拼音；"
                              "其他地方请用 --longitude 给出经度。")
                        .arg(value));
    }
    result.place = solar_place(*place);
  }
  if (parser.isSet(longitude_option)) {
    const QString value = parser.value(longitude_option);
    const std::optional<double> longitude = read_longitude(to_view(value));
    if (!longitude) {
      return refuse(Words::tr("无效的经度“%1”：--longitude 取 -180 至 180 之间的度数，"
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
    // A year as written: four ASCII digits, no sign or blank.
    const bool four_digits =
        value.size() == 4 &&
        std::all_of(value.begin(), value.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (value == QLatin1String("current")) {
      result.edition = Edition(today.year());  // the nearest edition outside 1901..2099
    } else if (four_digits && value.toInt() >= Edition::kFirstYear &&
               value.toInt() <= Edition::kLastYear) {
      result.edition = Edition(value.toInt());
    } else {
      return refuse(Words::tr("无效的版本“%1”：--edition 取 %2 至 %3 之间的年份，或 current。")
                        .arg(value, QString::number(Edition::kFirstYear),
                             QString::number(Edition::kLastYear)));
    }
  }
  return result;
}

}  // namespace qingwu::ui
