// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The cast drawn as the desktop's details window draws it (ui/hexagram_drawing.cpp), as an inline
// <svg> made of presentation attributes only, so that the Content-Security-Policy needs no inline
// styles: the three hexagrams in a row, six lines each from the bottom, the moving line marked ○
// beside yang and × beside yin in the banner's red, 体 and 用 beside the cast hexagram's trigrams.
// The lines come from the engine; this only draws them.
import * as engine from './engine.js';
import { scriptNumber, tr } from './words.js';

const SVG = 'http://www.w3.org/2000/svg';
const RED = '#8a2a1a';

// In the units of the desktop's drawing at scale 1; the card draws with the same measures.
export const PADDING = 8;
export const MARK_COLUMN = 24;
export const LINE_WIDTH = 64;
export const LINE_HEIGHT = 8;
export const LINE_PITCH = 16;
export const YIN_GAP = 14;
export const FIGURE_GAP = 14;
export const NAME_GAP = 10;
export const NAME_SIZE = 15;
export const MARK_SIZE = 14;
export const CIRCLE = 9;
export const FIGURE_WIDTH = MARK_COLUMN + LINE_WIDTH + MARK_COLUMN;
export const LINES_HEIGHT = 5 * LINE_PITCH + LINE_HEIGHT;
export const WIDTH = 2 * PADDING + 3 * FIGURE_WIDTH + 2 * FIGURE_GAP;
export const HEIGHT = 2 * PADDING + LINES_HEIGHT + NAME_GAP + NAME_SIZE + 6;

function element(name, attributes, text) {
  const e = document.createElementNS(SVG, name);
  for (const [key, value] of Object.entries(attributes)) e.setAttribute(key, String(value));
  if (text !== undefined) e.textContent = text;
  return e;
}

function figureLeft(figure) {
  return PADDING + figure * (FIGURE_WIDTH + FIGURE_GAP);
}

// Where line 1..6 of figure 0..2 stands: the whole width a yang line fills.
export function lineBox(figure, line) {
  return { x: figureLeft(figure) + MARK_COLUMN, y: PADDING + (6 - line) * LINE_PITCH,
    width: LINE_WIDTH, height: LINE_HEIGHT };
}

// The drawing of a code {upper, lower, line}, named for screen readers by what it shows.
export function figuresSvg(code) {
  const f = engine.figures(code, scriptNumber());
  const svg = element('svg', { xmlns: SVG, viewBox: `0 0 ${WIDTH} ${HEIGHT}`, width: WIDTH,
    height: HEIGHT, role: 'img', 'aria-label': f.told, class: 'figures' });
  const roles = [tr('本卦'), tr('互卦'), tr('变卦')];
  [f.cast, f.nuclear, f.changed].forEach((hexagram, figure) => {
    const group = element('g', { fill: 'currentColor', 'data-name': hexagram.name });
    hexagram.yang.forEach((yang, i) => {
      const box = lineBox(figure, i + 1);
      const half = (LINE_WIDTH - YIN_GAP) / 2;
      const pieces = yang ? [[box.x, LINE_WIDTH]] : [[box.x, half], [box.x + LINE_WIDTH - half, half]];
      for (const [x, width] of pieces)
        group.append(element('rect', { x, y: box.y, width, height: LINE_HEIGHT, 'data-line': i + 1 }));
    });
    group.append(element('text', { x: figureLeft(figure) + FIGURE_WIDTH / 2,
      y: PADDING + LINES_HEIGHT + NAME_GAP + NAME_SIZE, 'text-anchor': 'middle',
      'font-size': NAME_SIZE }, `${roles[figure]} ${hexagram.name}`));
    svg.append(group);
  });

  // The moving line's mark, right of it.
  const moving = lineBox(0, f.movingLine);
  const cx = moving.x + LINE_WIDTH + MARK_COLUMN / 2;
  const cy = moving.y + LINE_HEIGHT / 2;
  const r = CIRCLE / 2;
  const mark = { stroke: RED, 'stroke-width': 1.6, 'stroke-linecap': 'round', fill: 'none',
    class: 'moving' };
  svg.append(f.cast.yang[f.movingLine - 1]
    ? element('circle', { ...mark, cx, cy, r })
    : element('path', { ...mark, d: `M${cx - r} ${cy - r}L${cx + r} ${cy + r}M${cx - r} ${cy + r}L${cx + r} ${cy - r}` }));

  // 体 and 用 beside the middle lines of the cast hexagram's trigrams.
  const [above, below] = f.tiAbove ? [tr('体'), tr('用')] : [tr('用'), tr('体')];
  for (const [line, word] of [[5, above], [2, below]]) {
    const box = lineBox(0, line);
    svg.append(element('text', { x: figureLeft(0) + MARK_COLUMN / 2, y: box.y + LINE_HEIGHT / 2,
      'text-anchor': 'middle', 'dominant-baseline': 'central', 'font-size': MARK_SIZE,
      fill: 'currentColor' }, word));
  }
  return svg;
}
