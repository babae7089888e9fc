// The scenario scripts of tests/scenarios, played by the WebAssembly build of the app under node: each
// must print exactly its .expected file and end with its "# exit: N" status, as the desktop binary does.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { buildFolder, repoRoot } from './support/paths.mjs';

const folder = join(repoRoot, 'tests', 'scenarios');
const driver = join(buildFolder, 'notakto.js');

function scenario(name) {
  const script = readFileSync(join(folder, `${name}.script`), 'utf8');
  const flags = /^# flags:(.*)$/m.exec(script)?.[1].trim().split(/\s+/).filter(Boolean) ?? [];
  const status = Number(/^# exit:\s*(\d+)/m.exec(script)?.[1] ?? 0);
  return { name, flags, status, expected: readFileSync(join(folder, `${name}.expected`), 'utf8') };
}

const names = readdirSync(folder)
  .filter((file) => file.endsWith('.script'))
  .map((file) => file.slice(0, -'.script'.length))
  .sort();

test('there are scenarios to play', () => assert.ok(names.length > 0));

for (const name of names) {
  test(`scenario ${name} prints the same under node`, () => {
    const { flags, status, expected } = scenario(name);
    // A fresh folder with a relative data folder, as the desktop scenario test runs them.
    const work = mkdtempSync(join(tmpdir(), `notakto-node-${name}-`));
    try {
      const run = spawnSync(process.execPath, ['--no-experimental-fetch', driver, '--headless', '--seed', '7',
        '--data-dir', 'data', ...flags, '--script', join(folder, `${name}.script`)],
        { cwd: work, encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'], timeout: 120_000 });
      assert.equal(run.error, undefined);
      assert.equal(run.stdout, expected);
      assert.equal(run.status, status, run.stderr);
    } finally {
      rmSync(work, { recursive: true, force: true });
    }
  });
}
