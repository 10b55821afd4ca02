#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Serves the built site to a browser on this machine, as a static host would: on 127.0.0.1 only,
each file with its type, compressed with gzip where the browser takes it.

Usage: web_server.py [--max-age SECONDS] FOLDER [PORT]   (PORT 0, the default, takes a free one)
It prints the address it serves at as its first line, then serves until it is stopped. Every answer
says "Cache-Control: no-cache"; with --max-age, "max-age=SECONDS" instead, as many static hosts
send, so that the browser keeps each file that long without asking.
"""
import gzip
import http.server
import os
import sys
from pathlib import Path

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".wasm": "application/wasm",
    ".webmanifest": "application/manifest+json; charset=utf-8",
    ".svg": "image/svg+xml",
    ".jpg": "image/jpeg",
    ".png": "image/png",
    ".gz": "application/gzip",
    ".txt": "text/plain; charset=utf-8",
}
COMPRESSED = {".html", ".js", ".css", ".wasm", ".webmanifest", ".svg", ".txt"}


class Handler(http.server.BaseHTTPRequestHandler):
    root: Path
    packed: dict = {}
    cache_control = "no-cache"

    def log_message(self, *args):  # quiet: the checks say what they need
        pass

    def file(self):
        path = self.path.split("?", 1)[0].split("#", 1)[0]
        relative = Path(*[p for p in path.split("/") if p not in ("", ".", "..")])
        target = (self.root / relative).resolve()
        if target.is_dir():
            target = target / "index.html"
        if self.root not in target.parents or not target.is_file():
            return None
        return target

    def answer(self, with_body):
        target = self.file()
        if target is None or target.suffix not in TYPES:
            self.send_error(404)
            return
        body = target.read_bytes()
        compress = target.suffix in COMPRESSED and "gzip" in self.headers.get("Accept-Encoding", "")
        if compress:
            key = (target, target.stat().st_mtime_ns)
            if key not in self.packed:
                self.packed[key] = gzip.compress(body, compresslevel=9, mtime=0)
            body = self.packed[key]
        self.send_response(200)
        self.send_header("Content-Type", TYPES[target.suffix])
        self.send_header("Content-Length", str(len(body)))
        if compress:
            self.send_header("Content-Encoding", "gzip")
        self.send_header("Vary", "Accept-Encoding")
        # Every visit asks again, so a new build shows; offline, the service worker answers.
        self.send_header("Cache-Control", self.cache_control)
        self.send_header("X-Content-Type-Options", "nosniff")
        self.end_headers()
        if with_body:
            self.wfile.write(body)

    def do_GET(self):
        try:
            self.answer(True)
        except (BrokenPipeError, ConnectionResetError):
            pass  # the browser stopped reading: a download refused, a page closed

    def do_HEAD(self):
        self.answer(False)


def main():
    arguments = sys.argv[1:]
    if arguments[:1] == ["--max-age"] and len(arguments) > 1 and arguments[1].isdigit():
        Handler.cache_control = f"max-age={arguments[1]}"
        arguments = arguments[2:]
    if len(arguments) not in (1, 2):
        sys.exit(__doc__.strip())
    Handler.root = Path(arguments[0]).resolve()
    port = int(arguments[1]) if len(arguments) == 2 else 0
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), Handler)
    print(f"http://127.0.0.1:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()
        os._exit(0)


if __name__ == "__main__":
    main()
