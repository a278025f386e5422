// Serves a built site on 127.0.0.1, gzip-compressed where the browser accepts it, and prints its address.
// usage: node scripts/serve-web.js SITE_FOLDER [PORT]   (port 0 or none: any free port)
// Every request is answered, a bad one with 400, 404, 405 or 500, and the server goes on; only files inside
// the site are served, never one a link inside it leads to elsewhere.
"use strict";
const http = require("http");
const fs = require("fs");
const path = require("path");
const zlib = require("zlib");

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".txt": "text/plain; charset=utf-8",
  ".png": "image/png",
  ".webmanifest": "application/manifest+json",
};

class Refusal extends Error {
  constructor(status) {
    super(String(status));
    this.status = status;
  }
}

// The file a request's path names under the site, or a Refusal: a path that is no valid URL or percent
// coding, holds a NUL, or climbs out of the site.
function fileOf(root, url) {
  let name;
  try {
    name = decodeURIComponent(new URL(url, "http://127.0.0.1").pathname);
  } catch {
    throw new Refusal(400);
  }
  if (name.includes("\0")) throw new Refusal(400);
  const file = path.join(root, path.normalize(name === "/" ? "/index.html" : name));
  if (!file.startsWith(root + path.sep)) throw new Refusal(404);
  return file;
}

// The bytes and facts of a regular file inside the site, read through one descriptor so that a file that
// vanishes or changes between its check and its read is never half served. Links are resolved first and
// must land inside the site; a FIFO never blocks the open.
async function readInside(realRoot, file) {
  let real;
  try {
    real = await fs.promises.realpath(file);
  } catch {
    throw new Refusal(404);
  }
  if (!real.startsWith(realRoot + path.sep)) throw new Refusal(404);
  let handle;
  try {
    handle = await fs.promises.open(real, fs.constants.O_RDONLY | (fs.constants.O_NONBLOCK || 0));
  } catch (error) {
    throw new Refusal(error.code === "ENOENT" || error.code === "EISDIR" ? 404 : 500);
  }
  try {
    const stat = await handle.stat();
    if (!stat.isFile()) throw new Refusal(404);
    return { stat, body: await handle.readFile() };
  } finally {
    await handle.close().catch(() => {});
  }
}

// `options.answer(path)`, for tests: a status to answer a request for that path with instead of the file.
function serveSite(root, port, options = {}) {
  root = path.resolve(root);
  const realRoot = fs.realpathSync(root);
  const compressed = new Map();  // file -> { mtime, size, body }

  async function answer(request, response) {
    if (request.method !== "GET" && request.method !== "HEAD") {
      response.writeHead(405, { Allow: "GET, HEAD" }).end();
      return;
    }
    const status = options.answer && options.answer(new URL(request.url, "http://127.0.0.1").pathname);
    if (status) {
      response.writeHead(status).end();
      return;
    }
    const file = fileOf(root, request.url);
    const { stat, body } = await readInside(realRoot, file);
    const headers = { "Content-Type": types[path.extname(file)] || "application/octet-stream",
                      "Cache-Control": "no-cache" };
    let sent = body;
    if (/\bgzip\b/.test(request.headers["accept-encoding"] || "")) {
      let entry = compressed.get(file);
      if (!entry || entry.mtime !== stat.mtimeMs || entry.size !== stat.size) {
        entry = { mtime: stat.mtimeMs, size: stat.size, body: zlib.gzipSync(body, { level: 6 }) };
        compressed.set(file, entry);
      }
      headers["Content-Encoding"] = "gzip";
      sent = entry.body;
    }
    response.writeHead(200, { ...headers, "Content-Length": sent.length });
    response.end(request.method === "HEAD" ? undefined : sent);
  }

  const server = http.createServer((request, response) => {
    answer(request, response).catch((error) => {
      const status = error instanceof Refusal ? error.status : 500;
      if (!(error instanceof Refusal)) console.error(`serve-web: ${request.method} ${request.url}: ${error}`);
      if (response.headersSent) response.destroy();
      else response.writeHead(status).end();
    });
  });
  // A request the HTTP parser cannot read at all.
  server.on("clientError", (error, socket) => {
    if (socket.writable) socket.end("HTTP/1.1 400 Bad Request\r\nConnection: close\r\n\r\n");
    else socket.destroy();
  });
  return new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(port, "127.0.0.1", () => resolve(server));
  });
}

module.exports = { serveSite };

if (require.main === module) {
  const [root, port] = process.argv.slice(2);
  if (!root) {
    console.error("usage: node scripts/serve-web.js SITE_FOLDER [PORT]");
    process.exit(2);
  }
  serveSite(root, Number(port || 0)).then((server) => {
    console.log(`Kivarro is served at http://127.0.0.1:${server.address().port}/ (Ctrl+C stops it)`);
  });
}
