// The project's own site server (scripts/serve-site) on 127.0.0.1, a secure origin so the service worker
// and IndexedDB work, on a free port: compressed files as a static host serves them and, paced, a phone's
// mobile network for every request, the service worker's too. Counts the bytes it sends.
import { spawn } from 'node:child_process';
import { createInterface } from 'node:readline';
import { fileURLToPath } from 'node:url';

const kServer = fileURLToPath(new URL('../../scripts/serve-site', import.meta.url));

export async function serveSite(root, { pace = false } = {}) {
  const server = spawn('python3', [kServer, root, '--port', '0', ...(pace ? ['--pace'] : [])],
    { stdio: ['ignore', 'pipe', 'inherit'] });
  const sent = [];
  const lines = createInterface({ input: server.stdout });
  const url = await new Promise((resolve, reject) => {
    server.once('exit', (code) => reject(new Error(`scripts/serve-site stopped with ${code}`)));
    lines.on('line', (line) => {
      const [word, ...rest] = line.split(' ');
      if (word === 'serving') resolve(rest[0]);
      if (word === 'sent') sent.push({ path: rest[0], status: Number(rest[1]), encoding: rest[2], bytes: Number(rest[3]) });
    });
  });
  return {
    url,
    sent,
    bytes: () => sent.reduce((sum, entry) => sum + entry.bytes, 0),
    close: () => new Promise((done) => {
      server.removeAllListeners('exit');
      server.once('exit', done);
      server.kill();
    }),
  };
}
