// Tests of the committed pictures: their pixel sizes at 1× and 2×, the icon's transparency, and
// that the program carries them compiled in. Runs in the ui source folder.
#include <QApplication>
#include <QImage>
#include <QImageReader>
#include <QTest>

#include "ui/pictures.h"

using namespace qingwu::ui;

class PicturesTest : public QObject {
  Q_OBJECT

 private slots:
  void eachPictureHasItsSizeAtBothScales_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QSize>("size");
    QTest::newRow("banner") << "banner" << ".jpg" << QSize(211, 59);
    QTest::newRow("banner_plain") << "banner_plain" << ".jpg" << QSize(211, 59);
    QTest::newRow("carp_right") << "carp_right" << ".jpg" << QSize(79, 70);
    QTest::newRow("carp_left") << "carp_left" << ".jpg" << QSize(79, 70);
    QTest::newRow("frame") << "frame" << ".jpg" << QSize(208, 132);
    QTest::newRow("instructions") << "instructions" << ".jpg" << QSize(591, 393);
    QTest::newRow("instructions_band") << "instructions_band" << ".jpg" << QSize(591, 20);
    QTest::newRow("icon") << "icon" << ".png" << QSize(80, 80);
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
    for (const char* name : {"banner", "banner_plain", "carp_right", "carp_left", "frame",
                             "instructions", "instructions_band"}) {
      QImageReader reader(QString("assets/%1.jpg").arg(name));
      QCOMPARE(reader.format(), QByteArray("jpeg"));
      QVERIFY(!reader.read().hasAlphaChannel());
    }
  }

  void iconIsSeeThroughOutsideItsBlueGround() {
    for (const QString& file : {QStringLiteral("assets/icon.png"), QStringLiteral("assets/icon@2x.png"),
                                QStringLiteral("assets/icons/16.png"),
                                QStringLiteral("assets/icons/256.png")}) {
      const QImage icon(file);
      QVERIFY2(icon.hasAlphaChannel(), qPrintable(file));
      QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
      QCOMPARE(qAlpha(icon.pixel(icon.width() / 2, icon.height() / 2)), 255);
    }
  }

  void themeIconsAndTheWindowsIconCoverTheUsualSizes() {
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
