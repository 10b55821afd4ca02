// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the drawn hexagrams, the details window and the picture of a reading: the segments
// stand where the lines say at 1× and 2×, the window opens from the result's menu and by Enter,
// the picture and its words reach the clipboard, and a message offers nothing to draw or copy.
#include "ui/details_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "ui/accessibility.h"
#include "ui/hexagram_drawing.h"
#include "ui/main_window.h"
#include "ui/pictures.h"
#include "ui/reading_card.h"
#include "ui/result_label.h"
#include "ui/translations.h"
#include "ui/window_test_support.h"

using namespace qingwu;
using namespace qingwu::ui;
using namespace qingwu::ui::testing;

namespace {

bool is_ink(QRgb pixel) { return qGray(pixel) < 96; }
bool is_background(QRgb pixel, QRgb background) { return pixel == background; }
bool is_red(QRgb pixel) {
  return qRed(pixel) > qGreen(pixel) + 50 && qRed(pixel) > qBlue(pixel) + 50;
}

}  // namespace

class DetailsWindowTest : public QObject {
  Q_OBJECT

  std::unique_ptr<MainWindow> window_;
  QDateTime now_ = k10June14h;

  template <typename T>
  T* control(const char* name) {
    return testing::control<T>(window_.get(), name);
  }
  ResultLabel* result() { return control<ResultLabel>("Label10"); }
  // 王小明's reading of the day at 10 June 2009 14:05: 比, its top line moving (686).
  void cast_the_worked_example() {
    control<QLineEdit>("Text2")->setText(QStringLiteral("王小明"));
    control<QLineEdit>("Text4")->setText(QStringLiteral("1990"));
    control<QLineEdit>("Text5")->setText(QStringLiteral("6"));
    control<QLineEdit>("Text6")->setText(QStringLiteral("15"));
    control<QLineEdit>("Text7")->setText(QStringLiteral("9"));
    QTest::mouseClick(control<QRadioButton>("Option1"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>("Command3"), Qt::LeftButton);
    QCOMPARE(result()->text(), reading(686));
  }
  // The result's menu, as a right-click opens it.
  std::unique_ptr<QMenu> menu() {
    return std::unique_ptr<QMenu>(result()->create_context_menu(nullptr));
  }
  static QAction* choice(QMenu& menu, const char* name) {
    auto* action = menu.findChild<QAction*>(QLatin1String(name));
    if (!action) qFatal("no choice %s", name);
    return action;
  }
  QString announced() { return control<Announcer>("announcer")->accessibleName(); }

 private slots:
  void initTestCase() {
    install_font_substitutes();
    install_accessibility();
  }

  void init() {
    now_ = k10June14h;
    use_script(Script::simplified);
    window_ = std::make_unique<MainWindow>([this] { return now_; });
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    QGuiApplication::clipboard()->clear();
  }

  void cleanup() {
    if (window_->details()) delete window_->details();
    window_.reset();
  }

  void segmentsStandWhereTheLinesSay_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("1x") << 1.0;
    QTest::newRow("2x") << 2.0;
  }

  // 比 上六 (686): 比 below 坎 over 坤, 互卦 剥, 变卦 观, from the bottom line up. A yin line's
  // gap is background and a yang line's middle is ink; both ends of every line are ink.
  void segmentsStandWhereTheLinesSay() {
    QFETCH(qreal, ratio);
    HexagramDrawing drawing;
    drawing.set_code({6, 8, 6}, Script::simplified);
    QCOMPARE(drawing.accessibleName(), QStringLiteral("本卦比，上六动；互卦剥；变卦观"));
    QImage image(drawing.size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    const QRgb background = drawing.palette().color(QPalette::Window).rgb();
    image.fill(background);
    drawing.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    const char* const kLines[] = {"000010", "000001", "000011"};
    const auto at = [&](QPointF logical) { return image.pixel((logical * ratio).toPoint()); };
    for (int figure = 0; figure < 3; ++figure) {
      for (int line = 1; line <= 6; ++line) {
        const QRectF box = figure_line_box(figure, line, 1);
        const bool yang = kLines[figure][line - 1] == '1';
        const QString where = QStringLiteral("figure %1 line %2").arg(figure).arg(line);
        QVERIFY2(yang ? is_ink(at(box.center())) : is_background(at(box.center()), background),
                 qPrintable(where));
        QVERIFY2(is_ink(at(QPointF(box.left() + 3, box.center().y()))), qPrintable(where));
        QVERIFY2(is_ink(at(QPointF(box.right() - 3, box.center().y()))), qPrintable(where));
        // Between this line and the next one up: background.
        if (line < 6)
          QVERIFY2(is_background(at(QPointF(box.center().x(), box.top() - 4)), background),
                   qPrintable(where));
      }
    }
    // The mark of the moving top line, a red ×, right of it, and none right of the others.
    const auto red_right_of = [&](int line) {
      const QRectF box = figure_line_box(0, line, 1);
      int red = 0;
      for (int y = qFloor((box.top() - 3) * ratio); y < qCeil((box.bottom() + 3) * ratio); ++y)
        for (int x = qFloor(box.right() * ratio); x < qCeil((box.right() + 24) * ratio); ++x)
          red += is_red(image.pixel(x, y));
      return red;
    };
    QVERIFY(red_right_of(6) > 4 * ratio);
    for (int line = 1; line <= 5; ++line) QCOMPARE(red_right_of(line), 0);
  }

  void detailsWindowOpensFromTheMenuAndByEnter() {
    cast_the_worked_example();
    auto opened = menu();
    QVERIFY(choice(*opened, "details")->isEnabled());
    QCOMPARE(choice(*opened, "details")->text(), QStringLiteral("起卦详情…"));
    choice(*opened, "details")->trigger();
    QPointer<DetailsWindow> details = window_->details();
    QVERIFY(details);
    QVERIFY(QTest::qWaitForWindowExposed(details));
    QCOMPARE(details->windowTitle(), QStringLiteral("起卦详情"));
    QCOMPARE(testing::control<HexagramDrawing>(details, "hexagram_drawing")->accessibleName(),
             QStringLiteral("本卦比，上六动；互卦剥；变卦观"));
    auto* text = testing::control<QLabel>(details, "details_text");
    QCOMPARE(text->text(), result()->toolTip());
    QVERIFY(text->textInteractionFlags() & Qt::TextSelectableByMouse);
    // The drawing stands above the text.
    QVERIFY(testing::control<HexagramDrawing>(details, "hexagram_drawing")->geometry().bottom() <
            text->geometry().top());
    // Single: the menu again brings the same window.
    choice(*menu(), "details")->trigger();
    QCOMPARE(window_->details(), details.data());
    // Escape closes it.
    QTest::keyClick(details, Qt::Key_Escape);
    QTRY_VERIFY(!details);

    // Enter on the focused result opens it again.
    window_->activateWindow();
    result()->setFocus();
    QTest::keyClick(result(), Qt::Key_Return);
    QVERIFY(window_->details());
    QVERIFY(window_->details()->isVisible());
    // The main window kept its size: the details are a window of their own.
    QCOMPARE(window_->size(), QSize(211, 514));
  }

  void copyAsPicturePutsTheImageAndTheWordsOnTheClipboard_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("menu") << "menu";
    QTest::newRow("Ctrl+Shift+C") << "keys";
    QTest::newRow("details window") << "button";
  }

  void copyAsPicturePutsTheImageAndTheWordsOnTheClipboard() {
    QFETCH(QString, how);
    cast_the_worked_example();
    if (how == QLatin1String("menu")) {
      auto opened = menu();
      QCOMPARE(choice(*opened, "copy_picture")->text(), QStringLiteral("复制为图片"));
      QCOMPARE(choice(*opened, "copy_picture")->toolTip(),
               QStringLiteral("图片不含姓名、出生日期与性别。"));
      choice(*opened, "copy_picture")->trigger();
    } else if (how == QLatin1String("keys")) {
      result()->setFocus();
      QTest::keyClick(result(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    } else {
      window_->show_details();
      QTest::mouseClick(testing::control<QPushButton>(window_->details(), "copy_picture"),
                        Qt::LeftButton);
      QCOMPARE(testing::control<Announcer>(window_->details(), "announcer")->accessibleName(),
               QStringLiteral("已复制为图片。"));
    }
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data);
    QVERIFY(data->hasImage());
    const QImage card = qvariant_cast<QImage>(data->imageData());
    QCOMPARE(card.width(), 1080);
    QVERIFY(card.height() > 1080 / 2);
    QVERIFY(data->data(QStringLiteral("image/png")).startsWith("\x89PNG"));
    QCOMPARE(data->text(), QStringLiteral("本日运势 · 2009年6月10日 · 2009版\n") + reading(686) +
                               QStringLiteral("\n青梧卦历"));
    // Nothing of the person.
    QVERIFY(!data->text().contains(QStringLiteral("王小明")));
    QVERIFY(!data->text().contains(QStringLiteral("1990")));
    if (how != QLatin1String("button")) QCOMPARE(announced(), QStringLiteral("已复制为图片。"));
  }

  void aMessageOffersNothingToDrawOrCopy_data() {
    QTest::addColumn<bool>("coverage");
    QTest::newRow("coverage message") << true;
    QTest::newRow("entry message") << false;
  }

  void aMessageOffersNothingToDrawOrCopy() {
    QFETCH(bool, coverage);
    // A reading first, with its details open: the message that follows closes them.
    cast_the_worked_example();
    window_->show_details();
    QPointer<DetailsWindow> details = window_->details();
    QVERIFY(details);
    if (coverage) {
      now_ = QDateTime(QDate(2010, 3, 1), QTime(9, 0));
    } else {
      control<QLineEdit>("Text4")->clear();
    }
    QTest::mouseClick(control<QPushButton>("Command3"), Qt::LeftButton);
    QVERIFY(result()->text() != reading(686));
    QVERIFY(!result()->text().isEmpty());
    QTRY_VERIFY(!details);
    QVERIFY(!window_->shared_reading());
    auto opened = menu();
    QVERIFY(!choice(*opened, "details")->isEnabled());
    QVERIFY(!choice(*opened, "copy_picture")->isEnabled());
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    result()->setFocus();
    QTest::keyClick(result(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(result(), Qt::Key_Return);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasImage());
    QVERIFY(!window_->details());
  }

  // A change of script empties the result: the details, which spoke of it, close.
  void theDetailsCloseWithTheResult() {
    cast_the_worked_example();
    window_->show_details();
    QPointer<DetailsWindow> details = window_->details();
    window_->set_script(Script::traditional);
    QTRY_VERIFY(!details);
    QVERIFY(!window_->shared_reading());
  }

  void coversLineSaysWhatTheForecastCovers_data() {
    QTest::addColumn<int>("horizon");
    QTest::addColumn<bool>("traditional");
    QTest::addColumn<QString>("expected");
    QTest::newRow("year") << int(Horizon::year) << false
                          << QStringLiteral("本年运势 · 2009年（己丑） · 2009版");
    QTest::newRow("month") << int(Horizon::month) << false
                           << QStringLiteral("本月运势 · 农历五月 · 2009版");
    QTest::newRow("day") << int(Horizon::day) << false
                         << QStringLiteral("本日运势 · 2009年6月10日 · 2009版");
    QTest::newRow("double-hour") << int(Horizon::double_hour) << false
                                 << QStringLiteral("本时运势 · 2009年6月10日 未时 · 2009版");
    QTest::newRow("double-hour 繁體") << int(Horizon::double_hour) << true
                                      << QStringLiteral("本時運勢 · 2009年6月10日 未時 · 2009版");
    QTest::newRow("month 繁體") << int(Horizon::month) << true
                                << QStringLiteral("本月運勢 · 農曆五月 · 2009版");
  }

  void coversLineSaysWhatTheForecastCovers() {
    QFETCH(int, horizon);
    QFETCH(bool, traditional);
    QFETCH(QString, expected);
    const Script script = traditional ? Script::traditional : Script::simplified;
    use_script(script);
    const Moment moment{2009, 6, 10, 14};
    const EntryFields entries{u"王小明", u"1990", u"6", u"15", u"9", Gender::male};
    const Casting c = cast(Horizon(horizon), entries, moment, Edition(), script);
    QCOMPARE(covers_line(Horizon(horizon), c, moment, Edition(), std::nullopt, script), expected);
    use_script(Script::simplified);
  }

  void coversLineNamesThePlaceWhoseSunItFollows() {
    const Moment moment{2026, 12, 14, 16};
    const Edition edition(2026);
    const EntryFields entries{u"王小明", u"1990", u"6", u"15", u"9", Gender::male};
    const Casting c = cast(Horizon::double_hour, entries, moment, edition);
    QCOMPARE(covers_line(Horizon::double_hour, c, moment, edition,
                         SolarPlace{QStringLiteral("乌鲁木齐"), 87.6}, Script::simplified),
             QStringLiteral("本时运势 · 2026年12月14日 申时 · 乌鲁木齐真太阳时 · 2026版"));
    QCOMPARE(covers_line(Horizon::day, c, moment, edition, SolarPlace{QString(), -74.0},
                         Script::simplified),
             QStringLiteral("本日运势 · 2026年12月14日 · 西经74°真太阳时 · 2026版"));
  }

  // The card's banner carries the edition's year in its version line, as the window's does.
  void cardCarriesTheEditionsBanner() {
    const auto banner_of = [](int year) {
      const QPixmap large = large_banner(Edition(year));
      const QImage small = banner(Edition(year), 1.0).toImage();
      return std::pair(
          large.toImage().scaled(small.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
          small);
    };
    const auto [large_2026, small_2026] = banner_of(2026);
    const auto [large_2009, small_2009] = banner_of(2009);
    QCOMPARE(large_banner(Edition(2026)).size(), QSize(844, 236));
    // The version line, in the banner's red, stands in the same place at both sizes.
    const QRect version(80, 46, 52, 11);
    const auto red_in = [&](const QImage& image) {
      int red = 0;
      for (int y = version.top(); y <= version.bottom(); ++y)
        for (int x = version.left(); x <= version.right(); ++x) red += is_red(image.pixel(x, y));
      return red;
    };
    QVERIFY(red_in(small_2026) > 20);
    QVERIFY(red_in(large_2026) > 20);
    QVERIFY(red_in(large_2009) > 20);
    QVERIFY(large_2026 != large_2009);
  }

  // The window with its drawing shows within 5 ms and the card is made within 50 ms: the best of
  // a few tries, so that a busy machine does not decide. The figures are an optimised build's on
  // the machine itself: a build with assertions and sanitizers, or one under wine, is not timed.
  void detailsShowAndCardIsMadeQuickly() {
#if !defined(NDEBUG) || defined(Q_OS_WIN)
    QSKIP("timed only in an optimised native build");
#endif
    cast_the_worked_example();
    const SharedReading shared = *window_->shared_reading();
    qint64 best_window = std::numeric_limits<qint64>::max();
    qint64 best_card = best_window;
    for (int i = 0; i < 5; ++i) {
      QElapsedTimer timer;
      timer.start();
      auto* details = new DetailsWindow;
      details->show_reading(shared, result()->toolTip());
      details->show();
      details->repaint();
      best_window = std::min(best_window, timer.nsecsElapsed());
      delete details;
      timer.restart();
      const QImage card = reading_card(shared);
      best_card = std::min(best_card, timer.nsecsElapsed());
      QCOMPARE(card.width(), 1080);
    }
    qInfo("details window shown in %.2f ms, card made in %.2f ms", best_window / 1e6,
          best_card / 1e6);
    QVERIFY(best_window < 5'000'000);
    QVERIFY(best_card < 50'000'000);
  }
};

QTEST_MAIN(DetailsWindowTest)
#include "details_window_test.moc"
