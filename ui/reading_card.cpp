// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The card is drawn on a 1080-pixel page from the largest banner and frame the program carries;
// the frame is cut into its corners, its edges and their middle ornaments, so that it fits any
// height without stretching a knot.
#include "ui/reading_card.h"

#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QTextLayout>

#include "ui/hexagram_drawing.h"
#include "ui/pictures.h"
#include "ui/result_label.h"
#include "ui/text.h"
#include "ui/translations.h"

namespace qingwu::ui {
namespace {

class Words {
  Q_DECLARE_TR_FUNCTIONS(ReadingCard)
};

// The page, in pixels.
constexpr int kMargin = 48;           // left and right of the frame
constexpr int kCoversPixels = 34;     // what the forecast covers
constexpr int kReadingPixels = 58;    // the reading, in the result's face
constexpr int kFrameInset = 92;       // from the frame's outer edge to the reading
constexpr qreal kFiguresScale = 2.4;  // the drawing, 2.4 times the details window's
constexpr int kNamePixels = 30;       // the program's name at the foot
const QColor kInk(0x1a, 0x1a, 0x1a);
const QColor kQuiet(0x55, 0x55, 0x55);

// The frame picture at four times the window's size, cut: corners, then the edges' plain
// stretches either side of the ornament in each edge's middle.
constexpr int kCorner = 72;
constexpr int kOrnament = 72;

void draw_frame(QPainter& painter, const QRect& box) {
  // Cut in device pixels: the picture's own, four to a pixel of the window's frame.
  QImage frame(QStringLiteral(":/assets/frame@4x.jpg"));
  frame.setDevicePixelRatio(1);
  const int w = frame.width(), h = frame.height();
  const int ox = (w - kOrnament) / 2, oy = (h - kOrnament) / 2;  // the ornaments' places
  const int mx = box.left() + (box.width() - kOrnament) / 2;
  const int my = box.top() + (box.height() - kOrnament) / 2;
  const int right = box.right() + 1 - kCorner, bottom = box.bottom() + 1 - kCorner;
  painter.fillRect(box, Qt::white);
  const auto piece = [&](QRect to, QRect from) { painter.drawImage(to, frame, from); };
  // corners
  piece({box.left(), box.top(), kCorner, kCorner}, {0, 0, kCorner, kCorner});
  piece({right, box.top(), kCorner, kCorner}, {w - kCorner, 0, kCorner, kCorner});
  piece({box.left(), bottom, kCorner, kCorner}, {0, h - kCorner, kCorner, kCorner});
  piece({right, bottom, kCorner, kCorner}, {w - kCorner, h - kCorner, kCorner, kCorner});
  // top and bottom: plain, ornament, plain
  for (const auto& [to_y, from_y] : {std::pair(box.top(), 0), std::pair(bottom, h - kCorner)}) {
    piece({box.left() + kCorner, to_y, mx - box.left() - kCorner, kCorner},
          {kCorner, from_y, ox - kCorner, kCorner});
    piece({mx, to_y, kOrnament, kCorner}, {ox, from_y, kOrnament, kCorner});
    piece({mx + kOrnament, to_y, right - mx - kOrnament, kCorner},
          {ox + kOrnament, from_y, w - kCorner - ox - kOrnament, kCorner});
  }
  // left and right
  for (const auto& [to_x, from_x] : {std::pair(box.left(), 0), std::pair(right, w - kCorner)}) {
    piece({to_x, box.top() + kCorner, kCorner, my - box.top() - kCorner},
          {from_x, kCorner, kCorner, oy - kCorner});
    piece({to_x, my, kCorner, kOrnament}, {from_x, oy, kCorner, kOrnament});
    piece({to_x, my + kOrnament, kCorner, bottom - my - kOrnament},
          {from_x, oy + kOrnament, kCorner, h - kCorner - oy - kOrnament});
  }
}

QFont face(Face which, int pixels, Script script) {
  QFont font = layout_font(which, 12, QFont(), script);
  font.setPixelSize(pixels);
  // Unhinted, so that the card comes out the same whatever the screen's scale.
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

// The reading wrapped within `width`, every line centred, its grade tag kept whole; the layout's
// height is its bottom.
std::unique_ptr<QTextLayout> lay_out_reading(const QString& reading, Script script, int width) {
  auto layout = std::make_unique<QTextLayout>(detail::keep_tags_whole(reading),
                                              face(Face::li, kReadingPixels, script));
  QTextOption option(Qt::AlignHCenter);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout->setTextOption(option);
  layout->beginLayout();
  qreal y = 0;
  for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
    line.setLineWidth(width);
    line.setPosition(QPointF(0, y));
    y += line.height() * 1.15;
  }
  layout->endLayout();
  return layout;
}

}  // namespace

QString covers_line(Horizon horizon, const Casting& casting, const Moment& moment, Edition edition,
                    const std::optional<SolarPlace>& place, Script script) {
  QString line;
  switch (horizon) {
    case Horizon::year:
      line =
          Words::tr("本年运势 · %1年（%2）").arg(edition.year()).arg(to_qstring(edition.ganzhi()));
      break;
    case Horizon::month:
      line = Words::tr("本月运势 · 农历%1")
                 .arg(to_qstring(edition.month_name(casting.lunar.month, script)));
      break;
    case Horizon::day:
      line =
          Words::tr("本日运势 · %1年%2月%3日").arg(moment.year).arg(moment.month).arg(moment.day);
      break;
    case Horizon::double_hour:
      line = Words::tr("本时运势 · %1年%2月%3日 %4")
                 .arg(moment.year)
                 .arg(moment.month)
                 .arg(moment.day)
                 .arg(to_qstring(shichen_name(casting.double_hour, script)));
      break;
  }
  if (place) {
    line += Words::tr(" · %1真太阳时")
                .arg(place->name.isEmpty() ? longitude_text(place->longitude) : place_name(*place));
  }
  return line + Words::tr(" · %1版").arg(edition.year());
}

QImage reading_card(const SharedReading& reading) {
  // The banner across the top, from its largest rendering.
  const QPixmap banner = large_banner(reading.edition, reading.script);
  const qreal banner_height = banner.height() * qreal(kCardWidth) / banner.width();

  const int frame_width = kCardWidth - 2 * kMargin;
  const auto text = lay_out_reading(reading.reading, reading.script, frame_width - 2 * kFrameInset);
  const int text_height = qCeil(text->boundingRect().height());

  const int covers_top = qCeil(banner_height) + 36;
  const int frame_top = covers_top + kCoversPixels + 40;
  const int frame_height = text_height + 2 * kFrameInset;
  const QSizeF figures = figures_size(kFiguresScale);
  const int figures_top = frame_top + frame_height + 36;
  const int name_top = figures_top + qCeil(figures.height()) + 28;
  const int height = name_top + kNamePixels + 48;

  QImage card(kCardWidth, height, QImage::Format_RGB32);
  card.fill(Qt::white);
  QPainter painter(&card);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawPixmap(QRectF(0, 0, kCardWidth, banner_height), banner, banner.rect());

  painter.setPen(kQuiet);
  painter.setFont(face(Face::song, kCoversPixels, reading.script));
  painter.drawText(QRect(0, covers_top, kCardWidth, kCoversPixels + 12),
                   Qt::AlignHCenter | Qt::AlignTop, reading.covers);

  draw_frame(painter, QRect(kMargin, frame_top, frame_width, frame_height));
  painter.setPen(kInk);
  text->draw(&painter, QPointF(kMargin + kFrameInset, frame_top + kFrameInset));

  painter.save();
  painter.translate((kCardWidth - figures.width()) / 2, figures_top);
  paint_figures(painter, reading.code, reading.script, kFiguresScale, kInk,
                face(Face::song, 12, reading.script));
  painter.restore();

  painter.setPen(kQuiet);
  painter.setFont(face(Face::li, kNamePixels, reading.script));
  painter.drawText(QRect(0, name_top, kCardWidth, kNamePixels + 12),
                   Qt::AlignHCenter | Qt::AlignTop, program_name());
  return card;
}

QString shared_words(const SharedReading& reading) {
  return reading.covers + u'\n' + reading.reading + u'\n' + program_name();
}

void copy_reading_picture(const SharedReading& reading) {
  const QImage card = reading_card(reading);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  card.save(&buffer, "PNG");
  auto* data = new QMimeData;
  data->setData(QStringLiteral("image/png"), png);
  data->setImageData(card);
  data->setText(shared_words(reading));
  QGuiApplication::clipboard()->setMimeData(data);
}

QString card_privacy_note() { return Words::tr("图片不含姓名、出生日期与性别。"); }

}  // namespace qingwu::ui
