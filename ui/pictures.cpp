// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Loading the pictures and choosing the fonts.
#include "ui/pictures.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace qingwu::ui {
namespace detail {

// The banner's version line, in its pixels: centred on the banner, in the Kai face of its title.
constexpr qreal kVersionCentre = 105.5;
constexpr qreal kVersionBaseline = 54.5;
constexpr qreal kVersionPixels = 10.5;
constexpr qreal kVersionSpacing = 0.6;  // letter spacing
const QColor kVersionColour(0x8a, 0x2a, 0x1a);

// The version line as outlines: the banner's own text is drawn the same way, without hinting,
// so the year sits in the line as the rendered 2009 does. Laid out at a large size and scaled
// down, since font sizes below a pixel's fraction are rounded.
QPainterPath version_line(int year) {
  constexpr qreal kLarge = 100;
  constexpr qreal kScale = kVersionPixels / kLarge;
  QFont font;
  font.setFamilies(
      {QStringLiteral("AR PL UKai CN"), QStringLiteral("KaiTi"), QStringLiteral("隶书")});
  font.setPixelSize(static_cast<int>(kLarge));
  font.setHintingPreference(QFont::PreferNoHinting);
  const QFontMetricsF metrics(font);
  const QString text = QString::number(year) + QStringLiteral("版");
  // each character takes half the spacing before it and half after, as in the rendered banner
  const qreal spacing = kVersionSpacing / kScale;
  QPainterPath path;
  qreal x = 0;
  for (const QChar c : text) {
    path.addText(QPointF(x + spacing / 2, 0), font, QString(c));
    x += metrics.horizontalAdvance(c) + spacing;
  }
  QTransform place;
  place.translate(kVersionCentre - x * kScale / 2, kVersionBaseline);
  place.scale(kScale, kScale);
  return place.map(path);
}

}  // namespace detail

QPixmap picture(const QString& name, qreal device_pixel_ratio) {
  const QString base = QStringLiteral(":/assets/") + name;
  const QString suffix =
      name == QLatin1String("icon") ? QStringLiteral(".png") : QStringLiteral(".jpg");
  if (device_pixel_ratio > 1.0 && QFile::exists(base + "@2x" + suffix)) {
    QPixmap sharp(base + "@2x" + suffix);
    sharp.setDevicePixelRatio(2.0);
    return sharp;
  }
  return QPixmap(base + suffix);
}

QPixmap banner(Edition edition, qreal device_pixel_ratio, Script script) {
  const QString name = script == Script::traditional ? QStringLiteral("banner_traditional")
                                                     : QStringLiteral("banner");
  if (edition.year() == Edition::kDefaultYear) return picture(name, device_pixel_ratio);
  QPixmap drawn = picture(name + QStringLiteral("_plain"), device_pixel_ratio);
  QPainter painter(&drawn);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillPath(detail::version_line(edition.year()), detail::kVersionColour);
  return drawn;
}

QPixmap large_banner(Edition edition, Script script) {
  const QString name = QStringLiteral(":/assets/") + (script == Script::traditional
                                                          ? QStringLiteral("banner_traditional")
                                                          : QStringLiteral("banner"));
  // Read from an @4x file, the picture has four device pixels to a banner pixel.
  QPixmap drawn(name + (edition.year() == Edition::kDefaultYear ? QStringLiteral("@4x.jpg")
                                                                : QStringLiteral("_plain@4x.jpg")));
  drawn.setDevicePixelRatio(4);
  if (edition.year() == Edition::kDefaultYear) return drawn;
  QPainter painter(&drawn);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillPath(detail::version_line(edition.year()), detail::kVersionColour);
  painter.end();
  return drawn;
}

const QPixmap& RatioPixmap::at(qreal device_pixel_ratio) {
  if (pixmap_.isNull() || ratio_ != device_pixel_ratio) {
    pixmap_ = draw_(device_pixel_ratio);
    ratio_ = device_pixel_ratio;
  }
  return pixmap_;
}

QIcon program_icon() { return QIcon(QStringLiteral(":/assets/icon.png")); }

void install_font_substitutes() {
  // Windows' own faces first: every Chinese Windows has SimSun and KaiTi (楷体), only some have
  // LiSu, and Kai is the nearest brush hand to Li. Missing faces are passed over.
  QFont::insertSubstitutions(QStringLiteral("宋体"),
                             {QStringLiteral("SimSun"), QStringLiteral("Noto Serif CJK SC"),
                              QStringLiteral("AR PL UMing CN")});
  QFont::insertSubstitutions(QStringLiteral("隶书"),
                             {QStringLiteral("LiSu"), QStringLiteral("KaiTi"),
                              QStringLiteral("AR PL UKai CN"), QStringLiteral("LXGW WenKai")});
  // The names a Taiwanese Windows gives its faces, standing for them and their free likenesses.
  QFont::insertSubstitutions(
      QStringLiteral("新細明體"),
      {QStringLiteral("PMingLiU"), QStringLiteral("MingLiU"), QStringLiteral("Noto Serif CJK TC"),
       QStringLiteral("AR PL UMing TW")});
  QFont::insertSubstitutions(QStringLiteral("標楷體"),
                             {QStringLiteral("DFKai-SB"), QStringLiteral("AR PL UKai TW"),
                              QStringLiteral("Noto Serif CJK TC")});
}

QStringList song_families(Script script) {
  if (script == Script::traditional) return {QStringLiteral("新細明體"), QStringLiteral("宋体")};
  return {QStringLiteral("宋体")};
}

QFont layout_font(Face face, double points, const QFont& window_default, Script script) {
  if (face == Face::window_default) return window_default;
  QFont font;
  if (face == Face::song)
    font.setFamilies(song_families(script));
  else if (script == Script::traditional)
    font.setFamilies({QStringLiteral("標楷體"), QStringLiteral("隶书")});
  else
    font.setFamilies({QStringLiteral("隶书")});
  font.setPointSizeF(points);
  font.setWeight(QFont::Normal);
  font.setStyleHint(face == Face::song ? QFont::Serif : QFont::Cursive);
  return font;
}

}  // namespace qingwu::ui
