// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A library that stands in for one planted beside the program: the UI Automation test copies it
// there under the system library's name, which the program must pass over.
extern "C" __declspec(dllexport) int planted() { return 1; }
