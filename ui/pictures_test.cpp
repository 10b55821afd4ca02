// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the committed pictures: their pixel sizes at 1× and 2×, the icon's transparency, that
// the program carries them compiled in, and each edition's banner. Runs in the ui source folder.
#include "ui/pictures.h"

#include <QApplication>
#include <QImage>
#include <QImageReader>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "ui/instructions_window.h"
#include "ui/main_window.h"
#include "ui/window_test_support.h"

using namespace qingwu;
using namespace qingwu::ui;

namespace {

QImage rgb(const QPixmap& pixmap) { return pixmap.toImage().convertToFormat(QImage::Format_RGB32); }

// The banner's two scales with their committed renderings.
void add_scales() {
  QTest::addColumn<qreal>("ratio");
  QTest::addColumn<QString>("file");
  QTest::newRow("1x") << 1.0 << "assets/banner.jpg";
  QTest::newRow("2x") << 2.0 << "assets/banner@2x.jpg";
}

}  // namespace

class PicturesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { install_font_substitutes(); }

  void eachPictureHasItsSizeAtBothScales_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QSize>("size");
    // One picture to a row, as a table.
    // clang-format off
    QTest::newRow("banner") << "banner" << ".jpg" << QSize(211, 59);
    QTest::newRow("banner_plain") << "banner_plain" << ".jpg" << QSize(211, 59);
    QTest::newRow("carp_right") << "carp_right" << ".jpg" << QSize(79, 70);
    QTest::newRow("carp_left") << "carp_left" << ".jpg" << QSize(79, 70);
    QTest::newRow("frame") << "frame" << ".jpg" << QSize(208, 132);
    QTest::newRow("instructions_band") << "instructions_band" << ".jpg" << QSize(591, 20);
    QTest::newRow("icon") << "icon" << ".png" << QSize(80, 80);
    // clang-format on
  }

  void eachPictureHasItsSizeAtBothScales() {
    QFETCH(QString, name);
    QFETCH(QString, suffix);
    QFETCH(QSize, size);
    const QImage one("assets/" + name + suffix);
    const QImage two("assets/" + name + "@2x" + suffix);
    QCOMPARE(one.size(), size);
    QCOMPARE(two.size(), size * 2);
    // the program carries the same pictures
    QCOMPARE(QImage(":/assets/" + name + suffix).size(), size);
    QCOMPARE(picture(name, 1.0).size(), size);
    const QPixmap sharp = picture(name, 2.0);
    QCOMPARE(sharp.size(), size * 2);
    QCOMPARE(sharp.deviceIndependentSize().toSize(), size);
  }

  void photographsAreOpaqueJpegs() {
    for (const char* name :
         {"banner", "banner_plain", "carp_right", "carp_left", "frame", "instructions_band"}) {
      QImageReader reader(QString("assets/%1.jpg").arg(name));
      QCOMPARE(reader.format(), QByteArray("jpeg"));
      QVERIFY(!reader.read().hasAlphaChannel());
    }
  }

  void bannerOf2009IsTheRenderedBanner_data() { add_scales(); }

  void bannerOf2009IsTheRenderedBanner() {
    QFETCH(qreal, ratio);
    QFETCH(QString, file);
    const QPixmap drawn = banner(Edition(2009), ratio);
    QCOMPARE(drawn.devicePixelRatio(), ratio);
    QCOMPARE(drawn.toImage().convertToFormat(QImage::Format_RGB32),
             QImage(file).convertToFormat(QImage::Format_RGB32));
  }

  // Another year changes the version line and nothing else: every pixel that differs from the
  // 2009 banner lies in the line's rectangle (88, 40, 40 × 16 at 1×).
  void bannerOfEveryOtherYearDiffersOnlyInTheVersionLine_data() { add_scales(); }

  void bannerOfEveryOtherYearDiffersOnlyInTheVersionLine() {
    QFETCH(qreal, ratio);
    QFETCH(QString, file);
    const QImage own = QImage(file).convertToFormat(QImage::Format_RGB32);
    const QRect line(88, 40, 40, 16);
    const QRect scaled(line.topLeft() * ratio, line.size() * ratio);
    for (int year = Edition::kFirstYear; year <= Edition::kLastYear; ++year) {
      if (year == 2009) continue;
      const QPixmap drawn = banner(Edition(year), ratio);
      QCOMPARE(drawn.devicePixelRatio(), ratio);
      const QImage other = drawn.toImage().convertToFormat(QImage::Format_RGB32);
      QCOMPARE(other.size(), own.size());
      bool differs = false;
      for (int y = 0; y < own.height(); ++y)
        for (int x = 0; x < own.width(); ++x) {
          if (own.pixel(x, y) == other.pixel(x, y)) continue;
          QVERIFY2(scaled.contains(x, y),
                   qPrintable(QStringLiteral("%1: (%2, %3)").arg(year).arg(x).arg(y)));
          differs = true;
        }
      QVERIFY2(differs, qPrintable(QString::number(year)));
    }
  }

  // Each banner names its own year: none looks like the one of the year before.
  void bannerOfEachYearDiffersFromTheYearBefore_data() { add_scales(); }

  void bannerOfEachYearDiffersFromTheYearBefore() {
    QFETCH(qreal, ratio);
    QImage previous = banner(Edition(Edition::kFirstYear), ratio).toImage();
    for (int year = Edition::kFirstYear + 1; year <= Edition::kLastYear; ++year) {
      const QImage drawn = banner(Edition(year), ratio).toImage();
      QVERIFY2(drawn != previous, qPrintable(QString::number(year)));
      previous = drawn;
    }
  }

  // The 2026 version line is written in the dark red of the 2009 one, in about as much ink.
  void bannerOf2026HasItsVersionLineInRed_data() { add_scales(); }

  void bannerOf2026HasItsVersionLineInRed() {
    QFETCH(qreal, ratio);
    QFETCH(QString, file);
    const auto red_pixels = [ratio](const QImage& image) {
      int count = 0;
      for (int y = int(40 * ratio); y < int(56 * ratio); ++y)
        for (int x = int(88 * ratio); x < int(128 * ratio); ++x) {
          const QColor c = image.pixelColor(x, y);
          count += c.red() - c.green() >= 60 && c.red() - c.blue() >= 60 && c.red() < 200;
        }
      return count;
    };
    const int own = red_pixels(QImage(file));
    const int other = red_pixels(banner(Edition(2026), ratio).toImage());
    QVERIFY2(own >= 20 * ratio * ratio, qPrintable(QString::number(own)));
    QVERIFY2(other >= own * 3 / 4 && other <= own * 5 / 4,
             qPrintable(QStringLiteral("2009: %1, 2026: %2").arg(own).arg(other)));
  }

  // 版 ends every version line: in 2026 it stands where it stands in 2009, to a quarter pixel.
  void bannerOf2026WritesItsVersionLineWhere2009Does_data() { add_scales(); }

  void bannerOf2026WritesItsVersionLineWhere2009Does() {
    QFETCH(qreal, ratio);
    QFETCH(QString, file);
    // the centre of the red ink of 版, in pixels at 1×
    const auto centre = [ratio](const QImage& image) {
      qreal weight = 0;
      QPointF sum;
      for (int y = int(40 * ratio); y < int(56 * ratio); ++y)
        for (int x = int(112 * ratio); x < int(124 * ratio); ++x) {
          const QColor c = image.pixelColor(x, y);
          const int red = c.red() - c.green();
          if (red <= 20) continue;
          weight += red;
          sum += QPointF(x, y) * red;
        }
      return sum / weight / ratio;
    };
    const QPointF own = centre(QImage(file));
    const QPointF other = centre(banner(Edition(2026), ratio).toImage());
    QVERIFY2(qAbs(other.x() - own.x()) < 0.25 && qAbs(other.y() - own.y()) < 0.25,
             qPrintable(QStringLiteral("2009: (%1, %2), 2026: (%3, %4)")
                            .arg(own.x())
                            .arg(own.y())
                            .arg(other.x())
                            .arg(other.y())));
  }

  // A window moved to a screen of twice the scale shows the 2× pictures, and back again the 1×
  // ones. Run with the offscreen platform's two screens (two_screens.json); skipped on one.
  void picturesFollowTheScreenTheWindowIsOn() {
    QScreen *standard = nullptr, *twice = nullptr;
    for (QScreen* screen : QGuiApplication::screens())
      (screen->devicePixelRatio() > 1 ? twice : standard) = screen;
    if (!standard || !twice)
      QSKIP("one scale: run with -platform offscreen:configfile=two_screens.json");
    MainWindow window([] { return testing::k10June14h; });
    InstructionsWindow instructions;
    for (QWidget* shown : {static_cast<QWidget*>(&window), static_cast<QWidget*>(&instructions)}) {
      shown->move(standard->geometry().topLeft() + QPoint(40, 40));
      shown->show();
      QVERIFY(QTest::qWaitForWindowExposed(shown));
    }
    QWidget* carp = window.findChild<QWidget*>(QStringLiteral("Image1"));
    QVERIFY(carp);
    for (const qreal ratio : {1.0, 2.0, 1.0}) {
      for (QWidget* shown : {static_cast<QWidget*>(&window), static_cast<QWidget*>(&instructions)})
        shown->windowHandle()->setScreen(ratio > 1 ? twice : standard);
      QTRY_COMPARE(window.devicePixelRatioF(), ratio);
      QTRY_COMPARE(instructions.devicePixelRatioF(), ratio);
      const QString where = QStringLiteral("at %1x").arg(ratio);
      QVERIFY2(rgb(window.grab(QRect(0, 0, 211, 59))) == rgb(banner(Edition(), ratio)),
               qPrintable(where));
      QVERIFY2(rgb(carp->grab()) == rgb(picture(QStringLiteral("carp_right"), ratio)),
               qPrintable(where));
      const QPixmap band = picture(QStringLiteral("instructions_band"), ratio);
      const QImage page = rgb(instructions.grab());
      QVERIFY2(
          page.copy(0, page.height() - band.height(), band.width(), band.height()) == rgb(band),
          qPrintable(where));
    }
  }

  void iconIsSeeThroughOutsideItsBlueGround() {
    for (const QString& file :
         {QStringLiteral("assets/icon.png"), QStringLiteral("assets/icon@2x.png"),
          QStringLiteral("assets/icons/16.png"), QStringLiteral("assets/icons/256.png")}) {
      const QImage icon(file);
      QVERIFY2(icon.hasAlphaChannel(), qPrintable(file));
      QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
      QCOMPARE(qAlpha(icon.pixel(icon.width() / 2, icon.height() / 2)), 255);
    }
  }

  void themeIconsAndTheWindowsIconCoverTheUsualSizes() {
    // The Windows program carries the .ico as a resource and leaves Qt's reader of it out.
    if (!QImageReader::supportedImageFormats().contains("ico"))
      QSKIP("this Qt reads no .ico files (the Windows one, built without them)");
    QImageReader ico("assets/icons/qingwu-guali.ico");
    QCOMPARE(ico.imageCount(), 7);
    QList<int> ico_sizes;
    for (int i = 0; i < ico.imageCount(); ++i) {
      QVERIFY(ico.jumpToImage(i));
      ico_sizes << ico.read().width();
    }
    std::sort(ico_sizes.begin(), ico_sizes.end());
    QCOMPARE(ico_sizes, (QList<int>{16, 24, 32, 48, 64, 128, 256}));
    for (int size : {16, 24, 32, 48, 64, 128, 256})
      QCOMPARE(QImage(QString("assets/icons/%1.png").arg(size)).size(), QSize(size, size));
  }
};

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
