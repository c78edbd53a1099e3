"""A folder served over HTTP on 127.0.0.1, as a school's web server serves
the web site, in a thread of the test's own."""

import functools
import http.server
import os
import sys
import threading

from xharness.wait import Started

# The longest a held request waits for release().
HOLD_TIMEOUT = 60

# What a web server sends for the site's files (Python's own table lacks some).
TYPES = {".wasm": "application/wasm", ".js": "text/javascript",
         ".webmanifest": "application/manifest+json", ".svg": "image/svg+xml",
         ".html": "text/html; charset=utf-8", ".css": "text/css", ".png": "image/png",
         ".txt": "text/plain; charset=utf-8"}


class _Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {"": "application/octet-stream", **TYPES}

    def __init__(self, *args, site, **kwargs):
        self.site = site
        super().__init__(*args, **kwargs)

    def do_GET(self):
        path = self.path.split("?", 1)[0]
        with self.site.lock:
            self.site.requests.append(path)
            missing = path in self.site.missing
            held = self.site.held.get(path)
        if held and not held.wait(HOLD_TIMEOUT):
            return
        if missing:
            self.send_error(404)
            return
        super().do_GET()

    def copyfile(self, source, outputfile):
        super().copyfile(source, outputfile)
        with self.site.lock:
            self.site.sent += os.fstat(source.fileno()).st_size

    def end_headers(self):
        # Unless asked otherwise, nothing may come from the browser's own
        # cache: with the server gone, only the service worker can give the
        # page.
        if not self.site.cacheable:
            self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def log_message(self, *args):
        pass


class _Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        # A browser may drop a request it no longer needs, as a service
        # worker does when one file of its install fails.
        if not isinstance(sys.exc_info()[1], (BrokenPipeError, ConnectionResetError)):
            super().handle_error(request, client_address)


class WebSite(Started):
    """Serves `folder` at self.url until stop(); paths in `missing` (such as
    "/vantrel.wasm") are answered with 404; those in `held` wait for
    release(); the browser may keep what it got only if `cacheable`.
    self.requests lists the paths asked for, self.sent counts the bytes of
    the files sent."""

    def __init__(self, folder, missing=(), held=(), cacheable=False):
        self.requests = []
        self.sent = 0
        self.missing = set(missing)
        self.held = {path: threading.Event() for path in held}
        self.cacheable = cacheable
        self.lock = threading.Lock()
        handler = functools.partial(_Handler, site=self, directory=folder)
        self.server = _Server(("127.0.0.1", 0), handler)
        self.url = f"http://127.0.0.1:{self.server.server_address[1]}/"
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    def release(self):
        """Answers the held requests, and from now on every request."""
        for event in self.held.values():
            event.set()

    def stop(self):
        """Stops serving: the port refuses every connection from now on."""
        self.release()
        if self.thread.is_alive():
            self.server.shutdown()
            self.thread.join(10)
        self.server.server_close()
