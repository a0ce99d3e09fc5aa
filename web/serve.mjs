// A small web server for the page: serves the files of one folder on 127.0.0.1 (web.sh uses it
// with build-web/ on port 8000 or the one of --port, the browser tests on a free port). A port
// that is taken or not allowed ends it with one German line and status 1.
//
//   node web/serve.mjs FOLDER [PORT]
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { pathToFileURL } from 'node:url';

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.png': 'image/png',
  '.wasm': 'application/wasm',
};

// Starts serving `folder` on 127.0.0.1:port (0: any free port); resolves to the server once it
// listens (server.address().port tells the port).
export function serveFolder(folder, port = 0) {
  const root = resolve(folder);
  const server = createServer(async (request, response) => {
    let path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    if (path.endsWith('/')) {
      path += 'grundschaltungen.html';
    }
    const file = normalize(join(root, path));
    if (file !== root && !file.startsWith(root + sep)) {
      response.writeHead(403).end();
      return;
    }
    try {
      const body = await readFile(file);
      response.writeHead(200, {
        'Content-Type': kTypes[extname(file)] || 'application/octet-stream',
        'Cache-Control': 'no-cache',
      });
      response.end(body);
    } catch {
      response.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' });
      response.end('Nicht gefunden\n');
    }
  });
  return new Promise((resolvePromise, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => resolvePromise(server));
  });
}

// The German line for a port the server cannot listen on.
const kPortProblems = {
  EADDRINUSE: (port) => `Port ${port} ist schon belegt (läuft ./web.sh schon?): ` +
                        `mit ./web.sh --port ${port + 1} einen anderen nehmen.`,
  EACCES: (port) => `Port ${port} ist nicht erlaubt (Ports unter 1024 nur für root): ` +
                    'mit ./web.sh --port 8000 einen anderen nehmen.',
};

if (import.meta.url === pathToFileURL(process.argv[1] || '').href) {
  const folder = process.argv[2] || 'build-web';
  const port = Number(process.argv[3] || 8000);
  try {
    const server = await serveFolder(folder, port);
    console.log(`Das Programm im Browser: http://127.0.0.1:${server.address().port}/` +
                ' (beenden mit Strg+C)');
  } catch (error) {
    const problem = kPortProblems[error.code];
    console.error(`web.sh: ${problem ? problem(port)
                                     : `Der Webserver startet nicht: ${error.message}`}`);
    process.exit(1);
  }
}
