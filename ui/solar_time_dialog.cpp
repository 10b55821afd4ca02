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
#include <cmath>

#include "ui/text.h"
#include "ui/translations.h"

namespace qingwu::ui {
namespace {

// A longitude as the box shows it: in degrees, east positive, as precise as the list has it.
QString box_text(double longitude) { return QString::number(longitude, 'g', 8); }

// Whether the place goes by a name that holds what is typed: its Chinese names as they are, its
// English name and pinyin in any case and without spaces.
bool goes_by(const Place& place, const QString& typed) {
  if (typed.isEmpty()) return true;
  QString latin = typed;
  latin.remove(u' ').remove(u'-');
  const auto holds = [&](std::u16string_view name, const QString& what, bool fold) {
    QString text = to_qstring(name);
    if (fold) text.remove(u' ').remove(u'-');
    return text.contains(what, fold ? Qt::CaseInsensitive : Qt::CaseSensitive);
  };
  return holds(place.name, typed, false) || holds(place.traditional, typed, false) ||
         (!latin.isEmpty() &&
          (holds(place.english, latin, true) || holds(place.pinyin, latin, true)));
}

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
  connect(places_, &QListWidget::currentItemChanged, this, &SolarTimeDialog::take_selected_place);
  connect(longitude_, &QLineEdit::textChanged, this, [this] {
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
  solar_->setChecked(true);
  QListWidgetItem* first = nullptr;
  for (int i = 0; i < places_->count(); ++i) {
    QListWidgetItem* item = places_->item(i);
    const auto* place = place_of(item);
    const bool shown = goes_by(*place, typed.trimmed());
    item->setHidden(!shown);
    if (shown && !first) first = item;
  }
  // The first place that goes by the name is taken, as a list that one types into does.
  if (first) places_->setCurrentItem(first);
}

void SolarTimeDialog::take_selected_place() {
  QListWidgetItem* item = places_->currentItem();
  if (!item || item->isHidden()) return;
  const auto* place = place_of(item);
  solar_->setChecked(true);
  longitude_->setText(box_text(place->longitude));
  check();
}

void SolarTimeDialog::check() { ok_->setEnabled(beijing_->isChecked() || place().has_value()); }

std::optional<SolarPlace> SolarTimeDialog::place() const {
  if (!solar_->isChecked()) return std::nullopt;
  const QString typed = longitude_->text();
  const std::optional<double> longitude = read_longitude(to_view(typed));
  if (!longitude) return std::nullopt;
  // The selected place's name, while the box still holds its longitude.
  if (const QListWidgetItem* item = places_->currentItem(); item && !item->isHidden()) {
    const auto* place = place_of(item);
    if (std::abs(place->longitude - *longitude) < 1e-9) return solar_place(*place);
  }
  return SolarPlace{{}, *longitude};
}

}  // namespace qingwu::ui
