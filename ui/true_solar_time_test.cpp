// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the double-hour by the sun: the moment a forecast reads at a place, whatever zone the
// machine is set to (ctest runs these under several), the details that tell of it, the dialog,
// the menu and notes 6 and 7.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "ui/instructions_window.h"
#include "ui/main_window.h"
#include "ui/pictures.h"
#include "ui/result_label.h"
#include "ui/solar_time.h"
#include "ui/solar_time_dialog.h"
#include "ui/text.h"
#include "ui/translations.h"
#include "ui/window_test_support.h"

using namespace qingwu;
using namespace qingwu::ui;
using namespace qingwu::ui::testing;

Q_DECLARE_METATYPE(qingwu::Moment)

namespace {

// 10 June 2009, 06:05 universal time: 14:05 in Beijing.
constexpr qint64 k10June0605Utc = 1244613900;

const SolarPlace kUrumqi{QStringLiteral("乌鲁木齐"), 87.6};

SolarPlace listed(const char16_t* name) {
  const Place* place = find_place(name);
  if (!place) qFatal("no place %s", qPrintable(QString::fromUtf16(name)));
  return solar_place(*place);
}

// A place's names as the list holds them and as they may be typed: the English name and pinyin in
// lower case without spaces, hyphens and apostrophes too.
QStringList spellings(const Place& place) {
  QStringList names;
  for (const std::u16string_view name :
       {place.name, place.traditional, place.english, place.pinyin}) {
    if (name.empty()) continue;
    const QString text = to_qstring(name);
    names << text;
    QString folded = text.toLower();
    folded.remove(QRegularExpression(QStringLiteral("[ '’-]")));
    if (!names.contains(folded)) names << folded;
  }
  return names;
}

}  // namespace

Q_DECLARE_METATYPE(std::optional<qingwu::ui::SolarPlace>)

class SolarTimeTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    install_font_substitutes();
    install_accessibility();
    qInfo("time zone: %s",
          QDateTime::currentDateTime().timeZoneAbbreviation().toUtf8().constData());
  }

  // The instant, read from the clock in this machine's own zone, gives the same solar moment.
  void theMomentIsTheSunsAtThePlace_data() {
    QTest::addColumn<qint64>("utc");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<Moment>("moment");
    QTest::newRow("Urumqi, 14:05 in Beijing") << k10June0605Utc << 87.6 << Moment{2009, 6, 10, 11};
    QTest::newRow("Beijing's own meridian") << k10June0605Utc << 120.0 << Moment{2009, 6, 10, 14};
    QTest::newRow("west, the day before by the sun")
        << qint64(1244599200) << -74.0 << Moment{2009, 6, 9, 21};
    QTest::newRow("east, the day after by the sun")
        << qint64(1244676600) << 150.0 << Moment{2009, 6, 11, 9};
    QTest::newRow("east, into the next year")
        << qint64(1262289600) << 150.0 << Moment{2010, 1, 1, 5};
  }

  void theMomentIsTheSunsAtThePlace() {
    QFETCH(qint64, utc);
    QFETCH(double, longitude);
    QFETCH(Moment, moment);
    const QDateTime clock = QDateTime::fromSecsSinceEpoch(utc);  // in the machine's zone
    const Moment read = moment_at(clock, SolarPlace{{}, longitude});
    QCOMPARE(read.year, moment.year);
    QCOMPARE(read.month, moment.month);
    QCOMPARE(read.day, moment.day);
    QCOMPARE(read.hour, moment.hour);
  }

  void withoutAPlaceTheClockIsReadAsItShows() {
    const QDateTime clock(QDate(2009, 6, 10), QTime(23, 30));
    const Moment read = moment_at(clock, std::nullopt);
    QCOMPARE(read.day, 10);
    QCOMPARE(read.hour, 23);
  }

  // A minute before 13:00 by the sun in Urumqi is still 午时; a minute after, 未时.
  void aMinuteEitherSideOfADoubleHoursStart() {
    // 13:00 local mean time at 87.6° east is 07:09:36 universal time; the sun's own 13:00 lies
    // the equation of time earlier.
    qint64 noon_after = QDateTime(QDate(2026, 11, 3), QTime(7, 9, 36), Qt::UTC).toSecsSinceEpoch();
    noon_after -= qint64(equation_of_time(noon_after));
    QCOMPARE(moment_at(QDateTime::fromSecsSinceEpoch(noon_after - 60), kUrumqi).hour, 12);
    QCOMPARE(moment_at(QDateTime::fromSecsSinceEpoch(noon_after + 60), kUrumqi).hour, 13);
  }

  void theDetailsTellHowTheHourCameAbout() {
    const QString line = solar_time_line(QDateTime::fromSecsSinceEpoch(k10June0605Utc), kUrumqi);
    QVERIFY2(QRegularExpression(
                 QStringLiteral("^真太阳时 11:5[0-9]（乌鲁木齐，东经87\\.6°；北京时间14:05，"
                                "经度差−2时9分36秒，均时差[+−]([0-9]+分)?[0-9]+秒）$"))
                 .match(line)
                 .hasMatch(),
             qPrintable(line));
    QCOMPARE(longitude_text(-74.0), QStringLiteral("西经74°"));
    // The hemisphere of the rounded value: no 西经0°.
    QCOMPARE(longitude_text(-0.04), QStringLiteral("东经0°"));
    QCOMPARE(longitude_text(-0.05), QStringLiteral("西经0.1°"));
    QCOMPARE(longitude_text(123.3833), QStringLiteral("东经123.4°"));
    QCOMPARE(place_text(SolarPlace{{}, 87.6}), QStringLiteral("东经87.6°"));
  }

  void aPressReadsTheSunAndSaysSo() {
    MainWindow window([] { return QDateTime::fromSecsSinceEpoch(k10June0605Utc); }, Edition(),
                      kUrumqi);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    control<QLineEdit>(&window, "Text2")->setText(QStringLiteral("王小明"));
    control<QLineEdit>(&window, "Text4")->setText(QStringLiteral("1990"));
    control<QLineEdit>(&window, "Text5")->setText(QStringLiteral("6"));
    control<QLineEdit>(&window, "Text6")->setText(QStringLiteral("15"));
    control<QLineEdit>(&window, "Text7")->setText(QStringLiteral("9"));
    QTest::mouseClick(control<QRadioButton>(&window, "Option1"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(&window, "Command4"), Qt::LeftButton);
    auto* result = control<ResultLabel>(&window, "Label10");
    // 11:5x by the sun is 午时, where the clock in Beijing says 未时: the readings differ.
    const EntryFields entries{u"王小明", u"1990", u"6", u"15", u"9", Gender::male};
    const auto text = [&](int hour) {
      const auto said = liushi(entries, Moment{2009, 6, 10, hour}, Edition());
      return QString::fromUtf16(said.data(), static_cast<qsizetype>(said.size()));
    };
    QVERIFY(text(11) != text(14));
    QCOMPARE(result->text(), text(11));
    QVERIFY(result->toolTip().contains(QStringLiteral("真太阳时 11:5")));
    QVERIFY(result->toolTip().contains(QStringLiteral("北京时间14:05")));

    window.set_place(std::nullopt);  // the clock as Beijing time again, here the machine's zone
    QVERIFY(result->text().isEmpty());
  }

  void theMenusOfferTheDialog() {
    MainWindow window([] { return k10June14h; });
    QMenu menu;
    window.add_menu_choices(&menu);
    auto* choice = menu.findChild<QAction*>(QStringLiteral("solar_time"));
    QVERIFY(choice);
    QCOMPARE(choice->text(), QStringLiteral("真太阳时…"));
  }

  void theDialogFindsAPlaceByAnyName_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("simplified") << "乌鲁木齐";
    QTest::newRow("traditional") << "烏魯木齊";
    QTest::newRow("English") << "urumqi";
    QTest::newRow("pinyin") << "Wulumuqi";
  }

  void theDialogFindsAPlaceByAnyName() {
    QFETCH(QString, typed);
    SolarTimeDialog dialog(std::nullopt);
    control<QLineEdit>(&dialog, "filter")->setText(typed);
    QCOMPARE(dialog.place(), listed(u"乌鲁木齐"));
    QVERIFY(control<QPushButton>(&dialog, "ok")->isEnabled());
  }

  void theDialogTakesALongitudeOrTheClock() {
    SolarTimeDialog dialog(kUrumqi);
    auto* longitude = control<QLineEdit>(&dialog, "longitude");
    longitude->setText(QStringLiteral("西经74"));
    QCOMPARE(dialog.place(), (SolarPlace{{}, -74.0}));
    longitude->selectAll();
    QTest::keyClicks(longitude, QStringLiteral("200"));  // typed, as a user would
    QVERIFY(!control<QPushButton>(&dialog, "ok")->isEnabled());
    control<QRadioButton>(&dialog, "beijing")->click();
    QCOMPARE(dialog.place(), std::nullopt);
    QVERIFY(control<QPushButton>(&dialog, "ok")->isEnabled());
  }

  // Every name of every place, as the list holds it and as it is typed without its capitals,
  // spaces, hyphens and apostrophes ("xian" for Xi'an), and each beginning of it, shows the place;
  // the whole name takes it, though another place's name holds it too ("xian" in Xianggang).
  void theFilterShowsEveryPlaceByEveryNameAndItsBeginnings() {
    SolarTimeDialog dialog(std::nullopt);
    auto* filter = control<QLineEdit>(&dialog, "filter");
    auto* list = control<QListWidget>(&dialog, "places");
    QStringList failures;
    for (int row = 0; row < list->count(); ++row) {
      const Place& place = places()[row];
      for (const QString& name : spellings(place)) {
        for (qsizetype length = 1; length <= name.size(); ++length) {
          filter->setText(name.left(length));
          if (list->item(row)->isHidden())
            failures << QStringLiteral("%1 hidden by \"%2\"").arg(name, name.left(length));
        }
        if (dialog.place() != solar_place(place)) {
          failures << QStringLiteral("\"%1\" took %2")
                          .arg(name,
                               dialog.place() ? dialog.place()->name : QStringLiteral("none"));
        }
      }
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral("; "))));
  }

  // A keyboard user who Tabs round the dialog, and back, and leaves with 确定 keeps what it was
  // opened with: the list, reached with no row selected, chooses nothing by being reached.
  void tabbingThroughTheDialogKeepsItsChoice_data() {
    QTest::addColumn<std::optional<SolarPlace>>("in_use");
    QTest::newRow("the clock as Beijing time") << std::optional<SolarPlace>();
    QTest::newRow("a longitude") << std::optional<SolarPlace>(SolarPlace{{}, -74.0});
    QTest::newRow("a place") << std::optional<SolarPlace>(listed(u"乌鲁木齐"));
  }

  void tabbingThroughTheDialogKeepsItsChoice() {
    QFETCH(std::optional<SolarPlace>, in_use);
    SolarTimeDialog dialog(in_use);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QString box = control<QLineEdit>(&dialog, "longitude")->text();
    QStringList reached;
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
      for (int i = 0; i < 8; ++i) {
        QTest::keyClick(QApplication::focusWidget(), key);
        reached << QApplication::focusWidget()->objectName();
        QCOMPARE(dialog.place(), in_use);
      }
    }
    QVERIFY2(reached.contains(QStringLiteral("places")), qPrintable(reached.join(u' ')));
    QCOMPARE(control<QRadioButton>(&dialog, "beijing")->isChecked(), !in_use.has_value());
    QCOMPARE(control<QLineEdit>(&dialog, "longitude")->text(), box);
    // On to 确定, and press it.
    for (int i = 0; i < 8 && QApplication::focusWidget()->objectName() != u"ok"; ++i)
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("ok"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.place(), in_use);
  }

  // A place stays chosen, by its name, until the longitude box is edited; an emptied filter
  // leaves the choice alone.
  void thePlaceStaysChosenUntilTheBoxIsEdited() {
    SolarTimeDialog dialog(std::nullopt);
    auto* filter = control<QLineEdit>(&dialog, "filter");
    auto* longitude = control<QLineEdit>(&dialog, "longitude");
    filter->setText(QStringLiteral("Xi'an"));
    QCOMPARE(dialog.place(), listed(u"西安"));
    filter->clear();
    QCOMPARE(dialog.place(), listed(u"西安"));
    QVERIFY(!control<QListWidget>(&dialog, "places")->item(0)->isHidden());
    longitude->end(false);
    QTest::keyClick(longitude, Qt::Key_Backspace);
    QCOMPARE(dialog.place(), (SolarPlace{{}, read_longitude(to_view(longitude->text())).value()}));
    QVERIFY(dialog.place()->longitude != listed(u"西安").longitude);
  }

  // Typing starts in the filter; Tab and Shift+Tab reach every control.
  void theKeyboardReachesEveryControlOfTheDialog() {
    SolarTimeDialog dialog(std::nullopt);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(QApplication::focusWidget(), control<QLineEdit>(&dialog, "filter"));
    QStringList reached;
    for (int i = 0; i < 8; ++i) {
      reached << QApplication::focusWidget()->objectName();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    for (const char* name : {"beijing", "filter", "places", "longitude", "ok", "cancel"})
      QVERIFY2(reached.contains(QLatin1String(name)), qPrintable(reached.join(u' ')));
  }

  // An open dialog follows a change of script: its words, Qt's buttons and the places' names.
  void theOpenDialogFollowsTheScript() {
    use_script(Script::simplified);
    SolarTimeDialog dialog(kUrumqi);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    struct Words {
      Script script;
      const char *title, *solar, *ok, *urumqi, *caption;
    };
    const Words scripts[] = {
        {Script::traditional, "真太陽時", "按當地真太陽時", "確定", "烏魯木齊（東經87.6°）",
         "經度（東經為正）："},
        {Script::simplified, "真太阳时", "按当地真太阳时", "确定", "乌鲁木齐（东经87.6°）",
         "经度（东经为正）："},
    };
    for (const Words& words : scripts) {
      use_script(words.script);
      QCoreApplication::sendPostedEvents();
      QCOMPARE(dialog.windowTitle(), QString::fromUtf8(words.title));
      QCOMPARE(control<QRadioButton>(&dialog, "solar")->text(), QString::fromUtf8(words.solar));
      QCOMPARE(control<QPushButton>(&dialog, "ok")->text(), QString::fromUtf8(words.ok));
      QCOMPARE(control<QListWidget>(&dialog, "places")->currentItem()->text(),
               QString::fromUtf8(words.urumqi));
      QCOMPARE(control<QLabel>(&dialog, "longitude_caption")->text(),
               QString::fromUtf8(words.caption));
      // the choice stays the place, by its simplified name, whichever script shows it
      QCOMPARE(dialog.place(), listed(u"乌鲁木齐"));
    }
  }

  // The details and the notes name the place in the script in use.
  void thePlaceIsNamedInTheScript() {
    use_script(Script::traditional);
    InstructionsWindow instructions(Edition(), kUrumqi);
    QVERIFY(instructions.painted_text().contains(QStringLiteral("現按烏魯木齊，東經87.6°計算")));
    QCOMPARE(
        solar_time_chosen(kUrumqi),
        QStringLiteral("已改用真太陽時：烏魯木齊，東經87.6°。「本時運勢」按當地真太陽時起卦。"));
    use_script(Script::simplified);
    QCOMPARE(place_text(kUrumqi), QStringLiteral("乌鲁木齐，东经87.6°"));
  }

  void notesSixAndSevenFollowThePlace() {
    InstructionsWindow instructions(Edition(), kUrumqi);
    QVERIFY(instructions.painted_text().contains(QStringLiteral("现按乌鲁木齐，东经87.6°计算")));
    QVERIFY(instructions.painted_text().contains(
        QStringLiteral("电脑时钟只需在本机所设的时区内走时准确")));
    instructions.set_place(std::nullopt);
    QVERIFY(instructions.painted_text().contains(QStringLiteral("使其与北京时间一致")));
    QVERIFY(!instructions.painted_text().contains(QStringLiteral("乌鲁木齐")));
  }
};

QTEST_MAIN(SolarTimeTest)
#include "true_solar_time_test.moc"
