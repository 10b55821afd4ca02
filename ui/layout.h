// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's fixed layout: one row per control, in twips from the client area's corner.
#pragma once

#include <QtGlobal>
#include <array>
#include <string_view>

namespace qingwu::ui {

enum class Kind { text_box, label, option, button, picture };
enum class Face { window_default, song, li };  // 宋体, 隶书

struct ControlRow {
  std::string_view name;
  Kind kind;
  // UTF-8, in 简体: the window shows it through its translation (MainWindow::tr); for pictures,
  // the picture's name in the assets.
  const char* caption;
  int left, top, width, height;  // twips
  Face face;
  double points;
  int tab;  // tab index; -1 for the pictures, which take no focus
};

constexpr int kTwipsPerPixel = 15;
constexpr int pixels(int twips) {
  return (twips >= 0 ? twips + kTwipsPerPixel / 2 : twips - kTwipsPerPixel / 2) / kTwipsPerPixel;
}

constexpr int kClientWidth = 3165;
constexpr int kClientHeight = 7710;
constexpr int kInstructionsWidth = 8865;  // the instructions picture's own size
constexpr int kInstructionsHeight = 5895;
constexpr int kClientLeftOnScreen = 180;
constexpr int kClientTopOnScreen = 450;

// Top to bottom as the window reads: banner (drawn by the window), name, gender, birth year,
// month/day/hour between the carps, the four forecast buttons, the framed result, instructions.
inline constexpr std::array<ControlRow, 23> kMainWindowLayout = {{
    // name     kind            caption (UTF-8, in 简体)                                  left  top width height face                 pt    tab
    {"Label1",   Kind::label,    QT_TRANSLATE_NOOP("qingwu::ui::MainWindow", "姓名："),         480, 1120,  975,  350, Face::song,            10.5, 1},
    {"Text2",    Kind::text_box, "",                                                           1200, 1065, 1200,  375, Face::li,              12,   0},
    {"Label2",   Kind::label,    QT_TRANSLATE_NOOP("qingwu::ui::MainWindow", "性别："),         480, 1580,  735,  360, Face::song,            10.5, 3},
    {"Option1",  Kind::option,   QT_TRANSLATE_NOOP("qingwu::ui::MainWindow", "男"),            1200, 1605,  735,  180, Face::window_default,  0,    13},
    {"Option2",  Kind::option,   QT_TRANSLATE_NOOP("qingwu::ui::MainWindow", "女"),            1800, 1605,  495,  180, Face::window_default,  0,    14},
    {"Label3",   Kind::label,    QT_TRANSLATE_NOOP("qingwu::ui::MainWindow", "出生："),         480, 2100,  735,  285, Face::song,            10.5, 4},
    {"Text4",    Kind::text_box, "",                                                           1200, 2040, 1200,  375, Face::li,              12,   2},
    {"Label4",   Kind::label,    QT_TRANSLATE_NOOP("qingwu::ui::MainWindow", "年"),            2520, 2100,  300,  375, Face::song,            10.5, 5},
    {"Text5",    Kind::text_box, "",                                                           1200, 2640,  495,  390, Face::song,            12,   8},
    {"Label5",   Kind::label,    QT_TRANSLATE_NOOP("qingwu::ui::MainWindow", "月"),            1785, 2715,  300,  495, Face::song,            10.5, 6},
    {"Image1",   Kind::picture,  "carp_right",                                                  -30, 2880, 1185, 1050, Face::window_default,  0,    -1},
    {"Image3",   Kind::picture,  "carp_left",                                                  2020, 2880, 1185, 1050, Face::window_default,  0,    -1},
    {"Text6",    Kind::text_box, "",                                                           1200, 3240,  495,  375, Face::song,            12,   9},
    {"Label6",   Kind::label,    QT_TRANSLATE_NOOP("qingwu::ui::MainWindow", "日"),            1785, 3315,  300,  255, Face::song,            10.5, 10},
    {"Text7",    Kind::text_box, "",                                                           1200, 3840,  495,  375, Face::song,            12,   11},
    {"Label7",   Kind::label,    QT_TRANSLATE_NOOP("qingwu::ui::MainWindow", "时"),            1785, 3915,  300,  255, Face::song,            10.5, 12},
    {"Command1", Kind::button,   QT_TRANSLATE_NOOP("qingwu::ui::MainWindow", "本年运势"),       298, 4490, 1215,  375, Face::song,            10.5, 7},
    {"Command2", Kind::button,   QT_TRANSLATE_NOOP("qingwu::ui::MainWindow", "本月运势"),      1656, 4490, 1215,  375, Face::song,            10.5, 15},
    {"Command3", Kind::button,   QT_TRANSLATE_NOOP("qingwu::ui::MainWindow", "本日运势"),       298, 4950, 1215,  375, Face::song,            10.5, 16},
    {"Command4", Kind::button,   QT_TRANSLATE_NOOP("qingwu::ui::MainWindow", "本时运势"),      1656, 4950, 1215,  375, Face::song,            10.5, 17},
    {"Image2",   Kind::picture,  "frame",                                                        25, 5415, 3120, 1980, Face::window_default,  0,    -1},
    {"Label10",  Kind::label,    "",                                                            265, 5660, 2655, 1500, Face::li,              12,   18},
    {"Command5", Kind::button,   QT_TRANSLATE_NOOP("qingwu::ui::MainWindow", "使用说明"),         0, 7365, 3179,  375, Face::song,            10.5, 19},
}};

}  // namespace qingwu::ui
