// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's widget style: Fusion, which paints button faces in the colour the window asks for,
// with a clear focus mark on the button the keyboard is on.
#pragma once

class QStyle;

namespace qingwu::ui {

// A new style for QApplication::setStyle, which takes it over.
QStyle* create_program_style();

}  // namespace qingwu::ui
