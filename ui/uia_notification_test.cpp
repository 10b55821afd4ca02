// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the UI Automation notification of each answer, built for Windows and run under wine:
// the calls into UIAutomationCore.dll are replaced by ones that record what would be raised.
#include "ui/uia_notification.h"

// windows.h brings IUnknown and the BSTR calls (SysStringLen) too.
#include <windows.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <string>
#include <vector>

#include "ui/main_window.h"
#include "ui/result_label.h"
#include "ui/window_test_support.h"

using namespace qingwu::ui;
using namespace qingwu::ui::testing;

namespace {

// A provider that counts its references, as UiaHostProviderFromHwnd hands out one to release.
struct CountedProvider : IUnknown {
  long references = 0;
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** out) override {
    *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references; }
  ULONG STDMETHODCALLTYPE Release() override { return --references; }
};

struct Raised {
  void* hwnd;
  int kind, processing;
  QString text, activity_id;
};

CountedProvider provider;
void* provider_hwnd = nullptr;
std::vector<Raised> raised;

long host_provider(void* hwnd, void** out) {
  provider_hwnd = hwnd;
  provider.AddRef();
  *out = static_cast<IUnknown*>(&provider);
  return S_OK;
}

long raise(void* on, int kind, int processing, wchar_t* text, wchar_t* activity_id) {
  if (on != static_cast<IUnknown*>(&provider)) qFatal("raised on another provider");
  // Both are BSTRs: their length stands before them.
  raised.push_back({provider_hwnd, kind, processing,
                    QString::fromWCharArray(text, SysStringLen(text)),
                    QString::fromWCharArray(activity_id, SysStringLen(activity_id))});
  return S_OK;
}

}  // namespace

class UiaNotificationTest : public QObject {
  Q_OBJECT

  std::unique_ptr<MainWindow> window_;
  detail::UiaCalls system_;

  void press(const char* button) {
    QTest::mouseClick(control<QPushButton>(window_.get(), button), Qt::LeftButton);
  }
  void fill_worked_example() {
    control<QLineEdit>(window_.get(), "Text2")->setText(QStringLiteral("王小明"));
    control<QLineEdit>(window_.get(), "Text4")->setText(QStringLiteral("1990"));
    control<QLineEdit>(window_.get(), "Text5")->setText(QStringLiteral("6"));
    control<QLineEdit>(window_.get(), "Text6")->setText(QStringLiteral("15"));
    control<QLineEdit>(window_.get(), "Text7")->setText(QStringLiteral("9"));
    QTest::mouseClick(control<QRadioButton>(window_.get(), "Option1"), Qt::LeftButton);
  }

 private slots:
  void initTestCase() {
    // A library under the system's name beside the program, before the program first loads it.
    const QString folder = QCoreApplication::applicationDirPath();
    QFile::remove(folder + QStringLiteral("/UIAutomationCore.dll"));
    QVERIFY(QFile::copy(folder + QStringLiteral("/uia_notification_test_planted.dll"),
                        folder + QStringLiteral("/UIAutomationCore.dll")));
    system_ = detail::uia_calls();
  }

  void cleanupTestCase() {
    QFile::remove(QCoreApplication::applicationDirPath() + QStringLiteral("/UIAutomationCore.dll"));
  }

  void theLibraryComesFromTheSystemFolderNotTheProgramsOwn() {
    HMODULE loaded = GetModuleHandleW(detail::kUiaCoreLibrary);
    QVERIFY(loaded);
    wchar_t path[MAX_PATH] = {}, system[MAX_PATH] = {};
    QVERIFY(GetModuleFileNameW(loaded, path, MAX_PATH) > 0);
    QVERIFY(GetSystemDirectoryW(system, MAX_PATH) > 0);
    QCOMPARE(QFileInfo(QString::fromWCharArray(path)).absolutePath().toLower(),
             QDir::fromNativeSeparators(QString::fromWCharArray(system)).toLower());
    QVERIFY(!GetProcAddress(loaded, "planted"));
  }

  void init() {
    detail::uia_calls() = {&host_provider, &raise};
    raised.clear();
    window_ = std::make_unique<MainWindow>([] { return k10June14h; });
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }

  void cleanup() {
    window_.reset();
    detail::uia_calls() = system_;
  }

  void aReadingIsRaisedOnTheMainWindowWhileTheButtonKeepsTheFocus() {
    fill_worked_example();
    auto* button = control<QPushButton>(window_.get(), "Command3");
    button->setFocus();
    press("Command3");
    QCOMPARE(raised.size(), size_t{1});
    QCOMPARE(raised[0].text, reading(686));
    QCOMPARE(raised[0].kind, 2);        // action completed
    QCOMPARE(raised[0].processing, 3);  // most recent
    QCOMPARE(raised[0].activity_id, QStringLiteral("cn.qingwu.guali.answer"));
    QCOMPARE(raised[0].hwnd, reinterpret_cast<void*>(window_->winId()));
    QCOMPARE(provider.references, 0L);
    QCOMPARE(QApplication::focusWidget(), button);
  }

  void theSameAnswerAgainIsRaisedAgain() {
    fill_worked_example();
    press("Command3");
    press("Command3");
    QCOMPARE(raised.size(), size_t{2});
    QCOMPARE(raised[1].text, raised[0].text);
  }

  void aCheckMessageAndTheCoverageMessageAreRaisedToo() {
    press("Command1");
    QCOMPARE(raised.size(), size_t{1});
    QCOMPARE(raised[0].text, QStringLiteral("请选择性别!"));

    window_ =
        std::make_unique<MainWindow>([] { return QDateTime(QDate(2010, 1, 1), QTime(9, 0)); });
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    fill_worked_example();
    press("Command1");
    QCOMPARE(raised.size(), size_t{2});
    QCOMPARE(raised[1].text, QStringLiteral("对不起，计算机系统时间已超出本版本服务范围！"));
  }

  void withoutTheCallsNothingIsRaisedAndTheAnswerStillShows() {
    for (const detail::UiaCalls calls : {detail::UiaCalls{&host_provider, nullptr},
                                         detail::UiaCalls{nullptr, &raise}, detail::UiaCalls{}}) {
      detail::uia_calls() = calls;
      fill_worked_example();
      press("Command3");
      QVERIFY(raised.empty());
      QCOMPARE(provider.references, 0L);
      QCOMPARE(control<ResultLabel>(window_.get(), "Label10")->text(), reading(686));
    }
  }

  void theSystemsOwnCallsTakeAnAnswerWhetherTheyAreThereOrNot() {
    // Wine 8 lacks UiaRaiseNotificationEvent; Windows 10 1709 and later have it.
    detail::uia_calls() = system_;
    qInfo("UiaHostProviderFromHwnd %s, UiaRaiseNotificationEvent %s",
          system_.host_provider_from_hwnd ? "found" : "missing",
          system_.raise_notification_event ? "found" : "missing");
    fill_worked_example();
    press("Command3");
    QCOMPARE(control<ResultLabel>(window_.get(), "Label10")->text(), reading(686));
  }
};

QTEST_MAIN(UiaNotificationTest)
#include "uia_notification_test.moc"
