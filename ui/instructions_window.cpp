// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The instructions window lays out its notes once, when it opens, on a page of its own size and
// draws that page at the corner: enlarging the window shows the button face beside it, shrinking
// it crops the page.
#include "ui/instructions_window.h"

#include <QCoreApplication>
#include <QGlyphRun>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <memory>
#include <vector>

#include "ui/cast_details.h"
#include "ui/layout.h"
#include "ui/pictures.h"
#include "ui/translations.h"

namespace qingwu::ui {
namespace detail {

// The page's words, in the script in use.
class Notes {
  Q_DECLARE_TR_FUNCTIONS(InstructionsWindow)
};

QString title() { return Notes::tr("使用说明"); }

// The page, in pixels: the notes fill the width between the margins; the first line of a note
// is indented by two characters, its further lines start at the margin.
constexpr int kPageWidth = pixels(kInstructionsWidth);
constexpr int kPageHeight = pixels(kInstructionsHeight);
constexpr int kMargin = 19;
constexpr int kNotePixels = 14;
constexpr int kIndent = 2 * kNotePixels;
constexpr int kFirstBaseline = 82;
constexpr int kLinePitch = 19;
constexpr int kNoteGap = 3;  // added between one note and the next
constexpr int kTitlePixels = 28;
constexpr int kTitleBaseline = 44;
constexpr int kTitleSpacing = 18;  // between the title's characters
constexpr int kBandHeight = 20;

QString note_eight(Edition edition) {
  return Notes::tr("8、本版适用于%1。").arg(edition_span(edition));
}

// Notes 6 and 7 as the clock is read: as Beijing time, or, with a place chosen, for its true solar
// time, which the program works out.
QString note_six(const std::optional<SolarPlace>& place) {
  if (!place) {
    return Notes::tr(
        "6、“本时运势”的时辰以当地真太阳时为准，与北京时间（东经120°的标准时）略有"
        "差异。例如：沈阳（东经123°23′）在北京时间上加13分32秒，北京市区（东经116°28′）"
        "减14分8秒，武汉（东经114°20′）减22分40秒，其他地方依此类推。");
  }
  // 经度差 is the difference from 120° east here as in the details of a reading.
  return Notes::tr(
             "6、“本时运势”的时辰以当地真太阳时为准。现按%1计算：由电脑时钟的世界时得出北京时间，"
             "加经度差（与东经120°相差的度数，每度4分钟）与均时差（一年中在−14分至+16分之间），"
             "得出当地真太阳时。")
      .arg(place_text(*place));
}

QString note_seven(const std::optional<SolarPlace>& place) {
  return place ? Notes::tr("7、真太阳时由程序计算，电脑时钟只需在本机所设的时区内走时准确。")
               : Notes::tr("7、使用前请先校准电脑时钟，使其与北京时间一致。");
}

// Note 3 in each script: in 繁體 that traditional characters are counted, in 简体 the way there.
QString note_three() {
  if (script_in_use() == Script::traditional)
    return Notes::tr("3、姓名须正确输入。笔画按台湾标准字体；姓名学在横幅菜单选“康熙字典”。");
  return Notes::tr("3、姓名须正确输入。繁体字请右键单击横幅选“繁體”，姓名学选“康熙字典”。");
}

QStringList notes(Edition edition, const std::optional<SolarPlace>& place) {
  return {
      Notes::tr("1、本程序预测本年、本月、本日、本时运势，随时可查，精确到时辰。程序只有一个"
                "可执行文件，放在桌面上即可运行，无需安装。"),
      Notes::tr("2、建议每天早晨运行一次，预知当天运势：吉时宜动，凶时宜静，以趋吉避凶。"),
      note_three(),
      Notes::tr("4、出生日期按公历填写；“时”一栏填出生时的钟点，例如9时15分出生，填9。"),
      Notes::tr("5、“本时运势”指当前时辰的运势。一天分十二个时辰，每个时辰两小时，如23时"
                "至1时为子时，11时至13时为午时。"),
      note_six(place),
      note_seven(place),
      note_eight(edition),
      Notes::tr("9、姓名、出生日期等各项资料，请完整、准确地填写。"),
      Notes::tr("10、如有问题或建议，欢迎到本程序的项目主页提出。"),
  };
}

QFont song(int pixel_size) {
  QFont font;
  font.setFamilies(song_families(script_in_use()));
  font.setStyleHint(QFont::Serif);
  font.setPixelSize(pixel_size);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

// The title's outline: its characters spread apart, the whole centred on the page.
QPainterPath title_ink() {
  QFont font = song(kTitlePixels);
  font.setBold(true);
  font.setLetterSpacing(QFont::AbsoluteSpacing, kTitleSpacing);
  // the spacing follows every character, the last one too: centre the characters alone
  const qreal width = QFontMetricsF(font).horizontalAdvance(title()) - kTitleSpacing;
  QPainterPath ink;
  ink.addText(QPointF((kPageWidth - width) / 2, kTitleBaseline), font, title());
  return ink;
}

// Each note wrapped to the width between the margins and justified but for its last line, placed
// on the page.
std::vector<std::unique_ptr<QTextLayout>> lay_out_notes(const QStringList& notes) {
  const QFont font = song(kNotePixels);
  QTextOption option(Qt::AlignJustify);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  const int width = kPageWidth - 2 * kMargin;
  std::vector<std::unique_ptr<QTextLayout>> layouts;
  int baseline = kFirstBaseline;
  for (const QString& note : notes) {
    auto& layout = *layouts.emplace_back(std::make_unique<QTextLayout>(note, font));
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      const int indent = line.lineNumber() == 0 ? kIndent : 0;
      line.setLineWidth(width - indent);
      line.setPosition(QPointF(kMargin + indent, baseline - line.ascent()));
      baseline += kLinePitch;
    }
    layout.endLayout();
    baseline += kNoteGap;
  }
  return layouts;
}

// The notes' outlines.
QPainterPath notes_ink(const QStringList& notes) {
  QPainterPath ink;
  for (const auto& layout : lay_out_notes(notes)) {
    for (const QGlyphRun& run : layout->glyphRuns()) {
      const QRawFont face = run.rawFont();
      const QList<quint32> glyphs = run.glyphIndexes();
      const QList<QPointF> places = run.positions();
      for (qsizetype i = 0; i < glyphs.size(); ++i)
        ink.addPath(face.pathForGlyph(glyphs[i]).translated(places[i]));
    }
  }
  return ink;
}

// The box of every character of the title and the notes as the page draws them, and of the line
// break after each but the last, which ends its line with no width.
QList<QRect> character_boxes(const QStringList& notes) {
  QList<QRect> boxes;
  const QString heading = title();
  QFont title_font = song(kTitlePixels);
  title_font.setBold(true);
  title_font.setLetterSpacing(QFont::AbsoluteSpacing, kTitleSpacing);
  const QFontMetricsF metrics(title_font);
  const qreal left = (kPageWidth - (metrics.horizontalAdvance(heading) - kTitleSpacing)) / 2;
  const qreal top = kTitleBaseline - metrics.ascent();
  // Each character's advance takes the spacing after it.
  for (qsizetype i = 0; i <= heading.size(); ++i) {
    const qreal x = left + metrics.horizontalAdvance(heading.left(i));
    const qreal width = i < heading.size() ? metrics.horizontalAdvance(heading.mid(i, 1)) : 0;
    boxes << QRectF(x, top, std::max<qreal>(width - kTitleSpacing, 0), metrics.height())
                 .toAlignedRect();
  }
  for (const auto& layout : lay_out_notes(notes)) {
    const QString& note = layout->text();
    for (int i = 0; i <= note.size(); ++i) {
      const QTextLine line = layout->lineForTextPosition(i);
      const qreal left = line.cursorToX(i);
      const qreal right = i < note.size() ? line.cursorToX(i + 1) : left;
      boxes << QRectF(left, line.y(), right - left, line.height()).toAlignedRect();
    }
  }
  boxes.removeLast();  // the last note ends the text, with no line break
  return boxes;
}

// The text is filled as outlines, unhinted, so that it keeps the weight and the places it has
// in the drawing the page was designed as, at every pixel ratio.
QPixmap draw_page(const QStringList& notes, qreal device_pixel_ratio) {
  QPixmap page(QSize(kPageWidth, kPageHeight) * device_pixel_ratio);
  page.setDevicePixelRatio(device_pixel_ratio);
  page.fill(Qt::white);
  QPainter painter(&page);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillPath(title_ink(), Qt::black);
  painter.fillPath(notes_ink(notes), Qt::black);
  painter.drawPixmap(0, kPageHeight - kBandHeight,
                     picture(QStringLiteral("instructions_band"), device_pixel_ratio));
  return page;
}

}  // namespace detail

InstructionsWindow::InstructionsWindow(Edition edition, std::optional<SolarPlace> place,
                                       QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      place_(std::move(place)),
      page_([this](qreal ratio) {
        return detail::draw_page(detail::notes(edition_, place_), ratio);
      }) {
  setObjectName(QStringLiteral("form1"));
  setWindowIcon(program_icon());
  set_edition(edition);
  setAttribute(Qt::WA_DeleteOnClose);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, colours.color(QPalette::Button));
  setPalette(colours);
  setAutoFillBackground(true);
  resize(detail::kPageWidth, detail::kPageHeight);
}

void InstructionsWindow::set_edition(Edition edition) {
  edition_ = edition;
  show_notes();
}

void InstructionsWindow::set_place(const std::optional<SolarPlace>& place) {
  place_ = place;
  show_notes();
}

void InstructionsWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) show_notes();
  QWidget::changeEvent(event);
}

void InstructionsWindow::show_notes() {
  setWindowTitle(tr("《%1》使用说明").arg(program_name()));
  const QString before = boxes_.isEmpty() ? QString() : painted_text();
  page_.forget();
  boxes_ = detail::character_boxes(detail::notes(edition_, place_));
  update();
  // Notes 6 to 8 follow the place and the edition, every note the script: a screen reader
  // reviewing the page hears of it.
  if (!before.isEmpty() && before != painted_text())
    announce_text_change(this, before, painted_text());
}

QString InstructionsWindow::painted_text() const {
  return detail::title() + QLatin1Char('\n') +
         detail::notes(edition_, place_).join(QLatin1Char('\n'));
}

QRect InstructionsWindow::painted_character_box(int offset) const {
  return offset >= 0 && offset < boxes_.size() ? boxes_[offset] : QRect();
}

void InstructionsWindow::paintEvent(QPaintEvent*) {
  // Drawn for the screen the window is on now.
  QPainter(this).drawPixmap(0, 0, page_.at(devicePixelRatioF()));
}

void InstructionsWindow::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Cancel)) {  // Escape, as a dialog closes
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace qingwu::ui
