#!/usr/bin/env node
// Builds the game's pictures: SVGs composed from game-icons paths in our palette, one per logical asset path of
// manifest.json (entries, numbered series, rows of the content tables), plus the two indexes the engine reads:
// Assets/asset_index.json (every logical picture made) and Assets/audio_index.json (logical sound → Flare file).
// Node's standard library only; the same inputs always give the same bytes. The stamp is written last.
//
//   node generate.mjs --icons icons.json --out <res> --stamp <res>/Assets/.generated
//                     [--manifest manifest.json] [--sounds <flare fantasycore dir>] [--tables <dir>]
//
// --tables defaults to <res>/DataBase/output; a table that is absent there simply adds no pictures.

import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const HERE = path.dirname(fileURLToPath(import.meta.url));
const ICON_BOX = 512;  // the icon set draws every glyph in a 512 × 512 box

// ------------------------------------------------------------------------------------------------ arguments

function parse_args(argv) {
    const args = { manifest: path.join(HERE, 'manifest.json') };
    for (let i = 0; i < argv.length; ++i) {
        const key = argv[i];
        if (!key.startsWith('--') || i + 1 >= argv.length) fail(`bad argument: ${key}`);
        args[key.slice(2)] = argv[++i];
    }
    for (const needed of ['icons', 'out', 'stamp'])
        if (!args[needed]) fail(`missing --${needed}`);
    return args;
}

function fail(message) {
    process.stderr.write(`generate.mjs: ${message}\n`);
    process.exit(1);
}

function warn(message) {
    process.stderr.write(`generate.mjs: warning: ${message}\n`);
}

// ------------------------------------------------------------------------------------------------ colours

let PALETTE = {};

function hex(colour) {
    const named = PALETTE[colour];
    const value = (named ?? colour ?? '').replace('#', '');
    if (!/^[0-9a-fA-F]{6}$/.test(value)) fail(`unknown colour: ${colour}`);
    return value.toUpperCase();
}

function rgb(colour) {
    const h = hex(colour);
    return [0, 2, 4].map((i) => parseInt(h.slice(i, i + 2), 16));
}

function to_hex([r, g, b]) {
    return [r, g, b].map((v) => Math.max(0, Math.min(255, Math.round(v))).toString(16).padStart(2, '0'))
        .join('').toUpperCase();
}

function mix(a, b, t) {
    const x = rgb(a), y = rgb(b);
    return to_hex(x.map((v, i) => v + (y[i] - v) * t));
}

const lighten = (c, t) => mix(c, 'FFFFFF', t);
const darken = (c, t) => mix(c, '000000', t);

function grey(c, t) {
    const [r, g, b] = rgb(c);
    const l = 0.3 * r + 0.59 * g + 0.11 * b;
    return mix(c, to_hex([l, l, l]), t);
}

// ------------------------------------------------------------------------------------------------ small helpers

// FNV-1a: a stable choice for anything that varies by name (never Math.random).
function hash(text) {
    let h = 0x811c9dc5;
    for (const byte of Buffer.from(text, 'utf8')) {
        h ^= byte;
        h = Math.imul(h, 0x01000193) >>> 0;
    }
    return h;
}

// A small deterministic random stream for scattered decoration.
function stream(key) {
    let s = hash(key) || 1;
    return () => {
        s ^= s << 13; s >>>= 0;
        s ^= s >>> 17;
        s ^= s << 5; s >>>= 0;
        return s / 0x100000000;
    };
}

const n2 = (v) => Number(v.toFixed(2));

// ------------------------------------------------------------------------------------------------ SVG pieces

class Picture {
    constructor(width, height) {
        this.width = width;
        this.height = height;
        this.defs = [];
        this.body = [];
        this.ids = 0;
    }
    id() { return `g${++this.ids}`; }
    radial(stops, { cx = 0.5, cy = 0.5, r = 0.5, fx, fy } = {}) {
        const id = this.id();
        const focus = fx === undefined ? '' : ` fx="${pct(fx)}" fy="${pct(fy)}"`;
        this.defs.push(`<radialGradient id="${id}" cx="${pct(cx)}" cy="${pct(cy)}" r="${pct(r)}"${focus}>${stop_list(stops)}</radialGradient>`);
        return `url(#${id})`;
    }
    linear(stops, { x1 = 0, y1 = 0, x2 = 0, y2 = 1 } = {}) {
        const id = this.id();
        this.defs.push(`<linearGradient id="${id}" x1="${pct(x1)}" y1="${pct(y1)}" x2="${pct(x2)}" y2="${pct(y2)}">${stop_list(stops)}</linearGradient>`);
        return `url(#${id})`;
    }
    add(element) { this.body.push(element); }
    toString() {
        const defs = this.defs.length ? `<defs>${this.defs.join('')}</defs>` : '';
        return `<svg xmlns="http://www.w3.org/2000/svg" width="${this.width}" height="${this.height}" ` +
            `viewBox="0 0 ${this.width} ${this.height}">${defs}${this.body.join('')}</svg>\n`;
    }
}

// Gradient geometry in percentages of the shape's box: the rasteriser reads bare fractions as pixels.
const pct = (v) => `${n2(v * 100)}%`;

function stop_list(stops) {
    return stops.map(([offset, colour, opacity = 1]) =>
        `<stop offset="${offset}" stop-color="#${hex(colour)}"${opacity === 1 ? '' : ` stop-opacity="${opacity}"`}/>`).join('');
}

function rect(x, y, w, h, r, attrs) {
    return `<rect x="${n2(x)}" y="${n2(y)}" width="${n2(w)}" height="${n2(h)}" rx="${n2(r)}" ry="${n2(r)}" ${attrs}/>`;
}

// A soft shadow below a rounded box, light from the top left: stacked translucent boxes, since the
// rasteriser has no blur filter.
function box_shadow(pic, x, y, w, h, r, strength = 1) {
    const layers = [[1, 3, 0.16], [2.5, 4.5, 0.10], [4, 6, 0.06]];
    for (const [grow, drop, opacity] of layers)
        pic.add(rect(x - grow + 1.5, y - grow + drop, w + 2 * grow, h + 2 * grow, r + grow,
            `fill="#000000" fill-opacity="${n2(opacity * strength)}"`));
}

// The glyph of a game-icons entry, fitted into the square (x, y, size), optionally mirrored or turned.
// The glyph carries its own drop shadow and a thin dark outline so it reads on light and dark grounds.
function glyph(pic, icons, name, { x, y, size, fill, outline = 'deep', shadow = true, flip = false, rotate = 0,
                                    opacity = 1 }) {
    const d = icon_path(icons, name);
    const s = size / ICON_BOX;
    let transform = `translate(${n2(x)} ${n2(y)}) scale(${n2(s * 1000) / 1000})`;
    if (flip || rotate) {
        const turn = rotate ? ` rotate(${rotate} 256 256)` : '';
        transform += flip ? ` translate(512 0) scale(-1 1)${turn}` : turn;
    }
    const group = (inner, extra = '') => `<g transform="${transform}"${extra}>${inner}</g>`;
    if (shadow) {
        pic.add(`<g transform="translate(${n2(size * 0.02)} ${n2(size * 0.035)})">` +
            group(`<path d="${d}" fill="#000000" fill-opacity="${n2(0.45 * opacity)}"/>`) + '</g>');
    }
    if (outline) {
        pic.add(group(`<path d="${d}" fill="none" stroke="#${hex(outline)}" stroke-opacity="${n2(0.7 * opacity)}" ` +
            `stroke-width="${n2(Math.min(3.5, size * 0.03) / s)}" stroke-linejoin="round"/>`));
    }
    pic.add(group(`<path d="${d}" fill="${fill}"${opacity === 1 ? '' : ` fill-opacity="${opacity}"`}/>`));
}

// Every glyph the manifest names, checked before anything is drawn: a typo fails the build, not one table row.
function check_icon_names(manifest, icons) {
    const missing = new Set();
    const known = (name) => name === '{name}' || icons.icons[name] || icons.aliases?.[name];
    const walk = (node) => {
        if (Array.isArray(node)) return node.forEach(walk);
        if (!node || typeof node !== 'object') return;
        for (const [key, value] of Object.entries(node)) {
            if (['icon', 'badge', 'accent', 'secondary'].includes(key) && typeof value === 'string' && !known(value)) missing.add(value);
            else if (key === 'pool' && Array.isArray(value)) value.filter((n) => !known(n)).forEach((n) => missing.add(n));
            else if (key === 'icon_from' && value?.map) Object.values(value.map).filter((n) => !known(n)).forEach((n) => missing.add(n));
            else walk(value);
        }
    };
    walk(manifest);
    if (missing.size) fail(`no such icons in the icon set: ${[...missing].sort().join(', ')}`);
}

function icon_path(icons, name) {
    const entry = icons.icons[name] ?? icons.icons[icons.aliases?.[name]?.parent];
    if (!entry) fail(`no icon named "${name}" in the icon set`);
    const m = /^<path fill="currentColor" d="([^"]*)"\/>$/.exec(entry.body);
    if (!m) fail(`icon "${name}" is not a single path`);
    return m[1];
}

// Glyph fill: a light-from-above gradient of the colour.
function glyph_fill(pic, colour) {
    return pic.linear([[0, lighten(colour, 0.35)], [0.55, colour], [1, darken(colour, 0.22)]]);
}

// ------------------------------------------------------------------------------------------------ templates

// Icon: glyph over a rounded square with a radial gradient, a 3 px inner rim and a soft drop shadow.
function t_icon(recipe, icons) {
    const size = recipe.size ?? 128;
    const pic = new Picture(size, size);
    const u = size / 128;
    const bg = recipe.bg ?? 'raised';
    const [x, y, w, r] = [8 * u, 6 * u, 112 * u, 16 * u];
    box_shadow(pic, x, y, w, w, r);
    const ground = pic.radial([[0, lighten(bg, 0.28)], [0.6, bg], [1, darken(bg, 0.45)]],
        { cx: 0.35, cy: 0.3, r: 0.85, fx: 0.3, fy: 0.25 });
    pic.add(rect(x, y, w, w, r, `fill="${ground}"`));
    pic.add(rect(x + 1.5 * u, y + 1.5 * u, w - 3 * u, w - 3 * u, r - 1.5 * u,
        `fill="none" stroke="#${lighten(recipe.rim ?? bg, 0.38)}" stroke-opacity="0.85" stroke-width="${n2(3 * u)}"`));
    if (recipe.dashed) {
        pic.add(rect(x + 9 * u, y + 9 * u, w - 18 * u, w - 18 * u, r - 6 * u,
            `fill="none" stroke="#${hex('dim')}" stroke-opacity="0.45" stroke-width="${n2(2 * u)}" stroke-dasharray="${n2(8 * u)} ${n2(6 * u)}"`));
    }
    const gs = (recipe.scale ?? 0.66) * w;
    const fg = recipe.fg ?? 'ivory';
    glyph(pic, icons, recipe.icon, {
        x: x + (w - gs) / 2 + (recipe.dx ?? 0) * u, y: y + (w - gs) / 2 + (recipe.dy ?? 0) * u, size: gs,
        fill: glyph_fill(pic, fg), flip: recipe.flip, rotate: recipe.rotate, opacity: recipe.opacity ?? 1,
    });
    if (recipe.badge) badge(pic, icons, recipe.badge, recipe.badge_bg ?? 'deep', recipe.badge_fg ?? 'gold', x + w - 26 * u, y + w - 26 * u, 22 * u);
    if (recipe.pips || recipe.crown) corner_mark(pic, icons, recipe, x, y, u);
    return pic;
}

// A round emblem in a corner with a second glyph: a book of the sword, a shard of a stone.
function badge(pic, icons, name, bg, fg, cx, cy, r) {
    pic.add(`<circle cx="${n2(cx + 1)}" cy="${n2(cy + 2)}" r="${n2(r)}" fill="#000000" fill-opacity="0.3"/>`);
    pic.add(`<circle cx="${n2(cx)}" cy="${n2(cy)}" r="${n2(r)}" fill="${pic.radial([[0, lighten(bg, 0.25)], [1, bg]], { cx: 0.35, cy: 0.3, r: 0.8 })}" ` +
        `stroke="#${hex('gold')}" stroke-width="${n2(r * 0.12)}"/>`);
    const gs = r * 1.3;
    glyph(pic, icons, name, { x: cx - gs / 2, y: cy - gs / 2, size: gs, fill: glyph_fill(pic, fg), outline: null, shadow: false });
}

// Quality marks for players who cannot tell the colours apart: none, one to three pips, or a crown.
function corner_mark(pic, icons, recipe, x, y, u) {
    const ink = hex('ivory');
    for (let i = 0; i < (recipe.pips ?? 0); ++i) {
        const cx = x + (15 + i * 12) * u, cy = y + 15 * u;
        pic.add(`<circle cx="${n2(cx + 0.8 * u)}" cy="${n2(cy + 1.2 * u)}" r="${n2(4.6 * u)}" fill="#000000" fill-opacity="0.4"/>`);
        pic.add(`<circle cx="${n2(cx)}" cy="${n2(cy)}" r="${n2(4.6 * u)}" fill="#${ink}" stroke="#${hex('deep')}" stroke-opacity="0.6" stroke-width="${n2(1.2 * u)}"/>`);
    }
    if (recipe.crown) {
        const gs = 28 * u;
        glyph(pic, icons, 'crown', { x: x + 4 * u, y: y + 2 * u, size: gs, fill: glyph_fill(pic, 'ivory') });
    }
}

// Cell background of an item quality: the plate of an icon without a glyph, plus the quality mark.
function t_cell(recipe, icons) {
    const size = recipe.size ?? 128;
    const pic = new Picture(size, size);
    const u = size / 128;
    const bg = recipe.bg;
    const [x, y, w, r] = [4 * u, 3 * u, 120 * u, 12 * u];
    box_shadow(pic, x, y, w, w, r, 0.8);
    const ground = recipe.empty
        ? pic.radial([[0, 'panel'], [1, darken('panel', 0.35)]], { cx: 0.4, cy: 0.35, r: 0.8 })
        : pic.radial([[0, lighten(bg, 0.22)], [0.65, bg], [1, darken(bg, 0.5)]], { cx: 0.38, cy: 0.32, r: 0.85, fx: 0.3, fy: 0.25 });
    pic.add(rect(x, y, w, w, r, `fill="${ground}"`));
    if (recipe.empty) {
        pic.add(rect(x + 6 * u, y + 6 * u, w - 12 * u, w - 12 * u, r - 4 * u,
            `fill="none" stroke="#${hex('dim')}" stroke-opacity="0.4" stroke-width="${n2(2 * u)}" stroke-dasharray="${n2(9 * u)} ${n2(7 * u)}"`));
    } else {
        // a faint vignette ring keeps the item glyph in front
        pic.add(rect(x + 1.5 * u, y + 1.5 * u, w - 3 * u, w - 3 * u, r - 1.5 * u,
            `fill="none" stroke="#${lighten(bg, 0.4)}" stroke-opacity="0.9" stroke-width="${n2(3 * u)}"`));
    }
    corner_mark(pic, icons, recipe, x, y, u);
    return pic;
}

// A transparent glyph: item pictures (drawn over their quality cell) and character parts on the rig.
function t_glyph(recipe, icons) {
    const size = recipe.size ?? 128;
    const pic = new Picture(size, size);
    const gs = (recipe.scale ?? 0.86) * size;
    glyph(pic, icons, recipe.icon, {
        x: (size - gs) / 2 + (recipe.dx ?? 0), y: (size - gs) / 2 + (recipe.dy ?? 0), size: gs,
        fill: glyph_fill(pic, recipe.fg ?? 'ivory'), flip: recipe.flip, rotate: recipe.rotate,
    });
    if (recipe.accent) {
        // a second, smaller glyph in a themed colour: a gem on a ring, a rune on a blade
        const as = gs * 0.42;
        glyph(pic, icons, recipe.accent, { x: size - as - 4, y: size - as - 4, size: as, fill: glyph_fill(pic, recipe.accent_fg ?? 'gold') });
    }
    return pic;
}

// Gauge of N steps with k filled: diamonds in a dark groove.
function t_gauge(recipe) {
    const steps = recipe.steps, filled = recipe.filled;
    const cell = 56, h = 56;
    const pic = new Picture(steps * cell + 16, h + 8);
    box_shadow(pic, 4, 4, steps * cell + 8, h - 4, 24, 0.6);
    pic.add(rect(4, 4, steps * cell + 8, h - 4, 24, `fill="#${hex('deep')}" stroke="#${hex('gold')}" stroke-opacity="0.4" stroke-width="2"`));
    const on = pic.linear([[0, 'gold_hover'], [1, darken('gold', 0.2)]]);
    for (let i = 0; i < steps; ++i) {
        const cx = 8 + cell * i + cell / 2, cy = 4 + (h - 4) / 2, s = 16;
        const points = `${cx},${cy - s} ${cx + s},${cy} ${cx},${cy + s} ${cx - s},${cy}`;
        if (i < filled) {
            pic.add(`<polygon points="${points}" fill="${on}" stroke="#${lighten('gold', 0.5)}" stroke-width="2"/>`);
        } else {
            pic.add(`<polygon points="${points}" fill="#${hex('panel')}" stroke="#${hex('disabled')}" stroke-width="2"/>`);
        }
    }
    return pic;
}

// A bar: a pill in a vertical gradient with a top highlight (fills) or a dark groove (the back).
function t_bar(recipe) {
    const w = recipe.width ?? 480, h = recipe.height ?? 40, r = h / 2;
    const pic = new Picture(w, h);
    if (recipe.back) {
        pic.add(rect(1, 1, w - 2, h - 2, r - 1, `fill="${pic.linear([[0, darken('deep', 0.4)], [1, 'panel']])}" ` +
            `stroke="#${hex('gold')}" stroke-opacity="0.4" stroke-width="2"`));
        return pic;
    }
    const c = recipe.fg;
    pic.add(rect(0, 0, w, h, r, `fill="${pic.linear([[0, lighten(c, 0.3)], [0.5, c], [1, darken(c, 0.3)]])}"`));
    pic.add(rect(r * 0.6, h * 0.14, w - r * 1.2, h * 0.26, h * 0.13, `fill="#FFFFFF" fill-opacity="0.22"`));
    return pic;
}

// A panel box: raised colour, a 2 px gold line at 40 %, a soft shadow. Stretches well as nine slices.
function t_panel(recipe) {
    const w = recipe.width ?? 256, h = recipe.height ?? 256, r = recipe.radius ?? 16;
    const pic = new Picture(w, h);
    const m = 8;
    box_shadow(pic, m, m - 2, w - 2 * m, h - 2 * m, r);
    pic.add(rect(m, m - 2, w - 2 * m, h - 2 * m, r, `fill="${pic.linear([[0, lighten(recipe.bg ?? 'raised', 0.06)], [1, recipe.bg ?? 'raised']])}" ` +
        `stroke="#${hex(recipe.line ?? 'gold')}" stroke-opacity="${recipe.line_opacity ?? 0.4}" stroke-width="2"`));
    return pic;
}

// A pill button face.
function t_button(recipe) {
    const w = recipe.width ?? 320, h = recipe.height ?? 112, r = h / 2 - 8;
    const pic = new Picture(w, h);
    const c = recipe.bg ?? 'gold';
    const drop = recipe.pressed ? 1 : 4;
    pic.add(rect(6, 6 + drop, w - 12, h - 16, r, `fill="#000000" fill-opacity="0.3"`));
    pic.add(rect(6, 4 + (recipe.pressed ? 3 : 0), w - 12, h - 16, r, `fill="${pic.linear([[0, lighten(c, 0.25)], [1, darken(c, 0.18)]])}" ` +
        `stroke="#${lighten(c, 0.45)}" stroke-opacity="0.8" stroke-width="2"`));
    return pic;
}

// Round knob of a slider, or a check box.
function t_knob(recipe) {
    const s = recipe.size ?? 64;
    const pic = new Picture(s, s);
    if (recipe.check !== undefined) {
        pic.add(rect(5, 6, s - 10, s - 10, 10, `fill="#000000" fill-opacity="0.3"`));
        pic.add(rect(4, 4, s - 10, s - 10, 10, `fill="#${hex('deep')}" stroke="#${hex('gold')}" stroke-width="3"`));
        if (recipe.check) {
            const k = s / 64;
            pic.add(`<polyline points="${n2(16 * k)},${n2(31 * k)} ${n2(26 * k)},${n2(42 * k)} ${n2(45 * k)},${n2(19 * k)}" fill="none" ` +
                `stroke="#${hex('gold_hover')}" stroke-width="${n2(7 * k)}" stroke-linecap="round" stroke-linejoin="round"/>`);
        }
        return pic;
    }
    pic.add(`<circle cx="${s / 2 + 1}" cy="${s / 2 + 3}" r="${s / 2 - 6}" fill="#000000" fill-opacity="0.3"/>`);
    pic.add(`<circle cx="${s / 2}" cy="${s / 2}" r="${s / 2 - 6}" fill="${pic.radial([[0, 'gold_hover'], [1, darken('gold', 0.25)]], { cx: 0.35, cy: 0.3, r: 0.8 })}" ` +
        `stroke="#${lighten('gold', 0.5)}" stroke-width="2"/>`);
    return pic;
}

// Cover: a wide banner (gacha pools, the daily pack): sky gradient, rays, stars, a large glyph on a halo.
function t_cover(recipe, icons, key) {
    const w = recipe.width ?? 960, h = recipe.height ?? 400, r = 24;
    const pic = new Picture(w, h);
    const muted = (c) => (recipe.muted ? grey(c, 0.8) : hex(c));
    const theme = muted(recipe.bg ?? 'arcane');
    const m = 8;
    box_shadow(pic, m, m - 2, w - 2 * m, h - 2 * m, r);
    pic.add(rect(m, m - 2, w - 2 * m, h - 2 * m, r, `fill="${pic.linear([[0, muted('deep')], [0.55, darken(theme, 0.35)], [1, theme]])}"`));
    const random = stream(key);
    const cx = w * (recipe.glyph_x ?? 0.68), cy = h * 0.5;
    // rays from the glyph
    for (let i = 0; i < 12; ++i) {
        const a = (i / 12) * Math.PI * 2 + 0.13;
        const spread = 0.07;
        const far = Math.max(w, h);
        const p1 = [cx + Math.cos(a - spread) * far, cy + Math.sin(a - spread) * far];
        const p2 = [cx + Math.cos(a + spread) * far, cy + Math.sin(a + spread) * far];
        pic.add(`<polygon points="${n2(cx)},${n2(cy)} ${n2(p1[0])},${n2(p1[1])} ${n2(p2[0])},${n2(p2[1])}" fill="#${muted('gold_hover')}" fill-opacity="0.06"/>`);
    }
    // stars
    for (let i = 0; i < 40; ++i) {
        const sx = m + 12 + random() * (w - 2 * m - 24), sy = m + 12 + random() * (h - 2 * m - 24), sr = 0.8 + random() * 2.4;
        pic.add(`<circle cx="${n2(sx)}" cy="${n2(sy)}" r="${n2(sr)}" fill="#${muted('ivory')}" fill-opacity="${n2(0.25 + random() * 0.5)}"/>`);
    }
    // halo and glyph
    const gs = h * 0.62;
    pic.add(`<circle cx="${n2(cx)}" cy="${n2(cy)}" r="${n2(gs * 0.62)}" fill="${pic.radial([[0, muted('gold_hover'), 0.45], [0.6, theme, 0.25], [1, theme, 0]])}"/>`);
    if (recipe.secondary) {
        const ss = h * 0.34;
        glyph(pic, icons, recipe.secondary, { x: w * 0.2 - ss / 2, y: cy - ss / 2 + h * 0.06, size: ss, fill: glyph_fill(pic, muted(recipe.secondary_fg ?? 'dim')), opacity: 0.8 });
    }
    glyph(pic, icons, recipe.icon, { x: cx - gs / 2, y: cy - gs / 2, size: gs, fill: glyph_fill(pic, muted(recipe.fg ?? 'ivory')) });
    // frame
    pic.add(rect(m + 1.5, m - 0.5, w - 2 * m - 3, h - 2 * m - 3, r - 1.5, `fill="none" stroke="#${muted('gold')}" stroke-width="3"`));
    if (recipe.muted) {
        // the "sold out" band: a dark diagonal sash with a check mark, readable without text
        pic.add(`<polygon points="${n2(w * 0.05)},${n2(h)} ${n2(w * 0.22)},${n2(h)} ${n2(w * 0.95)},${n2(0)} ${n2(w * 0.78)},${n2(0)}" fill="#000000" fill-opacity="0.45"/>`);
        const cs = h * 0.36;
        pic.add(`<circle cx="${n2(w / 2)}" cy="${n2(h / 2)}" r="${n2(cs * 0.62)}" fill="#${hex('deep')}" stroke="#${hex('dim')}" stroke-width="4"/>`);
        glyph(pic, icons, 'check-mark', { x: w / 2 - cs / 2, y: h / 2 - cs / 2, size: cs, fill: glyph_fill(pic, 'dim') });
    }
    return pic;
}

// Scene: a small landscape for a dungeon: sky, two mountain ranges, the ground and a glyph as the landmark.
function t_scene(recipe, icons, key) {
    const w = recipe.width ?? 480, h = recipe.height ?? 270, r = 16;
    const pic = new Picture(w, h);
    const theme = hex(recipe.bg ?? 'raised');
    const random = stream(key);
    pic.add(rect(0, 0, w, h, r, `fill="${pic.linear([[0, 'deep'], [0.6, darken(theme, 0.2)], [1, lighten(theme, 0.15)]])}"`));
    pic.add(`<circle cx="${n2(w * (0.15 + random() * 0.2))}" cy="${n2(h * 0.22)}" r="${n2(h * 0.09)}" fill="#${hex('ivory')}" fill-opacity="0.55"/>`);
    for (let i = 0; i < 18; ++i)
        pic.add(`<circle cx="${n2(random() * w)}" cy="${n2(random() * h * 0.45)}" r="${n2(0.8 + random() * 1.5)}" fill="#${hex('ivory')}" fill-opacity="0.5"/>`);
    for (const [base, tone, height] of [[0.62, darken(theme, 0.45), 0.34], [0.78, darken(theme, 0.65), 0.22]]) {
        const pts = [`0,${h}`];
        const peaks = 6;
        for (let i = 0; i <= peaks; ++i) {
            const px = (i / peaks) * w, py = h * base - (i % 2 ? random() * h * height : random() * h * height * 0.3);
            pts.push(`${n2(px)},${n2(py)}`);
        }
        pts.push(`${w},${h}`);
        pic.add(`<polygon points="${pts.join(' ')}" fill="#${tone}"/>`);
    }
    const gs = h * 0.58;
    glyph(pic, icons, recipe.icon, { x: w * 0.5 - gs / 2, y: h * 0.86 - gs, size: gs, fill: glyph_fill(pic, recipe.fg ?? 'ivory') });
    pic.add(rect(1.5, 1.5, w - 3, h - 3, r - 1.5, `fill="none" stroke="#${hex('gold')}" stroke-opacity="0.6" stroke-width="3"`));
    return pic;
}

// Card faces of the gacha: a framed portrait card; the front is left open for the reward icon.
function t_card(recipe, icons) {
    const w = 300, h = 420, r = 22, m = 8;
    const pic = new Picture(w, h);
    const c = recipe.bg ?? 'raised';
    box_shadow(pic, m, m - 2, w - 2 * m, h - 2 * m, r);
    pic.add(rect(m, m - 2, w - 2 * m, h - 2 * m, r, `fill="${pic.radial([[0, lighten(c, 0.25)], [0.7, c], [1, darken(c, 0.4)]], { cx: 0.4, cy: 0.35, r: 0.9 })}"`));
    pic.add(rect(m + 10, m + 8, w - 2 * m - 20, h - 2 * m - 20, r - 8, `fill="none" stroke="#${hex(recipe.frame ?? 'gold')}" stroke-width="3"`));
    pic.add(rect(m + 18, m + 16, w - 2 * m - 36, h - 2 * m - 36, r - 12, `fill="none" stroke="#${hex(recipe.frame ?? 'gold')}" stroke-opacity="0.45" stroke-width="1.5"`));
    for (const [x, y] of [[m + 10, m + 8], [w - m - 10, m + 8], [m + 10, h - m - 12], [w - m - 10, h - m - 12]]) {
        pic.add(`<polygon points="${x},${y - 9} ${x + 9},${y} ${x},${y + 9} ${x - 9},${y}" fill="#${hex(recipe.frame ?? 'gold')}"/>`);
    }
    if (recipe.open) {
        pic.add(`<circle cx="${w / 2}" cy="${h / 2 - 8}" r="88" fill="${pic.radial([[0, 'ivory', 0.35], [1, 'ivory', 0]])}"/>`);
    } else if (recipe.icon) {
        const gs = 150;
        glyph(pic, icons, recipe.icon, { x: w / 2 - gs / 2, y: h / 2 - gs / 2 - 8, size: gs, fill: glyph_fill(pic, recipe.fg ?? 'gold'), opacity: recipe.opacity ?? 1 });
    }
    if (recipe.pips || recipe.crown) corner_mark(pic, icons, recipe, m + 16, m + 14, 2);
    return pic;
}

const TEMPLATES = {
    icon: t_icon, cell: t_cell, glyph: t_glyph, gauge: t_gauge, bar: t_bar, panel: t_panel,
    button: t_button, knob: t_knob, cover: t_cover, scene: t_scene, card: t_card,
};

// ------------------------------------------------------------------------------------------------ entries

// Logical path → generated file (relative to the data root): the image extension becomes ".svg".
const PICTURE_EXTENSION = /\.(png|svg|jpg|jpeg|webp)$/i;
const without_extension = (name) => name.replace(PICTURE_EXTENSION, '');

function svg_file(logical) {
    return `${without_extension(logical)}.svg`;
}

// Relative, '/'-separated, no "." or ".." segments, no '\\' or ':': nothing is written outside the output folder.
function is_safe(logical) {
    return typeof logical === 'string' && logical !== '' && !logical.startsWith('/') && !/[\\:]/.test(logical) &&
        !logical.split('/').some((segment) => segment === '.' || segment === '..');
}

function check_logical(logical) {
    if (!is_safe(logical)) fail(`unsafe logical path: ${logical}`);
}

// The keys a range, a table rule and a rule's part may hold: an unknown one (misspelt, or an old name) would
// otherwise be dropped and the picture drawn without it.
const RANGE_KEYS = ['path', 'from', 'to', 'key', 'recipe'];
const RULE_KEYS = ['table', 'field', 'path', 'parts', 'recipe', 'pool', 'motif_icons', 'theme_colours', 'colour_field',
    'colours', 'colour_keys'];
const PART_KEYS = ['path', 'recipe'];

function check_keys(object, known, source) {
    const unknown = Object.keys(object).filter((key) => !known.includes(key));
    if (unknown.length) fail(`${source}: unknown key${unknown.length > 1 ? 's' : ''} ${unknown.join(', ')}`);
}

// Every entry the manifest asks for, as [logical path, recipe], in a fixed order.
function collect_entries(manifest, tables_dir) {
    const entries = new Map();
    const put = (logical, recipe, source) => {
        check_logical(logical);
        if (!TEMPLATES[recipe.template]) fail(`${source}: unknown template "${recipe.template}" for ${logical}`);
        if (!entries.has(logical)) entries.set(logical, recipe);  // first (most explicit) wins
    };

    for (const [logical, recipe] of Object.entries(manifest.pictures ?? {}))
        put(logical, { template: 'icon', ...recipe }, 'pictures');

    for (const series of manifest.series ?? []) {
        const base = { template: series.template ?? 'icon', ...(series.defaults ?? {}) };
        series.items.forEach((item, i) => {
            const n = item.n ?? i + 1;
            const name = item.name ?? series.names.replaceAll('{n}', String(n));
            put(series.dir + name, { ...base, ...item }, `series ${series.dir}`);
        });
    }

    for (const group of manifest.ranges ?? []) {
        check_keys(group, RANGE_KEYS, `ranges ${group.path}`);
        for (let k = group.from; k <= group.to; ++k)
            put(group.path.replaceAll('{k}', String(k)), { ...group.recipe, [group.key]: k }, 'ranges');
    }

    for (const rule of manifest.tables ?? []) {
        check_keys(rule, RULE_KEYS, `table ${rule.table}`);
        for (const part of rule.parts ?? []) check_keys(part, PART_KEYS, `table ${rule.table} part ${part.path}`);
        const rows = read_table(tables_dir, rule.table);
        if (!rows) continue;  // the table arrives later; its rule then applies
        const values = new Map();
        for (const row of rows) {
            const value = row?.[rule.field];
            if (typeof value === 'string' && value !== '' && value !== '默认' && !values.has(value)) values.set(value, row);
        }
        const sorted = [...values.entries()].sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0));
        for (const part of rule.parts ?? [{ path: rule.path, recipe: {} }]) {
            // glyphs and hashed colours this part already used, so that rows look apart while the pools last
            const used = { glyphs: new Set(), colours: new Set() };
            for (const [value, row] of sorted) {
                const logical = part.path.replaceAll('{}', value);
                if (entries.has(logical)) continue;
                const recipe = { template: 'icon', ...(rule.recipe ?? {}), ...part.recipe };
                resolve_table_recipe(recipe, value, row, rule, manifest, used);
                put(logical, recipe, `table ${rule.table}`);
            }
        }
    }
    return entries;
}

// The rows of a content table, or null when it is absent or unreadable.
function read_table(dir, name) {
    const file = path.join(dir, `${name}.json`);
    if (!fs.existsSync(file)) return null;
    try {
        const rows = JSON.parse(fs.readFileSync(file, 'utf8'));
        if (Array.isArray(rows)) return rows;
        warn(`${file}: not an array of rows`);
    } catch (e) {
        warn(`${file}: ${e.message}`);
    }
    return null;
}

// A table names its picture freely. An icon-set name (with or without an extension) is the glyph itself; a name
// that holds a motif's keyword ("FireBall", "冰霜") takes the motif's glyph and colour; any other name draws a
// glyph from the rule's pool, one not yet used by this rule while the pool lasts.
function resolve_table_recipe(recipe, value, row, rule, manifest, used) {
    const stem = without_extension(value);
    const base = stem.slice(stem.lastIndexOf('/') + 1);
    const motif = (manifest.motifs ?? []).find((m) => m.icon === base || m.words.some((w) => names_word(base, w)));
    if (!recipe.icon || recipe.icon === '{name}') {
        const pool = recipe.pool ?? rule.pool ?? ['round-star'];
        const known = (name) => ICONS.icons[name] || ICONS.aliases?.[name];
        // A part may take its glyph from another field of the row, as it is or through a map: a companion's head
        // is its portrait, its weapon that of the book it learns from.
        const from = recipe.icon_from;
        const field = from ? without_extension(String(row?.[from.field] ?? '')) : base;
        const own = from?.map ? from.map[field] ?? '' : field;
        if (known(own)) recipe.icon = own;
        else if (motif?.icon && (recipe.motif_icons ?? rule.motif_icons) !== false && !used.glyphs.has(motif.icon)) recipe.icon = motif.icon;
        else recipe.icon = pick_unused(pool, `${rule.table}:${base}:${recipe.pool_key ?? ''}`, used.glyphs);
    }
    used.glyphs.add(recipe.icon);
    delete recipe.pool;
    delete recipe.motif_icons;
    delete recipe.icon_from;
    for (const key of ['bg', 'fg']) {
        if (recipe[key] !== '{theme}') continue;
        if (motif?.colour) {
            recipe[key] = motif.colour;
        } else {
            recipe[key] = pick_unused(rule.theme_colours ?? manifest.theme_colours, `${rule.table}:${base}`, used.colours);
            used.colours.add(recipe[key]);
        }
    }
    if (rule.colour_field && row && rule.colours) {
        const colour = rule.colours[String(row[rule.colour_field])];
        if (colour) for (const key of rule.colour_keys ?? ['bg']) recipe[key] = colour;
    }
}

// Whether `name` holds `word` as a whole word: "FireBall" and "fire_ball" hold "fire" and "ball", "IceShot" holds
// "ice", "Apprentice" does not; every Chinese character is a word of its own.
function names_word(name, word) {
    const chars = [...name];
    const lower = chars.map((c) => c.toLowerCase());
    const separator = (c) => /[^\p{L}\p{N}]/u.test(c);
    const han = (c) => /\p{Script=Han}/u.test(c);
    const starts = (i) => i === 0 || separator(chars[i - 1]) || han(chars[i]) || han(chars[i - 1]) ||
        (/\p{Lu}/u.test(chars[i]) && !/\p{Lu}/u.test(chars[i - 1])) || (/\p{N}/u.test(chars[i]) !== /\p{N}/u.test(chars[i - 1]));
    const ends = (i) => i === chars.length || separator(chars[i]) || starts(i);
    const target = [...word.toLowerCase()];
    for (let i = 0; i + target.length <= lower.length; ++i)
        if (starts(i) && ends(i + target.length) && target.every((c, k) => lower[i + k] === c)) return true;
    return false;
}

// A pool entry chosen by the name's hash, stepping past entries already used; a full pool repeats.
function pick_unused(pool, key, used) {
    const start = hash(key) % pool.length;
    for (let i = 0; i < pool.length; ++i) {
        const candidate = pool[(start + i) % pool.length];
        if (!used.has(candidate)) return candidate;
    }
    return pool[start];
}

// ------------------------------------------------------------------------------------------------ output

function write_if_changed(file, content) {
    try {
        if (fs.readFileSync(file, 'utf8') === content) return false;
    } catch { /* new file */ }
    fs.mkdirSync(path.dirname(file), { recursive: true });
    fs.writeFileSync(file, content);
    return true;
}

function sorted_object(map) {
    const out = {};
    for (const key of [...map.keys()].sort()) out[key] = map.get(key);
    return out;
}

let ICONS;

// The main manifest plus every manifest.d/*.json beside it (sorted by name): each subsystem keeps its own
// pictures and sounds in its own file. Entries of the main file win; later files add, never replace.
function read_manifest(file) {
    const manifest = JSON.parse(fs.readFileSync(file, 'utf8'));
    const dir = path.join(path.dirname(file), 'manifest.d');
    const parts = fs.existsSync(dir) ? fs.readdirSync(dir).filter((f) => f.endsWith('.json')).sort() : [];
    for (const part of parts) {
        const extra = JSON.parse(fs.readFileSync(path.join(dir, part), 'utf8'));
        for (const key of ['pictures', 'sounds'])
            manifest[key] = { ...(extra[key] ?? {}), ...(manifest[key] ?? {}) };
        for (const key of ['series', 'ranges'])
            manifest[key] = [...(manifest[key] ?? []), ...(extra[key] ?? [])];
    }
    return manifest;
}

function main() {
    const args = parse_args(process.argv.slice(2));
    const manifest = read_manifest(args.manifest);
    ICONS = JSON.parse(fs.readFileSync(args.icons, 'utf8'));
    PALETTE = manifest.palette ?? {};
    check_icon_names(manifest, ICONS);
    const out = path.resolve(args.out);
    const tables_dir = args.tables ?? path.join(out, 'DataBase', 'output');
    const sounds_dir = args.sounds ?? manifest.sound_root;

    const entries = collect_entries(manifest, tables_dir);
    const pictures = new Map();
    let written = 0;
    for (const [logical, recipe] of entries) {
        const picture = TEMPLATES[recipe.template](recipe, ICONS, logical);
        const file = svg_file(logical);
        pictures.set(logical, file);
        if (write_if_changed(path.join(out, file), picture.toString())) ++written;
    }

    // Files this generator made last time and no longer makes are removed; nothing else is touched.
    const index_file = path.join(out, 'Assets', 'asset_index.json');
    try {
        const before = JSON.parse(fs.readFileSync(index_file, 'utf8')).pictures ?? {};
        const now = new Set(pictures.values());
        for (const file of Object.values(before))
            if (!now.has(file) && is_safe(file)) fs.rmSync(path.join(out, file), { force: true });
    } catch { /* first run */ }

    const sounds = new Map();
    for (const [logical, relative] of Object.entries(manifest.sounds ?? {})) {
        check_logical(logical);
        const file = path.join(sounds_dir, relative);
        if (!fs.existsSync(file)) warn(`sound file missing: ${file} (for ${logical})`);
        sounds.set(logical, file);
    }

    write_if_changed(index_file, JSON.stringify({ pictures: sorted_object(pictures) }, null, 1) + '\n');
    write_if_changed(path.join(out, 'Assets', 'audio_index.json'), JSON.stringify({ sounds: sorted_object(sounds) }, null, 1) + '\n');

    fs.mkdirSync(path.dirname(path.resolve(args.stamp)), { recursive: true });
    fs.writeFileSync(args.stamp, `${pictures.size} pictures, ${sounds.size} sounds\n`);
    process.stdout.write(`generate.mjs: ${pictures.size} pictures (${written} rewritten), ${sounds.size} sounds\n`);
}

main();
