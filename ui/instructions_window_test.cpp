// Tests of the instructions window: its name, size and how it shows its picture.
#include <QApplication>
#include <QTest>

#include "ui/instructions_window.h"
#include "ui/pictures.h"

using namespace qingwu::ui;

class InstructionsWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void isNamedAndSizedToItsPicture() {
    InstructionsWindow window;
    QCOMPARE(window.objectName(), QStringLiteral("form1"));
    QCOMPARE(window.windowTitle(), QStringLiteral("《青梧卦历》使用说明"));
    QCOMPARE(window.size(), QSize(591, 393));
    QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window.testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(window.windowIcon().availableSizes().contains(QSize(80, 80)));
    QVERIFY(window.children().isEmpty());  // no controls, only the picture
  }

  void showsThePictureWholeWithoutMargin() {
    InstructionsWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage shown = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage picture_image =
        picture(QStringLiteral("instructions"), 1.0).toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), QSize(591, 393));
    QCOMPARE(shown, picture_image);
  }

  void enlargingShowsTheButtonFaceBesideThePicture() {
    InstructionsWindow window;
    window.resize(700, 500);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage shown = window.grab().toImage();
    const QColor face = window.palette().color(QPalette::Button);
    QCOMPARE(shown.pixelColor(650, 100), face);
    QCOMPARE(shown.pixelColor(100, 450), face);
    const QImage picture_image = picture(QStringLiteral("instructions"), 1.0).toImage();
    QCOMPARE(shown.pixelColor(590, 392), picture_image.pixelColor(590, 392));  // not scaled
  }

  void shrinkingCropsThePicture() {
    InstructionsWindow window;
    window.resize(300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage shown = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage corner = picture(QStringLiteral("instructions"), 1.0)
                              .toImage()
                              .convertToFormat(QImage::Format_RGB32)
                              .copy(0, 0, 300, 200);
    QCOMPARE(shown, corner);
  }
};

QTEST_MAIN(InstructionsWindowTest)
#include "instructions_window_test.moc"
