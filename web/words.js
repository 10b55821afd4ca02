// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's words in the script in use. Each is named by its simplified text, as the windows' own
// tr() names theirs; tools/tables/gen_web_texts.py gathers the word of every tr() call of the
// page's scripts and writes its 繁體 from the windows' translation, or from
// tools/tables/web_texts.tsv for the page's own words.
import { WORDS } from './generated/texts.js';

let inUse = 'simplified';

export const SIMPLIFIED = 'simplified';
export const TRADITIONAL = 'traditional';

export function setScript(script) {
  inUse = script;
}

export function script() {
  return inUse;
}

// 0 for 简体, 1 for 繁體: the engine's numbering.
export function scriptNumber(script = inUse) {
  return script === TRADITIONAL ? 1 : 0;
}

export function tr(source) {
  if (!(source in WORDS)) throw new Error(`no such word: ${source}`);
  return inUse === TRADITIONAL ? WORDS[source] : source;
}

// %1 … %9 replaced by the arguments in one pass, as QString::arg with several arguments does: a
// value that itself holds "%2" is left as it is.
export function fill(text, ...values) {
  return text.replace(/%([1-9])/g, (whole, n) => (n <= values.length ? String(values[n - 1]) : whole));
}

// The script a browser's first language is written in: 繁體 for Chinese in traditional script
// (zh-TW, zh-HK, zh-MO, zh-Hant), else 简体; as the desktop program reads the system's language.
export function defaultScript(languages) {
  if (!languages || languages.length === 0) return SIMPLIFIED;
  const parts = String(languages[0]).toLowerCase().replace(/_/g, '-').split('-');
  if (parts[0] !== 'zh') return SIMPLIFIED;
  if (parts.includes('hant')) return TRADITIONAL;
  if (parts.includes('hans')) return SIMPLIFIED;
  return ['tw', 'hk', 'mo'].some((region) => parts.includes(region)) ? TRADITIONAL : SIMPLIFIED;
}
