// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the instructions window: its name and size, the page it draws from the notes of its
// edition, how the page sits in a resized window, what a screen reader reads, and Escape.
#include "ui/instructions_window.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QTest>

#include "ui/accessibility.h"
#include "ui/pictures.h"
#include "ui/translations.h"
#include "ui/version.h"

using namespace qingwu;
using namespace qingwu::ui;

namespace {

// The notes as the 2009 page has them; note 8 (index 7) names the edition.
const QStringList k2009Notes = {
    QStringLiteral(
        "1、本程序预测本年、本月、本日、本时运势，随时可查，精确到时辰。程序只有一个可执行"
        "文件，放在桌面上即可运行，无需安装。"),
    QStringLiteral("2、建议每天早晨运行一次，预知当天运势：吉时宜动，凶时宜静，以趋吉避凶。"),
    QStringLiteral("3、姓名须正确输入。繁体字姓名请右键单击横幅，改用“繁體”计算笔画。"),
    QStringLiteral("4、出生日期按公历填写；“时”一栏填出生时的钟点，例如9时15分出生，填9。"),
    QStringLiteral("5、“本时运势”指当前时辰的运势。一天分十二个时辰，每个时辰两小时，如23时至1时为"
                   "子时，11时至13时为午时。"),
    QStringLiteral("6、“本时运势”的时辰以当地真太阳时为准，与北京时间（东经120°的标准时）略有差异。"
                   "例如：沈阳（东经123°23′）在北京时间上加13分32秒，北京市区（东经116°28′）减14分"
                   "8秒，武汉（东经114°20′）减22分40秒，其他地方依此类推。"),
    QStringLiteral("7、使用前请先校准电脑时钟，使其与北京时间一致。"),
    QStringLiteral("8、本版适用于2009年1月26日（农历己丑年正月初一）至2009年12月31日。"),
    QStringLiteral("9、姓名、出生日期等各项资料，请完整、准确地填写。"),
    QStringLiteral("10、如有问题或建议，欢迎到本程序的项目主页提出。"),
};

// What the window shows, at the given size (its own when empty).
QImage shown(Edition edition = Edition(), QSize size = {}) {
  InstructionsWindow window(edition);
  if (size.isValid()) window.resize(size);
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) qFatal("the instructions window was not exposed");
  return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

int dark_pixels(const QImage& image, const QRect& area) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) count += qGray(image.pixel(x, y)) < 128;
  return count;
}

bool all_white(const QImage& image, const QRect& area) {
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (image.pixel(x, y) != qRgb(255, 255, 255)) return false;
  return true;
}

}  // namespace

class InstructionsWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    install_font_substitutes();
    install_accessibility();
  }

  void isNamedAndSizedToItsPicture() {
    InstructionsWindow window;
    QCOMPARE(window.objectName(), QStringLiteral("form1"));
    QCOMPARE(window.windowTitle(), QStringLiteral("《%1》使用说明").arg(kProgramName));
    QCOMPARE(window.size(), QSize(591, 393));
    QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window.testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(window.windowIcon().availableSizes().contains(QSize(80, 80)));
    QVERIFY(window.children().isEmpty());  // no controls, only the picture
  }

  void showsAPageOfTheWindowsSize() { QCOMPARE(shown().size(), QSize(591, 393)); }

  void bandAlongTheBottomIsTheBandPicture() {
    const QImage band = picture(QStringLiteral("instructions_band"), 1.0)
                            .toImage()
                            .convertToFormat(QImage::Format_RGB32);
    QCOMPARE(band.size(), QSize(591, 20));
    QCOMPARE(shown().copy(0, 373, 591, 20), band);
  }

  void inkLiesWhereTheTextIs_data() {
    QTest::addColumn<QRect>("area");
    // the title's characters, 46 pixels apart, centred on the page
    QTest::newRow("title 使") << QRect(212, 18, 29, 30);
    QTest::newRow("title 用") << QRect(258, 18, 29, 30);
    QTest::newRow("title 说") << QRect(304, 18, 29, 30);
    QTest::newRow("title 明") << QRect(350, 18, 29, 30);
    // notes: first lines start after the indent, wrapped lines at the margin, lines run to the
    // right margin when they wrap
    QTest::newRow("note 1, number") << QRect(47, 68, 14, 16);
    QTest::newRow("note 5, end of its wrapped line") << QRect(560, 176, 12, 16);
    QTest::newRow("note 1, second line at the margin") << QRect(19, 89, 14, 16);
    QTest::newRow("note 6, third line at the margin") << QRect(19, 256, 14, 16);
    QTest::newRow("note 8") << QRect(47, 298, 430, 16);
    QTest::newRow("note 10, number") << QRect(47, 342, 21, 16);
  }

  void inkLiesWhereTheTextIs() {
    QFETCH(QRect, area);
    const int dark = dark_pixels(shown(), area);
    QVERIFY2(dark >= 10, qPrintable(QStringLiteral("%1 dark pixels").arg(dark)));
  }

  void pageStaysWhiteWhereNoTextIs_data() {
    QTest::addColumn<QRect>("area");
    QTest::newRow("left margin") << QRect(0, 0, 19, 373);
    QTest::newRow("right margin") << QRect(572, 0, 19, 373);
    QTest::newRow("above the title") << QRect(0, 0, 591, 18);
    QTest::newRow("left of the title") << QRect(0, 0, 210, 60);
    QTest::newRow("right of the title") << QRect(380, 0, 211, 60);
    QTest::newRow("between 使 and 用") << QRect(242, 15, 15, 35);
    QTest::newRow("between 说 and 明") << QRect(334, 15, 15, 35);
    QTest::newRow("between the title and the notes") << QRect(0, 48, 591, 20);
    QTest::newRow("indent of note 1") << QRect(19, 66, 28, 20);
    QTest::newRow("indent of note 8") << QRect(19, 296, 28, 20);
    QTest::newRow("indent of note 10") << QRect(19, 340, 28, 20);
    QTest::newRow("below the notes") << QRect(0, 361, 591, 12);
  }

  void pageStaysWhiteWhereNoTextIs() {
    QFETCH(QRect, area);
    QVERIFY(all_white(shown(), area));
  }

  // Note 8 names the edition; nothing else on the page changes with it.
  void editionsDifferOnlyInTheLineOfNoteEight_data() {
    QTest::addColumn<int>("year");
    QTest::newRow("1901") << 1901;
    QTest::newRow("2026") << 2026;
    QTest::newRow("2099") << 2099;
  }

  void editionsDifferOnlyInTheLineOfNoteEight() {
    QFETCH(int, year);
    const QImage own = shown(Edition(2009));
    const QImage other = shown(Edition(year));
    QCOMPARE(other.size(), own.size());
    bool differs = false;
    for (int y = 0; y < own.height(); ++y) {
      const bool row_differs = own.copy(0, y, own.width(), 1) != other.copy(0, y, own.width(), 1);
      if (row_differs) QVERIFY2(y >= 296 && y < 318, qPrintable(QStringLiteral("row %1").arg(y)));
      differs = differs || row_differs;
    }
    QVERIFY(differs);
  }

  void enlargingShowsTheButtonFaceBesideThePicture() {
    InstructionsWindow window;
    window.resize(700, 500);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage enlarged = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QColor face = window.palette().color(QPalette::Button);
    QCOMPARE(enlarged.pixelColor(650, 100), face);
    QCOMPARE(enlarged.pixelColor(100, 450), face);
    QCOMPARE(enlarged.pixelColor(650, 450), face);
    QCOMPARE(enlarged.copy(0, 0, 591, 393), shown());  // at the corner, not scaled
  }

  void shrinkingCropsThePicture() {
    const QImage shrunk = shown(Edition(), QSize(300, 200));
    QCOMPARE(shrunk, shown().copy(0, 0, 300, 200));
  }

  void screenReadersReadTheTitleAndTheTenNotes_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("note_eight");
    QTest::newRow("2009")
        << 2009
        << QStringLiteral("8、本版适用于2009年1月26日（农历己丑年正月初一）至2009年12月31日。");
    QTest::newRow("2026")
        << 2026
        << QStringLiteral("8、本版适用于2026年2月17日（农历丙午年正月初一）至2026年12月31日。");
  }

  void screenReadersReadTheTitleAndTheTenNotes() {
    QFETCH(int, year);
    QFETCH(QString, note_eight);
    InstructionsWindow window{Edition(year)};
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&window);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Window);
    QAccessibleTextInterface* text = accessible->textInterface();
    QVERIFY(text);
    QStringList expected = QStringList{QStringLiteral("使用说明")} + k2009Notes;
    expected[8] = note_eight;
    QCOMPARE(text->text(0, text->characterCount()).split(QLatin1Char('\n')), expected);
  }

  // A change of script redraws an open window: its title, its page and what a screen reader
  // reads; note 3 tells, in each script, how traditional characters are counted.
  void anOpenWindowFollowsTheScript() {
    use_script(Script::simplified);
    InstructionsWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage simplified_page = window.grab().toImage();
    use_script(Script::traditional);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(window.windowTitle(), QStringLiteral("《青梧卦曆》使用說明"));
    const QStringList read = window.painted_text().split(u'\n');
    QCOMPARE(read[0], QStringLiteral("使用說明"));
    QCOMPARE(read[3],
             QStringLiteral("3、姓名須正確輸入。繁體字姓名按繁體字筆畫計算，簡體、繁體均可輸入。"));
    QCOMPARE(read[9], QStringLiteral("9、姓名、出生日期等各項資料，請完整、準確地填寫。"));
    QVERIFY(window.grab().toImage() != simplified_page);
    // note 3 still fits its one line: note 4 starts where it did
    const auto note_four_box = [&] {
      return window.painted_character_box(window.painted_text().indexOf(QStringLiteral("4、")));
    };
    const QRect traditional_box = note_four_box();
    use_script(Script::simplified);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(window.windowTitle(), QStringLiteral("《%1》使用说明").arg(kProgramName));
    QCOMPARE(window.painted_text().split(u'\n').mid(1), k2009Notes);
    QCOMPARE(window.grab().toImage(), simplified_page);
    QCOMPARE(note_four_box(), traditional_box);
  }

  void reviewWalksTheNotesLineByLineWhereThePageDrawsThem() {
    InstructionsWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage page = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QAccessibleTextInterface* text =
        QAccessible::queryAccessibleInterface(&window)->textInterface();
    const QPoint corner = window.mapToGlobal(QPoint());
    QStringList lines;
    int start = 0, end = 0, last_top = -1;
    for (int offset = 0; offset < text->characterCount(); offset = end) {
      lines << text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end);
      QCOMPARE(start, offset);
      const int top = text->characterRect(start).top() - corner.y();
      QVERIFY2(top > last_top, qPrintable(lines.last()));  // each line below the one before
      last_top = top;
      for (int i = start; i < end; ++i) {
        const QRect box = text->characterRect(i).translated(-corner);
        QCOMPARE(box.top(), top + 0);
        QVERIFY(page.rect().contains(box));
        if (text->text(i, i + 1).front().isLetterOrNumber())
          QVERIFY2(dark_pixels(page, box) > 0, qPrintable(text->text(i, i + 1)));
      }
    }
    QCOMPARE(lines.join(QString()), text->text(0, text->characterCount()));
    QCOMPARE(lines[0], QStringLiteral("使用说明\n"));
    // note 1 runs over two lines of the page
    QVERIFY(lines[1].startsWith(QStringLiteral("1、本程序预测本年")));
    QVERIFY(!lines[1].contains(QStringLiteral("无需安装")));
    QVERIFY(lines[2].endsWith(QStringLiteral("无需安装。\n")));
    QVERIFY(lines[3].startsWith(QStringLiteral("2、建议每天早晨")));
  }

  void escapeClosesTheWindowAndOtherKeysDoNot_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("closes");
    QTest::newRow("Escape") << int(Qt::Key_Escape) << true;
    QTest::newRow("A") << int(Qt::Key_A) << false;
    QTest::newRow("Return") << int(Qt::Key_Return) << false;
  }

  void escapeClosesTheWindowAndOtherKeysDoNot() {
    QFETCH(int, key);
    QFETCH(bool, closes);
    QPointer<InstructionsWindow> window = new InstructionsWindow;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTest::keyClick(window, Qt::Key(key));
    if (closes) {
      QTRY_VERIFY(window.isNull());  // closing deletes it
    } else {
      QTest::qWait(50);
      QVERIFY(!window.isNull());
      QVERIFY(window->isVisible());
      delete window;
    }
  }
};

QTEST_MAIN(InstructionsWindowTest)
#include "instructions_window_test.moc"
