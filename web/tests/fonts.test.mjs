// The fonts the page carries: the page's FreeType has only its TrueType driver, so a face with other
// outlines would not open there and its texts would silently fall back to another face.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { pageFolder } from './support/paths.mjs';

// The tags of an sfnt font's tables, from its table directory.
function tables(bytes) {
  const count = bytes.readUInt16BE(4);
  return Array.from({ length: count }, (_, i) => bytes.toString('latin1', 12 + 16 * i, 16 + 16 * i));
}

test('every font of the page has TrueType outlines, the display face included', () => {
  const fonts = readdirSync(pageFolder).filter((name) => /\.(ttf|otf)$/.test(name));
  assert.ok(fonts.some((name) => name.startsWith('LeagueSpartan-')), `the display face among ${fonts}`);
  for (const name of fonts) {
    const bytes = readFileSync(join(pageFolder, name));
    assert.equal(bytes.readUInt32BE(0), 0x00010000, `${name} is a TrueType font`);
    const tags = tables(bytes);
    assert.ok(tags.includes('glyf') && tags.includes('loca'), `${name} has TrueType outlines: ${tags}`);
    assert.ok(!tags.includes('CFF ') && !tags.includes('CFF2'), `${name} has no CFF outlines`);
  }
});
