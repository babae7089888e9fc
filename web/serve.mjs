// Serves the browser build's folder on the loopback address only, for playing and for the browser tests,
// as a static host should serve it: the files named after their content (index.3f2a9c01b4d7.wasm) as
// immutable, to be kept for a year; the page and its service worker to be asked for again on every visit,
// answered with 304 when they have not changed (ETag); a file's .br or .gz copy to a browser that takes it.
//   node web/serve.mjs FOLDER [PORT]   prints "http://127.0.0.1:PORT/" once it listens
// PORT 0 (or a port in use) takes any free port. Only files inside FOLDER are served.
import { createServer } from 'node:http';
import { createReadStream, realpathSync, statSync } from 'node:fs';
import { extname, join, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.ttf': 'font/ttf',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.webmanifest': 'application/manifest+json',
  '.json': 'application/json',
};
const contentNamed = /\.[0-9a-f]{12}\.[a-z]+$/;
const encodings = [['br', '.br'], ['gzip', '.gz']];

function fileAt(root, path) {
  const file = resolve(join(root, path));
  if (!file.startsWith(root + sep)) return null;
  const found = statSync(file, { throwIfNoEntry: false });
  return found?.isFile() ? { file, size: found.size, mtime: found.mtimeMs } : null;
}

// Starts serving folder; resolves to the server and its address once it listens. served, when given, is
// called with { path, status, bytes, encoding } for every response (bytes: the body's bytes as sent).
export function serve(folder, port = 0, served = () => {}) {
  const root = resolve(folder);
  const server = createServer((request, response) => {
    let path;
    try {
      path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    } catch {
      response.writeHead(400).end();
      return;
    }
    if (path.endsWith('/')) path += 'index.html';
    const found = fileAt(root, path);
    if (!found || (request.method !== 'GET' && request.method !== 'HEAD')) {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
      served({ path, status: 404, bytes: 0, encoding: '' });
      return;
    }
    const accepted = String(request.headers['accept-encoding'] || '');
    let sent = found;
    let encoding = '';
    for (const [name, suffix] of encodings) {
      const copy = new RegExp(`(^|[ ,])${name}($|[ ,;])`).test(accepted) && fileAt(root, path + suffix);
      if (copy) {
        sent = copy;
        encoding = name;
        break;
      }
    }
    const tag = `"${found.size.toString(16)}-${Math.floor(found.mtime).toString(16)}${encoding ? `-${encoding}` : ''}"`;
    const headers = {
      'Content-Type': types[extname(path)] || 'application/octet-stream',
      'Cache-Control': contentNamed.test(path) ? 'public, max-age=31536000, immutable' : 'no-cache',
      ETag: tag,
      Vary: 'Accept-Encoding',
    };
    if (encoding) headers['Content-Encoding'] = encoding;
    const unchanged = String(request.headers['if-none-match'] || '').split(/\s*,\s*/).includes(tag);
    if (unchanged) {
      response.writeHead(304, headers).end();
      served({ path, status: 304, bytes: 0, encoding });
      return;
    }
    response.writeHead(200, { ...headers, 'Content-Length': sent.size });
    served({ path, status: 200, bytes: request.method === 'HEAD' ? 0 : sent.size, encoding });
    if (request.method === 'HEAD') response.end();
    else createReadStream(sent.file).pipe(response);
  });
  return new Promise((done, failed) => {
    const listen = (wanted) => server.listen(wanted, '127.0.0.1');
    server.on('error', (error) => {
      if (error.code === 'EADDRINUSE' && port !== 0) {
        port = 0;
        listen(0);
      } else {
        failed(error);
      }
    });
    server.on('listening', () =>
      done({ server, url: `http://127.0.0.1:${server.address().port}/` }));
    listen(port);
  });
}

// Run as a command (not imported): node gives the module's URL with links resolved and characters such as
// blanks escaped, so the comparison is made between real paths.
if (process.argv[1] && realpathSync(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const [folder, port] = process.argv.slice(2);
  if (!folder || !statSync(folder, { throwIfNoEntry: false })?.isDirectory()) {
    console.error('serve: usage: node web/serve.mjs FOLDER [PORT]');
    process.exit(2);
  }
  const wanted = port === undefined ? 8080 : Number(port);
  if (!Number.isInteger(wanted) || wanted < 0 || wanted > 65535) {
    console.error(`serve: not a port: ${port}`);
    process.exit(2);
  }
  const { url } = await serve(folder, wanted);
  console.log(url);
}
