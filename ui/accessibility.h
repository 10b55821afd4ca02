// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology reads of the widgets that paint their own text, how it hears of a new
// answer, which pictures it passes over, and the keyboard's way to a widget's own menu.
#pragma once

#include <QAccessible>
#include <QKeyEvent>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>
#include <utility>

namespace qingwu::ui {

// A widget whose text is painted by itself rather than held by a Qt text control; screen readers
// read it through the text interface.
class PaintedText {
 public:
  virtual ~PaintedText() = default;
  virtual QString painted_text() const = 0;
  virtual QAccessible::Role painted_role() const { return QAccessible::StaticText; }
  // Where the character at `offset` is drawn, in the widget's coordinates; a null rectangle when
  // the widget does not know, and then the whole widget stands for it. Screen readers find the
  // lines of the text from these boxes.
  virtual QRect painted_character_box(int /*offset*/) const { return {}; }
  // For text the user can select: where the caret stands, the selection from its first character
  // to past its last (empty when none), and a new selection from `anchor` to the caret.
  virtual int painted_caret() const { return 0; }
  virtual std::pair<int, int> painted_selection() const { return {0, 0}; }
  virtual void select_painted(int /*anchor*/, int /*caret*/) {}
  // Whether the user can select the text at all.
  virtual bool painted_selectable() const { return false; }
  // Whether the caret stands at the end of a drawn line (after End, say), at the offset where the
  // next line begins: its line is then the one it ends.
  virtual bool painted_caret_ends_line() const { return false; }
};

// A picture that only adorns its window: assistive technology passes over it, so that reviewing
// the window does not meet it before the text it surrounds.
class Decoration {
 public:
  virtual ~Decoration() = default;
};

// Installs the factory that gives every PaintedText widget its readable text and hides every
// Decoration; once per program.
void install_accessibility();

// Shift+F10 opens a widget's own menu as the menu key does: on X11 Qt passes only the menu key on
// as a menu request; on Windows the system makes Shift+F10 one itself, and the key never reaches
// the widget. When `key` is Shift+F10, sends `widget` the keyboard's menu request at `at` (in its
// own coordinates) and returns true.
bool request_menu_on_shift_f10(QWidget* widget, const QKeyEvent* key, QPoint at);

// Tells assistive technology that a widget's painted text has changed from `before`.
void announce_text_change(QWidget* widget, const QString& before, const QString& after);

// Speaks each new answer through the screen reader while the keyboard focus stays where it is,
// the same answer again included. Qt before 6.8 has no announcement of its own: this is a
// notification of no size whose name is the answer and which is shown afresh for every one, the
// way Orca speaks a notification that appears.
class Announcer : public QWidget {
  Q_OBJECT

 public:
  explicit Announcer(QWidget* parent);
  void announce(const QString& text);
  // The event that carries each announcement to assistive technology.
  static QAccessible::Event announcing_event();
};

}  // namespace qingwu::ui
