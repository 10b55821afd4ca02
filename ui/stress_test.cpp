// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A seeded run of random typing, pasting, choosing and pressing in the main window: after every
// forecast click the result label holds a reading, an entry-check message or the coverage
// message. Replay a failure with QINGWU_STRESS_SEED=<seed printed at the start>.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTest>
#include <set>

#include "judgements/judgements.h"
#include "ui/instructions_window.h"
#include "ui/main_window.h"
#include "ui/pictures.h"
#include "ui/result_label.h"

using namespace qingwu;
using namespace qingwu::ui;

namespace {

std::set<QString> allowed_answers() {
  std::set<QString> answers = {
      QStringLiteral("姓名不能为空，请完整填写！"),
      QStringLiteral("出生年份不能为空，请完整填写！！"),
      QStringLiteral("请正确填写出生年份！"),
      QStringLiteral("出生月份不能为空，请完整填写！"),
      QStringLiteral("请正确填写出生月份！"),
      QStringLiteral("出生日期不能为空，请完整填写！"),
      QStringLiteral("请正确填写出生日期！"),
      QStringLiteral("出生时刻不能为空，请完整填写！"),
      QStringLiteral("请正确填写出生时刻！"),
      QStringLiteral("请选择性别!"),
      QString::fromUtf16(kCoverageMessage.data(), kCoverageMessage.size())};
  for (int code = 111; code <= 886; ++code) {
    const auto text = yaoci(code);
    if (!text.empty()) answers.insert(QString::fromUtf16(text.data(), text.size()));
  }
  return answers;
}

// Types as a keyboard or an input method would, one key event per character.
void type_text(QWidget* box, const QString& text) {
  for (QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(box, &press);
    QApplication::sendEvent(box, &release);
  }
}

}  // namespace

class StressTest : public QObject {
  Q_OBJECT

 private slots:
  void randomEventsAlwaysLeaveAnAllowedText() {
    const quint32 seed = qEnvironmentVariableIsSet("QINGWU_STRESS_SEED")
                             ? qEnvironmentVariableIntValue("QINGWU_STRESS_SEED")
                             : 20090126u;
    const int events = qEnvironmentVariableIsSet("QINGWU_STRESS_EVENTS")
                           ? qEnvironmentVariableIntValue("QINGWU_STRESS_EVENTS")
                           : 8000;
    qInfo("stress seed %u, %d events", seed, events);
    QRandomGenerator random(seed);
    const std::set<QString> answers = allowed_answers();

    QDateTime now;
    MainWindow window([&now] { return now; });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* result = window.findChild<ResultLabel*>(QStringLiteral("Label10"));
    const char* boxes[] = {"Text2", "Text4", "Text5", "Text6", "Text7"};
    const QString typed_pool = QStringLiteral("0123456789.-+ 　０９．王小明李娜张伟爨張abc");
    const QString paired = QString::fromUcs4(U"\U00020000\U0002A6A5");
    int clicks = 0;
    int readings = 0;
    const std::set<QString> messages = [&] {
      std::set<QString> m;
      for (const QString& a : answers)
        if (!a.endsWith(QStringLiteral("】。")) && !a.endsWith(QStringLiteral("】"))) m.insert(a);
      return m;
    }();

    for (int event = 0; event < events; ++event) {
      const QString before = result->text();
      bool forecast_click = false;
      auto* box = window.findChild<QLineEdit*>(QLatin1String(boxes[random.bounded(5)]));
      switch (random.bounded(16)) {
        case 0: {  // type a few characters
          QString text;
          for (int i = random.bounded(1, 6); i > 0; --i)
            text += typed_pool[random.bounded(typed_pool.size())];
          type_text(box, text);
          break;
        }
        case 1:  // paste a supplementary character, or half of one
          box->insert(random.bounded(2) ? paired : paired.left(1));
          break;
        case 2:  // a very long paste, now and then
          if (random.bounded(20) == 0)
            box->insert(QString(random.bounded(1000, 60000), QChar(u'王')));
          else
            box->insert(QString::number(random.bounded(-50, 2100)));
          break;
        case 3:
          box->clear();
          break;
        case 4:
          QTest::mouseClick(
              window.findChild<QRadioButton*>(random.bounded(2) ? QStringLiteral("Option1")
                                                                : QStringLiteral("Option2")),
              Qt::LeftButton);
          break;
        case 5:  // the instructions window: open, bring to front, or close
          if (window.instructions() && random.bounded(2)) {
            window.instructions()->close();
          } else {
            QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("Command5")),
                              Qt::LeftButton);
          }
          break;
        case 6:
        case 7:
        case 8:
        case 9:
        case 10:
        case 11: {  // a value that passes its box's check
          const int which = random.bounded(5);
          const QString values[] = {
              QStringLiteral("王小明李娜张伟").mid(random.bounded(6), random.bounded(1, 4)),
              QString::number(random.bounded(1889, 2011)), QString::number(random.bounded(1, 13)),
              QString::number(random.bounded(1, 32)), QString::number(random.bounded(1, 24))};
          window.findChild<QLineEdit*>(QLatin1String(boxes[which]))->setText(values[which]);
          break;
        }
        default: {  // a forecast click at a random moment, mostly inside the span
          const int year = std::array{2008, 2009, 2009, 2009, 2009, 2010}[random.bounded(6)];
          const QDate date(year, random.bounded(1, 13), random.bounded(1, 29));
          now = QDateTime(date, QTime(random.bounded(24), random.bounded(60)));
          const QString button = QStringLiteral("Command%1").arg(random.bounded(1, 5));
          QTest::mouseClick(window.findChild<QPushButton*>(button), Qt::LeftButton);
          forecast_click = true;
          ++clicks;
          break;
        }
      }
      QCoreApplication::processEvents();
      if (forecast_click) {
        QVERIFY2(answers.count(result->text()), qPrintable(QString("event %1").arg(event)));
        readings += messages.count(result->text()) == 0;
      } else {
        QVERIFY2(result->text() == before,
                 qPrintable(QString("event %1 changed the result").arg(event)));
      }
    }
    qInfo("%d forecast clicks, %d of them showed a reading", clicks, readings);
    QVERIFY(readings > 0);
    if (window.instructions()) delete window.instructions();
  }
};

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);
  install_font_substitutes();
  StressTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "stress_test.moc"
