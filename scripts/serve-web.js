// Serves a built site on 127.0.0.1, gzip-compressed where the browser accepts it, and prints its address.
// usage: node scripts/serve-web.js SITE_FOLDER [PORT]   (port 0 or none: any free port)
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
};

function serveSite(root, port) {
  root = path.resolve(root);
  const compressed = new Map();  // file -> { mtime, body }
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, "http://127.0.0.1").pathname);
    const file = path.join(root, path.normalize(name === "/" ? "/index.html" : name));
    if (!file.startsWith(root + path.sep) || request.method !== "GET") {
      response.writeHead(404).end();
      return;
    }
    fs.stat(file, (error, stat) => {
      if (error || !stat.isFile()) {
        response.writeHead(404).end();
        return;
      }
      const headers = { "Content-Type": types[path.extname(file)] || "application/octet-stream",
                        "Cache-Control": "no-cache" };
      if (!/\bgzip\b/.test(request.headers["accept-encoding"] || "")) {
        response.writeHead(200, { ...headers, "Content-Length": stat.size });
        fs.createReadStream(file).pipe(response);
        return;
      }
      let entry = compressed.get(file);
      if (!entry || entry.mtime !== stat.mtimeMs) {
        entry = { mtime: stat.mtimeMs, body: zlib.gzipSync(fs.readFileSync(file), { level: 6 }) };
        compressed.set(file, entry);
      }
      response.writeHead(200, { ...headers, "Content-Encoding": "gzip", "Content-Length": entry.body.length });
      response.end(entry.body);
    });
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
