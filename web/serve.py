#!/usr/bin/env python3
"""Serves the browser build, with one line giving the address to open.

Usage: serve.py SITE_DIR [PORT] [--lan]
PORT is 8080 by default (a busy port gives way to a free one). Only this machine can connect,
unless --lan is given: then every device on the same network can (a phone on the same Wi-Fi),
and the address printed is the one a phone should open. Responses are gzip-compressed for
browsers that accept it, and never list a folder.
"""
import email.utils
import functools
import gzip
import http.server
import io
import os
import socket
import sys
import threading

COMPRESSED = {".html", ".js", ".wasm", ".data", ".json", ".svg", ".webmanifest", ".css"}


class GameHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".data": "application/octet-stream",
                      ".webmanifest": "application/manifest+json", ".js": "text/javascript"}
    # (path, size, mtime) -> gzip bytes; the files are few and change only with a build.
    _packed = {}
    _packed_lock = threading.Lock()

    def log_message(self, format, *args):  # one line for the address, none per request
        pass

    def end_headers(self):
        # Revalidated every time (a 304 when unchanged), so a new build is taken at once.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def list_directory(self, path):
        self.send_error(404, "Not found")
        return None

    def _gzip(self, path, stat):
        key = (path, stat.st_size, stat.st_mtime_ns)
        with self._packed_lock:
            packed = self._packed.get(key)
        if packed is None:
            with open(path, "rb") as f:
                packed = gzip.compress(f.read(), compresslevel=9, mtime=0)
            with self._packed_lock:
                for old in [k for k in self._packed if k[0] == path]:
                    del self._packed[old]
                self._packed[key] = packed
        return packed

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            if not self.path.split("?")[0].endswith("/"):
                return super().send_head()  # the redirect to the folder's address
            path = os.path.join(path, "index.html")
        accepts = "gzip" in self.headers.get("Accept-Encoding", "")
        if not accepts or os.path.splitext(path)[1] not in COMPRESSED or not os.path.isfile(path):
            return super().send_head()
        stat = os.stat(path)
        if "If-Modified-Since" in self.headers and "If-None-Match" not in self.headers:
            try:
                since = email.utils.parsedate_to_datetime(self.headers["If-Modified-Since"])
                if int(stat.st_mtime) <= since.timestamp():
                    self.send_response(304)
                    self.end_headers()
                    return None
            except (TypeError, ValueError, IndexError, OverflowError):
                pass
        body = self._gzip(path, stat)
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Last-Modified", self.date_time_string(int(stat.st_mtime)))
        self.end_headers()
        return io.BytesIO(body)


def lan_address():
    """The address other devices on this network reach this machine at, or None."""
    try:
        # A datagram socket "connected" to an outside address sends nothing, but picks the
        # interface (and so the address) the network route would use.
        with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as s:
            s.connect(("192.0.2.1", 9))
            address = s.getsockname()[0]
            if not address.startswith("127."):
                return address
    except OSError:
        pass
    try:
        for address in socket.gethostbyname_ex(socket.gethostname())[2]:
            if not address.startswith("127."):
                return address
    except OSError:
        pass
    return None


def main():
    args = [a for a in sys.argv[1:] if a != "--lan"]
    lan = len(args) != len(sys.argv) - 1
    if not args or len(args) > 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    site = args[0]
    try:
        port = int(args[1]) if len(args) > 1 else 8080
    except ValueError:
        print(f"serve.py: the port must be a number, not '{args[1]}'", file=sys.stderr)
        return 2
    host = "0.0.0.0" if lan else "127.0.0.1"
    handler = functools.partial(GameHandler, directory=site)
    try:
        server = http.server.ThreadingHTTPServer((host, port), handler)
    except OSError:
        server = http.server.ThreadingHTTPServer((host, 0), handler)
    port = server.server_address[1]
    if lan:
        address = lan_address()
        if address:
            print(f"Blockisle for a phone on this network: http://{address}:{port}/ "
                  f"(open it in the phone's browser; anyone on this network can; Ctrl+C stops)",
                  flush=True)
        else:
            print(f"Blockisle on every network address of this machine, port {port}: no network "
                  f"address found to print (Ctrl+C stops)", flush=True)
    else:
        print(f"Blockisle in the browser: http://127.0.0.1:{port}/ (Ctrl+C stops)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
