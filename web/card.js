// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A picture of the reading to pass on, the desktop's card (ui/reading_card.cpp) drawn with canvas
// calls: the banner, what the forecast covers, the reading in the result's face inside the gold
// frame, the cast drawn as the details draw it, and the program's name. It holds no name, no birth
// date and no gender. The module is asked for only when 分享 is pressed.
import * as engine from './engine.js';
import { longitudeText } from './details.js';
import { FIRST_EDITION } from './generated/texts.js';
import {
  lineBox, WIDTH as FIGURES_WIDTH, HEIGHT as FIGURES_HEIGHT, PADDING, MARK_COLUMN, LINE_WIDTH, LINE_HEIGHT,
  YIN_GAP, FIGURE_GAP, NAME_GAP, NAME_SIZE, MARK_SIZE, CIRCLE, FIGURE_WIDTH, LINES_HEIGHT,
} from './drawing.js';
import { fill, script, scriptNumber, TRADITIONAL, tr } from './words.js';

export const CARD_WIDTH = 1080;

// The page, in pixels, as the desktop's.
const MARGIN = 48; // left and right of the frame
const COVERS_PIXELS = 34; // what the forecast covers
const READING_PIXELS = 58; // the reading, in the result's face
const FRAME_INSET = 92; // from the frame's outer edge to the reading
const FIGURES_SCALE = 2.4; // the drawing, 2.4 times the details' own
const NAME_PIXELS = 30; // the program's name at the foot
const INK = '#1a1a1a';
const QUIET = '#555555';
const RED = '#8a2a1a';

// The frame picture at four times the window's size, cut into corners, the edges' plain stretches
// and the ornament in each edge's middle, so that it fits any height without stretching a knot.
const CORNER = 72;
const ORNAMENT = 72;

// Another edition's year over the plain banner, in the banner's own pixels (211 wide), as the
// desktop writes it.
const BANNER_WIDTH = 211;
const VERSION_CENTRE = 105.5;
const VERSION_BASELINE = 54.5;
const VERSION_PIXELS = 10.5;
const VERSION_SPACING = 0.6;


// A listed place's name in the script in use; a place typed by the user as it was typed.
function placeName(place) {
  if (script() === TRADITIONAL) {
    const listed = engine.findPlace(place.name);
    if (listed && listed.name === place.name) return listed.traditional;
  }
  return place.name;
}

// What the forecast covers, as the desktop's card says it: "本时运势 · 2026年12月14日 申时 ·
// 乌鲁木齐真太阳时 · 2026版". details: the engine's explain(); moment: the date and hour it read;
// place: {name, longitude} or null.
export function coversLine(horizon, details, moment, edition, place) {
  let line;
  if (horizon === engine.YEAR) {
    line = fill(tr('本年运势 · %1年（%2）'), edition, details.names.ganzhi);
  } else if (horizon === engine.MONTH) {
    line = fill(tr('本月运势 · 农历%1'), details.names.lunarMonth);
  } else if (horizon === engine.DAY) {
    line = fill(tr('本日运势 · %1年%2月%3日'), moment.year, moment.month, moment.day);
  } else {
    line = fill(tr('本时运势 · %1年%2月%3日 %4'), moment.year, moment.month, moment.day,
      details.names.doubleHour);
  }
  if (place) line += fill(tr(' · %1真太阳时'), place.name ? placeName(place) : longitudeText(place.longitude));
  return line + fill(tr(' · %1版'), edition);
}

// The words that go with the picture: what it covers, the reading and the program's name.
export function sharedWords(reading) {
  return `${reading.covers}\n${reading.text}\n${tr('青梧卦历')}`;
}

// The picture's file name: the forecast and the day, "本日运势-2026-12-14.png".
export function fileName(reading) {
  const two = (n) => String(n).padStart(2, '0');
  const { year, month, day } = reading.moment;
  return `${reading.covers.split(' · ')[0]}-${year}-${two(month)}-${two(day)}.png`;
}

const pictures = new Map();

// One of the site's own pictures, fetched once and decoded.
function picture(name) {
  if (!pictures.has(name)) {
    const image = new Image();
    image.src = `pictures/${name}`;
    pictures.set(name, image.decode().then(() => image, (error) => {
      pictures.delete(name);
      throw error;
    }));
  }
  return pictures.get(name);
}

function bannerName(edition) {
  const traditional = script() === TRADITIONAL;
  return `banner${traditional ? '_traditional' : ''}${edition === FIRST_EDITION ? '' : '_plain'}@4x.jpg`;
}

// The pictures the card is drawn from, asked for before it is drawn.
export function cardPictures(edition) {
  return Promise.all([picture(bannerName(edition)), picture('frame@4x.jpg')]);
}

// The page's faces, as style.css gives them for the script in use.
function face(name, pixels) {
  const families = getComputedStyle(document.documentElement).getPropertyValue(name).trim();
  return `${pixels}px ${families || 'serif'}`;
}

function drawFrame(g, frame, left, top, width, height) {
  const w = frame.naturalWidth;
  const h = frame.naturalHeight;
  const ox = Math.floor((w - ORNAMENT) / 2);
  const oy = Math.floor((h - ORNAMENT) / 2);
  const mx = left + Math.floor((width - ORNAMENT) / 2);
  const my = top + Math.floor((height - ORNAMENT) / 2);
  const right = left + width - CORNER;
  const bottom = top + height - CORNER;
  g.fillStyle = '#fff';
  g.fillRect(left, top, width, height);
  const piece = (dx, dy, dw, dh, sx, sy, sw, sh) => {
    if (dw > 0 && dh > 0 && sw > 0 && sh > 0) g.drawImage(frame, sx, sy, sw, sh, dx, dy, dw, dh);
  };
  // corners
  piece(left, top, CORNER, CORNER, 0, 0, CORNER, CORNER);
  piece(right, top, CORNER, CORNER, w - CORNER, 0, CORNER, CORNER);
  piece(left, bottom, CORNER, CORNER, 0, h - CORNER, CORNER, CORNER);
  piece(right, bottom, CORNER, CORNER, w - CORNER, h - CORNER, CORNER, CORNER);
  // top and bottom: plain, ornament, plain
  for (const [toY, fromY] of [[top, 0], [bottom, h - CORNER]]) {
    piece(left + CORNER, toY, mx - left - CORNER, CORNER, CORNER, fromY, ox - CORNER, CORNER);
    piece(mx, toY, ORNAMENT, CORNER, ox, fromY, ORNAMENT, CORNER);
    piece(mx + ORNAMENT, toY, right - mx - ORNAMENT, CORNER,
      ox + ORNAMENT, fromY, w - CORNER - ox - ORNAMENT, CORNER);
  }
  // left and right
  for (const [toX, fromX] of [[left, 0], [right, w - CORNER]]) {
    piece(toX, top + CORNER, CORNER, my - top - CORNER, fromX, CORNER, CORNER, oy - CORNER);
    piece(toX, my, CORNER, ORNAMENT, fromX, oy, CORNER, ORNAMENT);
    piece(toX, my + ORNAMENT, CORNER, bottom - my - ORNAMENT,
      fromX, oy + ORNAMENT, CORNER, h - CORNER - oy - ORNAMENT);
  }
}

// Closing marks stay with the character before them, as a line breaker keeps them.
const CLOSING = new Set('，。、；：？！”’）」』》〉】…—·');

// The reading broken into lines no wider than `width`: anywhere between characters, but a grade tag
// such as 【半吉】 stays whole, and no line begins with a closing mark.
function wrap(g, text, width) {
  const pieces = [];
  for (const part of text.split(/(【[^】]*】)/).filter(Boolean)) {
    if (part.startsWith('【')) {
      pieces.push(part);
      continue;
    }
    for (const c of part) {
      if (c === '\n') pieces.push('\n');
      else if (pieces.length && CLOSING.has(c) && pieces[pieces.length - 1] !== '\n') pieces[pieces.length - 1] += c;
      else pieces.push(c);
    }
  }
  const lines = [];
  let line = '';
  for (const piece of pieces) {
    if (piece === '\n') {
      lines.push(line);
      line = '';
    } else if (line && g.measureText(line + piece).width > width) {
      lines.push(line);
      line = piece;
    } else {
      line += piece;
    }
  }
  if (line) lines.push(line);
  return lines;
}

// A line of text centred on x whose line box, from the face's ascent down, starts at top, as the
// desktop's text aligned to the top of its box.
function fillTop(g, text, x, top, maxWidth) {
  g.textAlign = 'center';
  g.textBaseline = 'alphabetic';
  const ascent = g.measureText(text).fontBoundingBoxAscent ?? 0;
  if (maxWidth === undefined) g.fillText(text, x, top + ascent);
  else g.fillText(text, x, top + ascent, maxWidth);
}

function drawFigures(g, f, roles, left, top) {
  const s = FIGURES_SCALE;
  g.save();
  g.translate(left, top);
  g.fillStyle = INK;
  [f.cast, f.nuclear, f.changed].forEach((hexagram, figure) => {
    hexagram.yang.forEach((yang, i) => {
      const box = lineBox(figure, i + 1);
      const half = (LINE_WIDTH - YIN_GAP) / 2;
      if (yang) {
        g.fillRect(box.x * s, box.y * s, LINE_WIDTH * s, LINE_HEIGHT * s);
      } else {
        g.fillRect(box.x * s, box.y * s, half * s, LINE_HEIGHT * s);
        g.fillRect((box.x + LINE_WIDTH - half) * s, box.y * s, half * s, LINE_HEIGHT * s);
      }
    });
    // The name under the lines: "本卦 比".
    g.font = face('--song', Math.round(NAME_SIZE * s));
    const x = PADDING + figure * (FIGURE_WIDTH + FIGURE_GAP) + FIGURE_WIDTH / 2;
    fillTop(g, `${roles[figure]} ${hexagram.name}`, x * s, (PADDING + LINES_HEIGHT + NAME_GAP) * s);
  });

  // The moving line's mark, right of it, in red: ○ beside yang, × beside yin.
  const moving = lineBox(0, f.movingLine);
  const cx = (moving.x + LINE_WIDTH + MARK_COLUMN / 2) * s;
  const cy = (moving.y + LINE_HEIGHT / 2) * s;
  const r = (CIRCLE / 2) * s;
  g.strokeStyle = RED;
  g.lineWidth = 1.6 * s;
  g.lineCap = 'round';
  g.beginPath();
  if (f.cast.yang[f.movingLine - 1]) {
    g.arc(cx, cy, r, 0, 2 * Math.PI);
  } else {
    g.moveTo(cx - r, cy - r);
    g.lineTo(cx + r, cy + r);
    g.moveTo(cx - r, cy + r);
    g.lineTo(cx + r, cy - r);
  }
  g.stroke();

  // 体 and 用 left of the cast hexagram's trigrams, beside their middle lines.
  const [above, below] = f.tiAbove ? [tr('体'), tr('用')] : [tr('用'), tr('体')];
  g.font = face('--song', Math.round(MARK_SIZE * s));
  g.textAlign = 'center';
  g.textBaseline = 'middle';
  for (const [line, word] of [[5, above], [2, below]]) {
    const box = lineBox(0, line);
    g.fillText(word, (PADDING + MARK_COLUMN / 2) * s, (box.y + LINE_HEIGHT / 2) * s);
  }
  g.restore();
}

// The card of a reading {code, text, covers, edition}, on a canvas 1080 pixels wide and as tall as
// it needs, in the script in use. The pictures must have been asked for (cardPictures).
export async function drawCard(reading) {
  const [banner, frame] = await cardPictures(reading.edition);
  const canvas = document.createElement('canvas');
  const g = canvas.getContext('2d');

  const bannerHeight = (banner.naturalHeight * CARD_WIDTH) / banner.naturalWidth;
  const frameWidth = CARD_WIDTH - 2 * MARGIN;
  g.font = face('--li', READING_PIXELS);
  const lines = wrap(g, reading.text, frameWidth - 2 * FRAME_INSET);
  const metrics = g.measureText('青');
  const lineHeight = (metrics.fontBoundingBoxAscent ?? READING_PIXELS) + (metrics.fontBoundingBoxDescent ?? 0);
  const pitch = lineHeight * 1.15;
  const textHeight = Math.ceil(pitch * (lines.length - 1) + lineHeight);

  const coversTop = Math.ceil(bannerHeight) + 36;
  const frameTop = coversTop + COVERS_PIXELS + 40;
  const frameHeight = textHeight + 2 * FRAME_INSET;
  const figuresTop = frameTop + frameHeight + 36;
  const nameTop = figuresTop + Math.ceil(FIGURES_HEIGHT * FIGURES_SCALE) + 28;
  canvas.width = CARD_WIDTH;
  canvas.height = nameTop + NAME_PIXELS + 48; // which sets the context's state afresh

  g.fillStyle = '#fff';
  g.fillRect(0, 0, canvas.width, canvas.height);
  g.imageSmoothingQuality = 'high';
  g.drawImage(banner, 0, 0, CARD_WIDTH, bannerHeight);
  if (reading.edition !== FIRST_EDITION) {
    // The edition's year where the first edition's banner has 2009, each character taking half the
    // spacing before it and half after.
    const k = CARD_WIDTH / BANNER_WIDTH;
    g.font = `${VERSION_PIXELS * k}px "AR PL UKai CN", "KaiTi", "隶书", ${getComputedStyle(document.documentElement).getPropertyValue('--li').trim() || 'serif'}`;
    const characters = [...`${reading.edition}版`];
    const spacing = VERSION_SPACING * k;
    const widths = characters.map((c) => g.measureText(c).width + spacing);
    let x = VERSION_CENTRE * k - widths.reduce((a, b) => a + b, 0) / 2;
    g.fillStyle = RED;
    g.textAlign = 'left';
    g.textBaseline = 'alphabetic';
    characters.forEach((c, i) => {
      g.fillText(c, x + spacing / 2, VERSION_BASELINE * k);
      x += widths[i];
    });
  }

  g.fillStyle = QUIET;
  g.font = face('--song', COVERS_PIXELS);
  fillTop(g, reading.covers, CARD_WIDTH / 2, coversTop, CARD_WIDTH - 2 * MARGIN);

  drawFrame(g, frame, MARGIN, frameTop, frameWidth, frameHeight);
  g.fillStyle = INK;
  g.font = face('--li', READING_PIXELS);
  g.textAlign = 'center';
  g.textBaseline = 'alphabetic';
  const ascent = metrics.fontBoundingBoxAscent ?? READING_PIXELS * 0.88;
  lines.forEach((line, i) => {
    g.fillText(line, CARD_WIDTH / 2, frameTop + FRAME_INSET + i * pitch + ascent);
  });

  const f = engine.figures(reading.code, scriptNumber());
  drawFigures(g, f, [tr('本卦'), tr('互卦'), tr('变卦')],
    (CARD_WIDTH - FIGURES_WIDTH * FIGURES_SCALE) / 2, figuresTop);

  g.fillStyle = QUIET;
  g.font = face('--li', NAME_PIXELS);
  fillTop(g, tr('青梧卦历'), CARD_WIDTH / 2, nameTop);
  return canvas;
}

export function png(canvas) {
  return new Promise((resolve, reject) => {
    canvas.toBlob((blob) => (blob ? resolve(blob) : reject(new Error('no picture'))), 'image/png');
  });
}

// Hands the card on: to the share sheet where the browser shares files, else to the clipboard,
// else as a download. Nothing else leaves the page. Returns what was done: 'shared', 'cancelled',
// 'copied' or 'downloaded'.
export async function shareCard(reading) {
  const blob = await png(await drawCard(reading));
  const file = new File([blob], fileName(reading), { type: 'image/png' });
  const words = sharedWords(reading);
  if (navigator.canShare && navigator.share && navigator.canShare({ files: [file] })) {
    try {
      await navigator.share({ files: [file], text: words });
      return 'shared';
    } catch (error) {
      if (error && error.name === 'AbortError') return 'cancelled';
    }
  }
  if (window.ClipboardItem && navigator.clipboard && navigator.clipboard.write) {
    try {
      await navigator.clipboard.write([new ClipboardItem({ 'image/png': blob })]);
      return 'copied';
    } catch {
      // refused: the download below
    }
  }
  const a = document.createElement('a');
  a.href = URL.createObjectURL(blob);
  a.download = fileName(reading);
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(a.href), 10000);
  return 'downloaded';
}
