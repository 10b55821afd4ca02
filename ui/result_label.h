// The result label: wraps its text within its width, centres every line, and draws the lines a
// little closer together when a reading needs more of them than fit at the font's own spacing.
#pragma once

#include <QLabel>

namespace qingwu::ui {

class ResultLabel : public QLabel {
  Q_OBJECT

 public:
  using QLabel::QLabel;

  // How the text is laid out: the lines it wraps to and the distance from one to the next.
  struct Lines {
    QStringList texts;
    qreal pitch = 0;
  };
  Lines lines(const QString& text) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The distance from one line to the next: the font's own, or less when the lines need it.
  qreal pitch(int line_count) const;
};

}  // namespace qingwu::ui
