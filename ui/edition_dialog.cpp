// The edition dialog: one row for the year, then 确定 and 取消. Nothing it is given is kept.
#include "ui/edition_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace qingwu::ui {

EditionDialog::EditionDialog(Edition in_use, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("edition_dialog"));
  setWindowTitle(QStringLiteral("其他年份的版本"));

  year_ = new QSpinBox(this);
  year_->setObjectName(QStringLiteral("year"));
  year_->setRange(Edition::kFirstYear, Edition::kLastYear);
  year_->setValue(in_use.year());
  // Thousands are not grouped: a year reads 2026, not 2,026.
  year_->setGroupSeparatorShown(false);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  // Qt's own captions are English unless its translations are loaded, and none are.
  const std::pair<QDialogButtonBox::StandardButton, const char*> captions[] = {
      {QDialogButtonBox::Ok, "ok"}, {QDialogButtonBox::Cancel, "cancel"}};
  for (const auto& [which, name] : captions) {
    buttons->button(which)->setObjectName(QLatin1String(name));
    buttons->button(which)->setText(which == QDialogButtonBox::Ok ? QStringLiteral("确定")
                                                                  : QStringLiteral("取消"));
  }
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  // The row's caption names the box for screen readers too, with the years it takes.
  auto* rows = new QFormLayout(this);
  rows->addRow(QStringLiteral("年份（%1–%2）：").arg(Edition::kFirstYear).arg(Edition::kLastYear),
               year_);
  rows->addRow(buttons);
  year_->setFocus();
  year_->selectAll();  // typing replaces the year
}

Edition EditionDialog::edition() const { return Edition(year_->value()); }

}  // namespace qingwu::ui
