// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The result label: wraps its text within its width, centres every line, and draws the lines a
// little closer together when a reading needs more of them than fit at the font's own spacing.
// One text layout answers for what is drawn, where the mouse and the keyboard select, and what
// screen readers read and hear of the caret and the selection. It is the last tab stop: Ctrl+C and
// the context menu copy the selection or else the whole text; the menu opens while the label is
// empty too, for the choices its window adds.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QMenu;
class QTextLayout;

#include "ui/accessibility.h"

namespace qingwu::ui {

namespace detail {
struct ResultLayout;
// The text as the label lays it out: a grade tag such as 【半吉】 kept whole on one line by word
// joiners between its characters. `at`, where given, receives the place of each character of the
// text, and of its end, in the result.
QString keep_tags_whole(const QString& text, QList<int>* at = nullptr);
}  // namespace detail

class ResultLabel : public QWidget, public PaintedText {
  Q_OBJECT

 public:
  explicit ResultLabel(QWidget* parent = nullptr);
  ~ResultLabel() override;

  QString text() const { return text_; }

  // Shows an answer with how it came about (tooltip and accessible description), and tells
  // assistive technology even when the same answer comes again.
  void show_answer(const QString& text, const QString& details);
  // Empties the label and its details, when what it says no longer holds.
  void clear_answer();

  // The selection, as a label's: its first character and its text. The caret stands at the end
  // the user moved last.
  bool hasSelectedText() const { return anchor_ != caret_; }
  QString selectedText() const;
  int selectionStart() const { return std::min(anchor_, caret_); }
  // Selects `length` characters from `start`, the caret after them; a length of 0 places the caret.
  void setSelection(int start, int length);
  int caret() const { return caret_; }

  QString painted_text() const override { return text_; }
  // Not a label: Orca never speaks a label's description, and the description tells how the
  // reading was cast. As a section it is spoken by its name, its text, and then the description.
  QAccessible::Role painted_role() const override { return QAccessible::Section; }
  QRect painted_character_box(int offset) const override;
  int painted_caret() const override { return caret_; }
  std::pair<int, int> painted_selection() const override;
  void select_painted(int anchor, int caret) override { select(anchor, caret); }
  bool painted_selectable() const override { return true; }
  bool painted_caret_ends_line() const override;

  // The context menu: "复制" copies the selected text, or the whole text when none is selected;
  // below it, after a separator, whatever `more_choices` adds.
  QMenu* create_context_menu(QWidget* parent);
  void set_more_choices(std::function<void(QMenu*)> more_choices);

  // How a text is laid out in this label: the lines it wraps to and the distance from one to the
  // next.
  struct Lines {
    QStringList texts;
    qreal pitch = 0;
  };
  Lines lines(const QString& text) const;

 signals:
  // Enter on the label: its window shows the reading's details.
  void details_requested();
  // Ctrl+Shift+C on the label: its window copies the reading as a picture.
  void picture_requested();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The layout of the label's own text, made again when the text, the font or the size changes.
  const detail::ResultLayout& layout() const;
  void forget_layout();
  // Moves the caret to `caret`, on the drawn line `line` where that line holds it (else on the line
  // that begins there), and the other end of the selection to `anchor`; tells assistive technology
  // of what moved.
  void select(int anchor, int caret, int line = -1);
  struct CaretPlace {
    int offset;
    int line = -1;
  };
  // The caret's place after a key that moves it; nothing for a key that does not.
  std::optional<CaretPlace> caret_after(const QKeyEvent* event) const;
  // The selection, or the whole text when nothing is selected.
  QString text_to_copy() const;

  QString text_;
  int anchor_ = 0;
  int caret_ = 0;
  int caret_line_ = -1;
  mutable std::unique_ptr<detail::ResultLayout> layout_;
  std::function<void(QMenu*)> more_choices_;
};

}  // namespace qingwu::ui
