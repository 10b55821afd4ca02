// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The edition dialog: one row for the year, then 确定 and 取消. Nothing it is given is kept.
#include "ui/edition_dialog.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace qingwu::ui {

EditionDialog::EditionDialog(Edition in_use, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("edition_dialog"));

  year_ = new QSpinBox(this);
  year_->setObjectName(QStringLiteral("year"));
  year_->setRange(Edition::kFirstYear, Edition::kLastYear);
  year_->setValue(in_use.year());
  // Thousands are not grouped: a year reads 2026, not 2,026.
  year_->setGroupSeparatorShown(false);

  // Qt's own captions: its translations, loaded for the script in use, say 确定 and 取消.
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("ok"));
  buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancel"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  // The row's caption names the box for screen readers too, with the years it takes.
  auto* rows = new QFormLayout(this);
  caption_ = new QLabel(this);
  caption_->setBuddy(year_);
  rows->addRow(caption_, year_);
  rows->addRow(buttons);
  retranslate();
  year_->setFocus();
  year_->selectAll();  // typing replaces the year
}

void EditionDialog::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  QDialog::changeEvent(event);
}

void EditionDialog::retranslate() {
  setWindowTitle(tr("其他年份的版本"));
  caption_->setText(tr("年份（%1–%2）：").arg(Edition::kFirstYear).arg(Edition::kLastYear));
}

Edition EditionDialog::edition() const { return Edition(year_->value()); }

}  // namespace qingwu::ui
