// scripts/serve-web.js under bad requests: each is answered, the server goes on, and a good request after
// them all is served. Links inside the site that lead out of it are not followed; HEAD is GET without a body.
// usage: node serve_web_test.js WORK_FOLDER
"use strict";
const fs = require("fs");
const net = require("net");
const path = require("path");
const { execFileSync } = require("child_process");
const { serveSite } = require("../../scripts/serve-web.js");

const work = path.resolve(process.argv[2]);
fs.rmSync(work, { recursive: true, force: true });
const site = path.join(work, "site");
fs.mkdirSync(path.join(site, "sub"), { recursive: true });
fs.writeFileSync(path.join(site, "index.html"), "<p>Kivarro</p>");
fs.writeFileSync(path.join(work, "secret.txt"), "not for the browser");
fs.symlinkSync(path.join(work, "secret.txt"), path.join(site, "out.txt"));
fs.symlinkSync("..", path.join(site, "sub", "up"));
fs.symlinkSync("index.html", path.join(site, "again.html"));
execFileSync("mkfifo", [path.join(site, "pipe.txt")]);

// The raw request line sent as it is, so that the server's parser sees exactly what a hostile client sends.
function send(line, headers = "") {
  return new Promise((resolve, reject) => {
    const socket = net.connect(server.address().port, "127.0.0.1");
    let reply = "";
    socket.setTimeout(5000, () => reject(new Error(`no answer to ${line}`)));
    socket.on("data", (chunk) => (reply += chunk.toString("latin1")));
    socket.on("end", () => resolve(reply));
    socket.on("error", reject);
    socket.write(`${line}\r\nHost: 127.0.0.1\r\nConnection: close\r\n${headers}\r\n`);
  });
}

const statusOf = (reply) => Number((/^HTTP\/1\.1 (\d{3})/.exec(reply) || [])[1]);
const bodyOf = (reply) => reply.slice(reply.indexOf("\r\n\r\n") + 4);

let server;
let failures = 0;
function expect(what, ok, reply) {
  if (ok) return;
  failures++;
  console.log(`FAIL: ${what}: ${JSON.stringify(reply.slice(0, 300))}`);
}

(async () => {
  server = await serveSite(site, 0);
  const bad = [
    ["GET /% HTTP/1.1", 400],
    ["GET /%E0%A4%A HTTP/1.1", 400],
    ["GET /index.html%ZZ HTTP/1.1", 400],
    ["GET /index.html%00.txt HTTP/1.1", 400],
    ["GET http://[::1 HTTP/1.1", 400],
    ["GET //%zz HTTP/1.1", 400],
    ["GET /missing.html HTTP/1.1", 404],
    ["GET /../secret.txt HTTP/1.1", 404],
    ["GET /out.txt HTTP/1.1", 404],
    ["GET /sub/up/secret.txt HTTP/1.1", 404],
    ["GET /pipe.txt HTTP/1.1", 404],
    ["GET /sub HTTP/1.1", 404],
    ["POST /index.html HTTP/1.1", 405],
    ["NONSENSE", 400],
  ];
  for (const [line, status] of bad) {
    const reply = await send(line);
    expect(`${line} answered ${status}`, statusOf(reply) === status, reply);
    expect(`${line} gives nothing of the secret`, !reply.includes("not for the browser"), reply);
  }
  for (const encoding of ["", "Accept-Encoding: gzip\r\n"]) {
    const get = await send("GET /index.html HTTP/1.1", encoding);
    expect(`a good GET ${encoding}after them`, statusOf(get) === 200, get);
    const head = await send("HEAD /index.html HTTP/1.1", encoding);
    expect(`HEAD ${encoding}answered as GET`, statusOf(head) === 200 && bodyOf(head) === "", head);
    const length = (reply) => (/content-length: (\d+)/i.exec(reply) || [])[1];
    expect(`HEAD ${encoding}gives GET's length`, length(head) === length(get), head);
  }
  const plain = await send("GET /index.html HTTP/1.1");
  expect("the page itself", bodyOf(plain) === "<p>Kivarro</p>", plain);
  const linked = await send("GET /again.html HTTP/1.1");
  expect("a link inside the site is served", bodyOf(linked) === "<p>Kivarro</p>", linked);
  server.close();
  console.log(failures ? `${failures} failures` : "PASS");
  process.exit(failures ? 1 : 0);
})().catch((error) => {
  console.log(`FAIL: ${error.stack}`);
  process.exit(1);
});
