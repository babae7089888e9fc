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

// Runs the node build on a scenario: its script named with --script, or piped to standard input.
function play(name, piped) {
  const { flags } = scenario(name);
  const script = join(folder, `${name}.script`);
  // A fresh folder with a relative data folder, as the desktop scenario test runs them.
  const work = mkdtempSync(join(tmpdir(), `notakto-node-${name}-`));
  try {
    return spawnSync(process.execPath, ['--no-experimental-fetch', driver, '--headless', '--seed', '7',
      '--data-dir', 'data', ...flags, ...(piped ? [] : ['--script', script])], {
      cwd: work, encoding: 'utf8', timeout: 120_000,
      input: piped ? readFileSync(script) : undefined, stdio: [piped ? 'pipe' : 'ignore', 'pipe', 'pipe'],
    });
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
}

for (const name of names) {
  test(`scenario ${name} prints the same under node`, () => {
    const { status, expected } = scenario(name);
    const run = play(name, false);
    assert.equal(run.error, undefined);
    assert.equal(run.stdout, expected);
    assert.equal(run.status, status, run.stderr);
  });
}

test('a scenario piped to standard input plays as one named with --script', () => {
  const run = play(names[0], true);
  assert.equal(run.error, undefined);
  assert.equal(run.stdout, scenario(names[0]).expected);
  assert.equal(run.status, scenario(names[0]).status, run.stderr);
});
