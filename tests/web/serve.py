#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Serves a folder on 127.0.0.1 as a school's static server would: NAME.br or NAME.gz in
place of NAME when the browser accepts it, with the type of NAME. Prints the port on its
first line, then one line per request: the path, the status and the encoding sent. A copy
already in the browser's cache is only checked (ETag, 304), as nginx and Apache do. Like
them by default, it says nothing of how long a copy may be kept (no Cache-Control): the
browsers then judge by the file's age, and the site has to cope with it."""
import email.utils
import http.server
import os
import sys
import threading

TYPES = {".wasm": "application/wasm", ".js": "text/javascript", ".html": "text/html; charset=utf-8",
         ".txt": "text/plain; charset=utf-8", ".svg": "image/svg+xml"}


# The server answers in threads: one line is written whole, under the lock.
LOG = threading.Lock()


class Handler(http.server.SimpleHTTPRequestHandler):
    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        accepted = self.headers.get("Accept-Encoding", "")
        for suffix, encoding in ((".br", "br"), (".gz", "gzip")):
            if encoding in accepted and os.path.isfile(path + suffix):
                status = os.stat(path + suffix)
                tag = f'"{status.st_mtime_ns:x}-{status.st_size:x}-{encoding}"'
                self.encoding_sent = encoding
                if self.headers.get("If-None-Match") == tag or self.not_modified_since(status.st_mtime):
                    self.send_response(304)
                    self.send_header("ETag", tag)
                    self.end_headers()
                    return None
                body = open(path + suffix, "rb")
                self.send_response(200)
                self.send_header("Content-Type", TYPES.get(os.path.splitext(path)[1], "application/octet-stream"))
                self.send_header("Content-Encoding", encoding)
                self.send_header("Content-Length", str(os.fstat(body.fileno()).st_size))
                self.send_header("ETag", tag)
                self.send_header("Last-Modified", self.date_time_string(int(status.st_mtime)))
                self.send_header("Vary", "Accept-Encoding")
                self.end_headers()
                return body
        self.encoding_sent = "-"
        return super().send_head()

    # An HTTP/1.0 answer's ETag is not used by every browser: the date is.
    def not_modified_since(self, mtime):
        since = self.headers.get("If-Modified-Since")
        if since is None:
            return False
        try:
            return email.utils.parsedate_to_datetime(since).timestamp() >= int(mtime)
        except (TypeError, ValueError):
            return False

    def guess_type(self, path):
        return TYPES.get(os.path.splitext(path)[1]) or super().guess_type(path)

    def log_request(self, code="-", size="-"):
        with LOG:
            sys.stdout.write(f"{self.path} {code} {getattr(self, 'encoding_sent', '-')}\n")
            sys.stdout.flush()

    def log_message(self, *args):
        pass


def main():
    os.chdir(sys.argv[1])
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    print(server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
