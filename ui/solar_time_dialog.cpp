// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The true solar time dialog: the clock as Beijing time or by the sun; for the sun, a filter, the
// list of places and a longitude box; then 确定 and 取消. Nothing it is given is kept.
#include "ui/solar_time_dialog.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "ui/text.h"
#include "ui/translations.h"

namespace qingwu::ui {
namespace {

// A longitude as the box shows it: in degrees, east positive, as precise as the list has it.
QString box_text(double longitude) { return QString::number(longitude, 'g', 8); }

// The place a row of the list stands for.
const Place* place_of(const QListWidgetItem* item) {
  return static_cast<const Place*>(item->data(Qt::UserRole).value<const void*>());
}

}  // namespace

SolarTimeDialog::SolarTimeDialog(const std::optional<SolarPlace>& in_use, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("solar_time_dialog"));

  beijing_ = new QRadioButton(this);
  beijing_->setObjectName(QStringLiteral("beijing"));
  solar_ = new QRadioButton(this);
  solar_->setObjectName(QStringLiteral("solar"));

  filter_ = new QLineEdit(this);
  filter_->setObjectName(QStringLiteral("filter"));
  places_ = new QListWidget(this);
  places_->setObjectName(QStringLiteral("places"));
  for (const Place& place : places()) {
    auto* item = new QListWidgetItem(places_);
    item->setData(Qt::UserRole, QVariant::fromValue(static_cast<const void*>(&place)));
  }
  longitude_ = new QLineEdit(this);
  longitude_->setObjectName(QStringLiteral("longitude"));

  // Qt's own captions, 确定 and 取消 in either script.
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  ok_ = buttons->button(QDialogButtonBox::Ok);
  ok_->setObjectName(QStringLiteral("ok"));
  buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancel"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  // Rows top to bottom; each caption names its box for screen readers too.
  auto* rows = new QFormLayout(this);
  rows->addRow(beijing_);
  rows->addRow(solar_);
  for (const auto& [box, name] : {std::pair<QWidget*, const char*>{filter_, "filter_caption"},
                                  {places_, "places_caption"},
                                  {longitude_, "longitude_caption"}}) {
    auto* caption = new QLabel(this);
    caption->setObjectName(QLatin1String(name));
    caption->setBuddy(box);
    rows->addRow(caption, box);
  }
  rows->addRow(buttons);
  retranslate();

  connect(filter_, &QLineEdit::textChanged, this, &SolarTimeDialog::show_matching);
  // The selection, not the current row: a list that gets the focus with no current row makes its
  // first row current without selecting it, and a Tab through the dialog must choose nothing.
  connect(places_, &QListWidget::itemSelectionChanged, this, &SolarTimeDialog::take_selected_place);
  connect(longitude_, &QLineEdit::textChanged, this, [this] {
    chosen_ = nullptr;  // the box no longer holds the place's own longitude, or not only
    solar_->setChecked(true);
    check();
  });
  connect(beijing_, &QRadioButton::toggled, this, &SolarTimeDialog::check);

  if (in_use) {
    solar_->setChecked(true);
    longitude_->setText(box_text(in_use->longitude));
    for (int i = 0; i < places_->count(); ++i) {
      const auto* place = place_of(places_->item(i));
      if (to_qstring(place->name) == in_use->name) places_->setCurrentRow(i);
    }
  } else {
    beijing_->setChecked(true);
  }
  check();
  // Most come here to find their city: typing starts there.
  filter_->setFocus();
}

void SolarTimeDialog::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  QDialog::changeEvent(event);
}

void SolarTimeDialog::retranslate() {
  setWindowTitle(tr("真太阳时"));
  beijing_->setText(tr("按电脑时钟的北京时间"));
  solar_->setText(tr("按当地真太阳时"));
  filter_->setPlaceholderText(tr("中文名、英文名或拼音"));
  filter_->setAccessibleName(tr("查找城市"));
  places_->setAccessibleName(tr("城市"));
  longitude_->setPlaceholderText(tr("如 87.6、-74、87°37′、西经74"));
  findChild<QLabel*>(QStringLiteral("filter_caption"))->setText(tr("查找城市："));
  findChild<QLabel*>(QStringLiteral("places_caption"))->setText(tr("城市："));
  findChild<QLabel*>(QStringLiteral("longitude_caption"))->setText(tr("经度（东经为正）："));
  for (int i = 0; i < places_->count(); ++i) {
    QListWidgetItem* item = places_->item(i);
    const Place* place = place_of(item);
    const QString name =
        to_qstring(script_in_use() == Script::traditional ? place->traditional : place->name);
    item->setText(QStringLiteral("%1（%2）").arg(name, longitude_text(place->longitude)));
  }
}

void SolarTimeDialog::show_matching(const QString& typed) {
  QListWidgetItem* first = nullptr;
  QListWidgetItem* named = nullptr;  // the place whose name is what is typed, whole
  const Place* exactly = find_place(to_view(typed));
  for (int i = 0; i < places_->count(); ++i) {
    QListWidgetItem* item = places_->item(i);
    const auto* place = place_of(item);
    const bool shown = place_matches(*place, to_view(typed));
    item->setHidden(!shown);
    if (shown && !first) first = item;
    if (place == exactly) named = item;
  }
  // An emptied filter shows the whole list and leaves the choice alone.
  if (typed.trimmed().isEmpty()) return;
  solar_->setChecked(true);
  // The place of that name, else the first that goes by the name, is taken, as a list that one
  // types into does: "xian" takes 西安, not 香港 (Xianggang) before it.
  if (QListWidgetItem* taken = named ? named : first) {
    places_->setCurrentItem(taken);
    take_selected_place();  // also when it was selected already: the box may say otherwise since
  }
}

void SolarTimeDialog::take_selected_place() {
  const QList<QListWidgetItem*> selected = places_->selectedItems();
  if (selected.isEmpty() || selected.front()->isHidden()) return;
  const Place* place = place_of(selected.front());
  solar_->setChecked(true);
  longitude_->setText(box_text(place->longitude));
  chosen_ = place;  // after the box's change, which forgets the place before
  check();
}

void SolarTimeDialog::check() { ok_->setEnabled(beijing_->isChecked() || place().has_value()); }

std::optional<SolarPlace> SolarTimeDialog::place() const {
  if (!solar_->isChecked()) return std::nullopt;
  // The place chosen, until the longitude box is edited.
  if (chosen_) return solar_place(*chosen_);
  const std::optional<double> longitude = read_longitude(to_view(longitude_->text()));
  if (!longitude) return std::nullopt;
  return SolarPlace{{}, *longitude};
}

}  // namespace qingwu::ui
