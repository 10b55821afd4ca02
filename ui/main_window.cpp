// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: built from its layout table; a forecast click reads the boxes and the clock
// once, calls the engine and shows the text it returns.
#include "ui/main_window.h"

#include <QAbstractButton>
#include <QActionGroup>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QToolTip>
#include <algorithm>
#include <limits>
#include <map>
#include <vector>

#include "ui/accessibility.h"
#include "ui/cast_details.h"
#include "ui/details_window.h"
#include "ui/edition_dialog.h"
#include "ui/instructions_window.h"
#include "ui/pictures.h"
#include "ui/result_label.h"
#include "ui/solar_time_dialog.h"
#include "ui/text.h"
#include "ui/translations.h"

namespace qingwu::ui {
namespace {

QRect pixel_rect(const ControlRow& row) {
  return {pixels(row.left), pixels(row.top), pixels(row.width), pixels(row.height)};
}

// What a screen reader announces for the boxes; the other controls are named by their captions,
// the result label by its text, and the pictures are passed over.
// In 简体, UTF-8, for MainWindow::tr.
const std::map<std::string_view, const char*>& accessible_names() {
  static const std::map<std::string_view, const char*> names = {
      {"Text2", QT_TRANSLATE_NOOP("qingwu::ui::MainWindow", "姓名")},
      {"Text4", QT_TRANSLATE_NOOP("qingwu::ui::MainWindow", "出生年份")},
      {"Text5", QT_TRANSLATE_NOOP("qingwu::ui::MainWindow", "出生月份")},
      {"Text6", QT_TRANSLATE_NOOP("qingwu::ui::MainWindow", "出生日期")},
      {"Text7", QT_TRANSLATE_NOOP("qingwu::ui::MainWindow", "出生时刻")},
  };
  return names;
}

// The carps and the frame only adorn the window. Each is chosen when painted, sharp at the scale
// of the screen the window is on.
class Picture : public QLabel, public Decoration {
 public:
  Picture(const QString& name, QWidget* parent) : QLabel(parent), name_(name) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setPixmap(ui::picture(name_, devicePixelRatioF()));
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    // The 2× picture serves every ratio above 1 (see picture()).
    if ((devicePixelRatioF() > 1) != (pixmap().devicePixelRatio() > 1))
      setPixmap(ui::picture(name_, devicePixelRatioF()));
    QLabel::paintEvent(event);
  }

 private:
  QString name_;
};

// Each caption and the box it stands for, so that a screen reader names the box by it.
constexpr std::pair<std::string_view, std::string_view> kCaptions[] = {
    {"Label1", "Text2"}, {"Label2", "Option1"}, {"Label3", "Text4"}, {"Label4", "Text4"},
    {"Label5", "Text5"}, {"Label6", "Text6"},   {"Label7", "Text7"},
};

QString name_of(std::string_view name) { return QString::fromLatin1(name.data(), name.size()); }

// Gives the widget's `roles` the colour its palette has for `source`.
void paint_roles(QWidget* widget, std::initializer_list<QPalette::ColorRole> roles,
                 QPalette::ColorRole source) {
  QPalette colours = widget->palette();
  for (auto role : roles) colours.setColor(role, colours.color(source));
  widget->setPalette(colours);
}

bool lies_below_the_entries(Kind kind) { return kind == Kind::label || kind == Kind::picture; }

// Stacking, bottom to top: the frame, the other labels and pictures (the result label over the
// frame), then every box and button.
int stacking_level(const ControlRow& row) {
  if (row.name == "Image2") return 0;
  return lies_below_the_entries(row.kind) ? 1 : 2;
}

}  // namespace

MainWindow::MainWindow(Clock clock, Edition edition, std::optional<SolarPlace> place, Script script,
                       StrokeCount strokes, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      clock_(std::move(clock)),
      edition_(edition),
      script_(script),
      strokes_(strokes),
      place_(std::move(place)),
      banner_([this](qreal ratio) { return banner(edition_, ratio, script_); }) {
  use_script(script_);
  setObjectName(QStringLiteral("青梧历表R2009"));
  setWindowIcon(program_icon());
  paint_roles(this, {QPalette::Window}, QPalette::Base);
  setAutoFillBackground(true);
  setGeometry(pixels(kClientLeftOnScreen), pixels(kClientTopOnScreen), pixels(kClientWidth),
              pixels(kClientHeight));
  build_controls();
  retranslate();
  result_->set_more_choices([this](QMenu* menu) {
    add_reading_choices(menu);
    menu->addSeparator();
    add_menu_choices(menu);
  });
  connect(result_, &ResultLabel::details_requested, this, &MainWindow::show_details);
  connect(result_, &ResultLabel::picture_requested, this, &MainWindow::copy_picture);
  announcer_ = new Announcer(this);
}

void MainWindow::show_edition() {
  banner_.forget();
  // The banner is painted, so its words are told to screen readers here.
  setAccessibleDescription(tr("%1 %2版").arg(program_name()).arg(edition_.year()));
  update(QRect(QPoint(), banner_.at(devicePixelRatioF()).deviceIndependentSize().toSize()));
}

void MainWindow::set_edition(Edition edition) {
  if (edition == edition_) return;
  edition_ = edition;
  show_edition();
  clear_result();
  if (instructions_) instructions_->set_edition(edition_);
  announcer_->announce(edition_chosen(edition_));
}

void MainWindow::add_edition_choices(QMenu* menu) {
  auto* group = new QActionGroup(menu);  // one is checked: the edition in use
  const auto add = [&](Edition edition, const char* name) {
    QAction* choice = menu->addAction(tr("%1版").arg(edition.year()));
    choice->setObjectName(QLatin1String(name));
    choice->setCheckable(true);
    choice->setChecked(edition == edition_);
    group->addAction(choice);
    connect(choice, &QAction::triggered, this, [this, edition] { set_edition(edition); });
  };
  // The clock of this moment, as --edition current reads it at start: at the place's true solar
  // time where one is chosen.
  const Edition this_year(moment_at(clock_(), place_).year);
  if (this_year != Edition()) add(this_year, "edition_this_year");
  add(Edition(), "edition_2009");
  if (edition_ != this_year && edition_ != Edition()) add(edition_, "edition_in_use");
  QAction* other = menu->addAction(tr("其他年份…"));
  other->setObjectName(QStringLiteral("edition_other"));
  connect(other, &QAction::triggered, this, &MainWindow::choose_other_edition);
}

void MainWindow::add_script_choices(QMenu* menu) {
  auto* group = new QActionGroup(menu);  // one is checked: the script in use
  const std::pair<Script, const char*> scripts[] = {{Script::simplified, "script_simplified"},
                                                    {Script::traditional, "script_traditional"}};
  for (const auto& [script, name] : scripts) {
    QAction* choice = menu->addAction(script_choice_name(script));
    choice->setObjectName(QLatin1String(name));
    choice->setCheckable(true);
    choice->setChecked(script == script_);
    group->addAction(choice);
    connect(choice, &QAction::triggered, this, [this, script = script] { set_script(script); });
  }
}

void MainWindow::add_stroke_choices(QMenu* menu) {
  auto* group = new QActionGroup(menu);  // one is checked: the count in use
  const std::pair<StrokeCount, const char*> counts[] = {{StrokeCount::standard, "strokes_standard"},
                                                        {StrokeCount::kangxi, "strokes_kangxi"}};
  for (const auto& [count, name] : counts) {
    QAction* choice = menu->addAction(tr("笔画：%1").arg(stroke_count_name(count)));
    choice->setObjectName(QLatin1String(name));
    choice->setCheckable(true);
    choice->setChecked(count == strokes_);
    group->addAction(choice);
    connect(choice, &QAction::triggered, this, [this, count = count] { set_strokes(count); });
  }
}

void MainWindow::set_strokes(StrokeCount strokes) {
  if (strokes == strokes_) return;
  strokes_ = strokes;
  clear_result();
  announcer_->announce(tr("姓名笔画已改按%1计。").arg(stroke_count_name(strokes_)));
}

void MainWindow::add_menu_choices(QMenu* menu) {
  add_edition_choices(menu);
  menu->addSeparator();
  add_script_choices(menu);
  menu->addSeparator();
  add_stroke_choices(menu);
  menu->addSeparator();
  QAction* solar = menu->addAction(tr("真太阳时…"));
  solar->setObjectName(QStringLiteral("solar_time"));
  connect(solar, &QAction::triggered, this, &MainWindow::choose_place);
}

void MainWindow::set_script(Script script) {
  if (script == script_) return;
  script_ = script;
  use_script(script_);  // every window hears of it and shows its words again
  banner_.forget();
  update();
  clear_result();
  announcer_->announce(tr("已改用%1。").arg(script_choice_name(script_)));
}

void MainWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  QWidget::changeEvent(event);
}

void MainWindow::retranslate() {
  setWindowTitle(program_name());
  show_edition();
  const QFont window_default = font();
  for (const ControlRow& row : kMainWindowLayout) {
    auto* control = findChild<QWidget*>(name_of(row.name));
    control->setFont(layout_font(row.face, row.points, window_default, script_));
    const QString caption = row.kind == Kind::picture ? QString() : tr(row.caption);
    if (auto* label = qobject_cast<QLabel*>(control); label && control != result_)
      label->setText(caption);
    if (auto* button = qobject_cast<QAbstractButton*>(control)) button->setText(caption);
    if (row.kind == Kind::option) control->setAccessibleDescription(tr("性别"));  // their group
    const auto name = accessible_names().find(row.name);
    if (name != accessible_names().end())
      control->setAccessibleName(tr(name->second));
    else if (row.kind != Kind::picture && control != result_)
      control->setAccessibleName(caption);
  }
  // The cast details in the result's tooltip read best in the window's own Song face.
  QToolTip::setFont(layout_font(Face::song, 10.5, QApplication::font(), script_));
}

void MainWindow::set_place(const std::optional<SolarPlace>& place) {
  if (place == place_) return;
  place_ = place;
  clear_result();
  if (instructions_) instructions_->set_place(place_);
  announcer_->announce(solar_time_chosen(place_));
}

void MainWindow::choose_place() {
  auto* dialog = new SolarTimeDialog(place_, this);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  connect(dialog, &QDialog::accepted, this, [this, dialog] { set_place(dialog->place()); });
  dialog->open();
}

void MainWindow::choose_other_edition() {
  auto* dialog = new EditionDialog(edition_, this);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  connect(dialog, &QDialog::accepted, this, [this, dialog] { set_edition(dialog->edition()); });
  dialog->open();
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event) {
  if (!QRect(QPoint(), banner_.at(devicePixelRatioF()).deviceIndependentSize().toSize())
           .contains(event->pos())) {
    event->ignore();
    return;
  }
  auto* menu = new QMenu(this);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  add_menu_choices(menu);
  menu->popup(event->globalPos());
}

void MainWindow::build_controls() {
  std::vector<std::pair<int, QWidget*>> tab_chain;
  // Later children lie above earlier ones.
  for (int level : {0, 1, 2}) {
    for (const ControlRow& row : kMainWindowLayout) {
      if (stacking_level(row) != level) continue;
      QWidget* control = nullptr;
      switch (row.kind) {
        case Kind::label: {
          if (row.name == "Label10") {
            result_ = new ResultLabel(this);  // wraps and centres its lines itself
            control = result_;
          } else {
            auto* label = new QLabel(this);
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            control = label;
          }
          control->setAutoFillBackground(true);
          break;
        }
        case Kind::picture:
          control = new Picture(QLatin1String(row.caption), this);
          break;
        case Kind::text_box: {
          auto* box = new QLineEdit(this);
          box->setAlignment(Qt::AlignCenter);
          box->setMaxLength(std::numeric_limits<int>::max());  // any length, as typed
          box->installEventFilter(this);                       // Shift+F10
          control = box;
          break;
        }
        case Kind::option: {
          auto* option = new QRadioButton(this);
          paint_roles(option, {QPalette::Window, QPalette::Button}, QPalette::Base);
          option->setAutoFillBackground(true);
          control = option;
          break;
        }
        case Kind::button: {
          auto* button = new QPushButton(this);
          paint_roles(button, {QPalette::Button}, QPalette::ToolTipBase);
          button->setAutoDefault(false);
          button->installEventFilter(this);
          control = button;
          break;
        }
      }
      control->setObjectName(name_of(row.name));
      control->setGeometry(pixel_rect(row));
      if (row.tab >= 0 && !lies_below_the_entries(row.kind))
        tab_chain.emplace_back(row.tab, control);
    }
  }
  // The result is read after everything else: one more stop at the end of the chain.
  tab_chain.emplace_back(std::numeric_limits<int>::max(), result_);

  for (const auto& [label, box] : kCaptions)
    findChild<QLabel*>(name_of(label))->setBuddy(findChild<QWidget*>(name_of(box)));

  std::sort(tab_chain.begin(), tab_chain.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 1; i < tab_chain.size(); ++i)
    setTabOrder(tab_chain[i - 1].second, tab_chain[i].second);
  tab_chain.front().second->setFocus();

  const std::pair<const char*, Horizon> forecasts[] = {{"Command1", Horizon::year},
                                                       {"Command2", Horizon::month},
                                                       {"Command3", Horizon::day},
                                                       {"Command4", Horizon::double_hour}};
  for (const auto& [name, horizon] : forecasts) {
    connect(findChild<QPushButton*>(QLatin1String(name)), &QPushButton::clicked, this,
            [this, horizon = horizon] { show_forecast(horizon); });
  }
  connect(findChild<QPushButton*>(QStringLiteral("Command5")), &QPushButton::clicked, this,
          &MainWindow::show_instructions);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // A box's own menu opens at its caret.
    if (auto* box = qobject_cast<QLineEdit*>(watched);
        box && request_menu_on_shift_f10(
                   box, key, box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center()))
      return true;
    if (!qobject_cast<QPushButton*>(watched)) return QWidget::eventFilter(watched, event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    const auto modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (enter && modifiers == Qt::NoModifier) {
      static_cast<QPushButton*>(watched)->click();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void MainWindow::paintEvent(QPaintEvent*) {
  // The banner at the client area's corner, at its own size, for the screen the window is on.
  QPainter(this).drawPixmap(0, 0, banner_.at(devicePixelRatioF()));
}

EntryFields MainWindow::entries() const {
  auto text = [this](const char* name) {
    return to_u16(findChild<QLineEdit*>(QLatin1String(name))->text());
  };
  Gender gender = Gender::none;
  if (findChild<QRadioButton*>(QStringLiteral("Option1"))->isChecked()) gender = Gender::male;
  if (findChild<QRadioButton*>(QStringLiteral("Option2"))->isChecked()) gender = Gender::female;
  return {text("Text2"), text("Text4"), text("Text5"), text("Text6"), text("Text7"), gender};
}

void MainWindow::show_forecast(Horizon horizon) {
  const EntryFields record = entries();
  const QDateTime now = clock_();
  const Moment moment = moment_at(now, place_);
  const ForecastDetails details = explain(horizon, record, moment, edition_, script_, strokes_);
  QString told = cast_details(details, horizon, edition_, moment.year, script_, strokes_);
  // Where the hour came from, when it is the sun's.
  if (place_ && !told.isEmpty()) told += QChar(u'\n') + solar_time_line(now, *place_);
  result_->show_answer(to_qstring(details.casting.text), told);
  announcer_->announce(result_->text());
  if (details.casting.outcome != Outcome::reading) {
    shared_.reset();
    if (details_) details_->close();
    return;
  }
  shared_ = SharedReading{details.casting.code, result_->text(),
                          covers_line(horizon, details.casting, moment, edition_, place_, script_),
                          edition_, script_};
  shared_details_ = told;
  if (details_) details_->show_reading(*shared_, shared_details_);
}

void MainWindow::clear_result() {
  result_->clear_answer();
  shared_.reset();
  if (details_) details_->close();
}

DetailsWindow* MainWindow::details() const { return details_; }

void MainWindow::add_reading_choices(QMenu* menu) {
  QAction* details = menu->addAction(tr("起卦详情…"));
  details->setObjectName(QStringLiteral("details"));
  details->setEnabled(shared_.has_value());
  connect(details, &QAction::triggered, this, &MainWindow::show_details);
  QAction* picture = menu->addAction(tr("复制为图片"));
  picture->setObjectName(QStringLiteral("copy_picture"));
  picture->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  picture->setEnabled(shared_.has_value());
  // Said where it is offered: the picture holds nothing of the person.
  picture->setToolTip(card_privacy_note());
  picture->setStatusTip(card_privacy_note());
  menu->setToolTipsVisible(true);
  connect(picture, &QAction::triggered, this, &MainWindow::copy_picture);
}

void MainWindow::show_details() {
  if (!shared_) return;
  if (!details_) {
    // no owner, as the instructions window: it stands beside this window
    details_ = new DetailsWindow;
    details_->show_reading(*shared_, shared_details_);
    details_->show();
    details_->activateWindow();
    return;
  }
  details_->setWindowState(details_->windowState() & ~Qt::WindowMinimized);
  details_->show();
  details_->raise();
  details_->activateWindow();
}

void MainWindow::copy_picture() {
  if (!shared_) return;
  copy_reading_picture(*shared_);
  announcer_->announce(tr("已复制为图片。"));
}

InstructionsWindow* MainWindow::instructions() const { return instructions_; }

void MainWindow::show_instructions() {
  if (!instructions_) {
    // no owner: it stands beside this window
    instructions_ = new InstructionsWindow(edition_, place_);
    instructions_->show();
    instructions_->activateWindow();  // the keyboard goes with it, as with any new window
    return;
  }
  instructions_->setWindowState(instructions_->windowState() & ~Qt::WindowMinimized);
  instructions_->show();
  instructions_->raise();
  instructions_->activateWindow();
}

}  // namespace qingwu::ui
