// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The details window: one column, the drawing at the top, the text below it, the button last.
#include "ui/details_window.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/accessibility.h"
#include "ui/hexagram_drawing.h"
#include "ui/pictures.h"
#include "ui/translations.h"

namespace qingwu::ui {

DetailsWindow::DetailsWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("details"));
  setWindowIcon(program_icon());
  setAttribute(Qt::WA_DeleteOnClose);
  // White, as the main window is.
  QPalette colours = palette();
  colours.setColor(QPalette::Window, colours.color(QPalette::Base));
  setPalette(colours);
  setAutoFillBackground(true);

  drawing_ = new HexagramDrawing(this);
  details_ = new QLabel(this);
  details_->setObjectName(QStringLiteral("details_text"));
  details_->setTextFormat(Qt::PlainText);
  details_->setWordWrap(true);
  details_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  details_->setFocusPolicy(Qt::StrongFocus);
  details_->setFont(layout_font(Face::song, 10.5, QApplication::font(), script_in_use()));
  copy_ = new QPushButton(this);
  copy_->setObjectName(QStringLiteral("copy_picture"));
  copy_->setAutoDefault(false);
  note_ = new QLabel(this);
  note_->setObjectName(QStringLiteral("privacy_note"));
  QPalette quiet = note_->palette();
  quiet.setColor(QPalette::WindowText, quiet.color(QPalette::PlaceholderText));
  note_->setPalette(quiet);
  announcer_ = new Announcer(this);

  auto* column = new QVBoxLayout(this);
  column->setSizeConstraint(QLayout::SetFixedSize);
  column->setContentsMargins(16, 12, 16, 12);
  column->setSpacing(10);
  column->addWidget(drawing_, 0, Qt::AlignHCenter);
  column->addWidget(details_);
  auto* row = new QHBoxLayout;
  row->addWidget(copy_);
  row->addWidget(note_, 1);
  column->addLayout(row);
  // The text as wide as the drawing, so that the window keeps one width for every reading.
  details_->setFixedWidth(drawing_->width() + 60);

  connect(copy_, &QPushButton::clicked, this, &DetailsWindow::copy_picture);
  retranslate();
}

void DetailsWindow::retranslate() {
  setWindowTitle(tr("起卦详情"));
  copy_->setText(tr("复制为图片"));
  note_->setText(card_privacy_note());
  copy_->setAccessibleDescription(card_privacy_note());
}

void DetailsWindow::show_reading(const SharedReading& reading, const QString& details) {
  reading_ = reading;
  drawing_->set_code(reading.code, reading.script);
  details_->setText(details);
  details_->setFont(layout_font(Face::song, 10.5, QApplication::font(), reading.script));
}

void DetailsWindow::copy_picture() {
  copy_reading_picture(reading_);
  announcer_->announce(tr("已复制为图片。"));
  emit copied();
}

void DetailsWindow::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Cancel)) {  // Escape, as a dialog closes
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void DetailsWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  QWidget::changeEvent(event);
}

}  // namespace qingwu::ui
