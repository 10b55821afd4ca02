// Loading the pictures and choosing the fonts.
#include "ui/pictures.h"

#include <QFile>

namespace qingwu::ui {

QPixmap picture(const QString& name, qreal device_pixel_ratio) {
  const QString base = QStringLiteral(":/assets/") + name;
  const QString suffix = name == QLatin1String("icon") ? QStringLiteral(".png") : QStringLiteral(".jpg");
  if (device_pixel_ratio > 1.0 && QFile::exists(base + "@2x" + suffix)) {
    QPixmap sharp(base + "@2x" + suffix);
    sharp.setDevicePixelRatio(2.0);
    return sharp;
  }
  return QPixmap(base + suffix);
}

QIcon program_icon() { return QIcon(QStringLiteral(":/assets/icon.png")); }

void install_font_substitutes() {
  QFont::insertSubstitutions(QStringLiteral("宋体"),
                             {QStringLiteral("SimSun"), QStringLiteral("Noto Serif CJK SC"),
                              QStringLiteral("AR PL UMing CN")});
  QFont::insertSubstitutions(QStringLiteral("隶书"),
                             {QStringLiteral("LiSu"), QStringLiteral("AR PL UKai CN"),
                              QStringLiteral("LXGW WenKai")});
}

QFont layout_font(Face face, double points, const QFont& window_default) {
  if (face == Face::window_default) return window_default;
  QFont font(face == Face::song ? QStringLiteral("宋体") : QStringLiteral("隶书"));
  font.setPointSizeF(points);
  font.setWeight(QFont::Normal);
  font.setStyleHint(face == Face::song ? QFont::Serif : QFont::Cursive);
  return font;
}

}  // namespace qingwu::ui
