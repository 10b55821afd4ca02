// The result label: wraps its text within its width, centres every line, and draws the lines a
// little closer together when a reading needs more of them than fit at the font's own spacing.
// Screen readers read its text and hear of every new answer. It is the last tab stop: the keyboard
// selects in it, Ctrl+C and the context menu copy the selection or else the whole text; the menu
// opens while the label is empty too, for the choices its window adds.
#pragma once

#include <QLabel>
#include <functional>

class QMenu;

#include "ui/accessibility.h"

namespace qingwu::ui {

class ResultLabel : public QLabel, public PaintedText {
  Q_OBJECT

 public:
  explicit ResultLabel(QWidget* parent = nullptr);

  // Shows an answer with how it came about (tooltip and accessible description), and tells
  // assistive technology even when the same answer comes again.
  void show_answer(const QString& text, const QString& details);
  // Empties the label and its details, when what it says no longer holds.
  void clear_answer();

  QString painted_text() const override { return text(); }
  // Not a label: Orca never speaks a label's description, and the description tells how the
  // reading was cast. As a section it is spoken by its name, its text, and then the description.
  QAccessible::Role painted_role() const override { return QAccessible::Section; }
  QRect painted_character_box(int offset) const override;

  // The context menu: "复制" copies the selected text, or the whole text when none is selected;
  // below it, after a separator, whatever `more_choices` adds.
  QMenu* create_context_menu(QWidget* parent);
  void set_more_choices(std::function<void(QMenu*)> more_choices);

  // How the text is laid out: the lines it wraps to and the distance from one to the next.
  struct Lines {
    QStringList texts;
    qreal pitch = 0;
  };
  Lines lines(const QString& text) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // The distance from one line to the next: the font's own, or less when the lines need it.
  qreal pitch(int line_count) const;
  // The selection, or the whole text when nothing is selected.
  QString text_to_copy() const;

  std::function<void(QMenu*)> more_choices_;
};

}  // namespace qingwu::ui
